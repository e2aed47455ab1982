/*
 * Paints the macro preview: nothing when the mapping or the buffer is empty, otherwise a solid
 * green pen, the optional dot grid, and then the buffer's elements over the dots.
 */
#include "core/view/macro_preview.h"

#include <algorithm>

#include "core/view/layout_painter.h"

namespace kuprova {

void PaintMacroPreview(Canvas& c, const PreviewMapping& m, const ElementList& buffer,
                       const LayerView& layers, std::int32_t boardWidth, std::int32_t boardHeight,
                       const Rect& visible) {
  if (m.empty || buffer.empty()) return;
  c.SetPenMix(PenMix::kCopy);
  c.SetPenStyle(PenStyle::kSolid);
  c.SetPenColour(Colour{0, 128, 0});
  c.SetPenWidth(m.penWidth);
  if (m.dotGrid) {
    // The board's grid points, only those the preview shows.
    constexpr int kStep = 254;
    // Negative board sizes give no rows or columns, so dots are drawn only at multiples of 254
    // that lie inside the board.
    const std::int32_t rows = std::max<std::int32_t>(boardHeight, 0) / kStep;
    const std::int32_t cols = std::max<std::int32_t>(boardWidth, 0) / kStep;
    // Truncating division plus the +1 can reach one dot past each visible edge: visible.left 600
    // starts at x 508 and visible.right 1000 ends at x 1016; rows are found the same way from the
    // negated bottom and top, since board points have negative y.
    const int j0 = std::max(0, visible.left / kStep);
    const int j1 = std::min<std::int32_t>(cols, visible.right / kStep + 1);
    const int i0 = std::max(0, -visible.bottom / kStep);
    const int i1 = std::min<std::int32_t>(rows, -visible.top / kStep + 1);
    for (int i = i0; i <= i1; ++i)
      for (int j = j0; j <= j1; ++j) c.Dot(kStep * j, -kStep * i);
  }
  // With kNoClip no element of a visible layer is culled.
  DrawLayout(c, buffer, layers, kNoClip);
}

}  // namespace kuprova
