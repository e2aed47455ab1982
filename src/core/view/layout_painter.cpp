#include "core/view/layout_painter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/view/bounds.h"
#include "core/view/renderer.h"

namespace kuprova {

void PaintBoard(Canvas& c, std::int32_t W, std::int32_t H, double zoom, double gridStep,
                const Rect& clip) {
  const int p = Round(1 / zoom);
  // Board sizes come from files as they are; near the 32-bit limits the edges are computed wider
  // and clamped to what the canvas takes.
  auto edge = [](std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
  };
  c.SetBrushColour(kBoardYellow);
  c.SetBrushStyle(BrushStyle::kSolid);
  c.SetPenStyle(PenStyle::kSolid);
  c.SetPenMix(PenMix::kCopy);
  c.SetPenColour(kBlack);
  c.SetPenWidth(0);
  c.Rectangle(0, 0, edge(std::int64_t{W} + p), edge(-std::int64_t{H} - p));

  const double s = EffectiveGridStep(gridStep);
  if (!(s > 4 * p)) return;
  c.SetPenColour(kSilver);
  c.SetPenWidth(p);
  // A line is skipped only when it lies wholly outside the clip, pen width included.
  const int nh = static_cast<int>(std::trunc((H - 1.0) / s));
  for (int i = 1; i <= nh; ++i) {
    const int y = Round(s * i);
    if (-y + p < clip.top || -y - p > clip.bottom) continue;
    c.MoveTo(p, -y);
    c.LineTo(W, -y);
  }
  const int nv = static_cast<int>(std::trunc((W - 1.0) / s));
  for (int i = 1; i <= nv; ++i) {
    const int x = Round(s * i);
    if (x + p < clip.left || x - p > clip.right) continue;
    c.MoveTo(x, -p);
    c.LineTo(x, edge(-std::int64_t{H}));
  }
}

std::array<int, 6> LayerOrder(int activeLayer) {
  if (activeLayer >= 3) return {1, 2, 3, 4, 5, 6};
  return {3, 4, 1, 2, 5, 6};
}

void DrawLayout(Canvas& c, const ElementList& list, const LayerView& layers, const Rect& clip) {
  // One pass sorts the indices by layer and by pad / not pad, keeping list order in each bucket.
  std::array<std::vector<const Element*>, 12> buckets;
  for (const Element& e : list) {
    if (e.layer < 1 || e.layer > 6 || !layers.IsVisible(e.layer)) continue;
    if (e.layer <= 4 && !ElementInClip(clip, e)) continue;
    buckets[(e.layer - 1) * 2 + (e.kind == kPad ? 1 : 0)].push_back(&e);
  }
  for (int layer : LayerOrder(layers.activeLayer)) {
    for (int pass = 0; pass < 2; ++pass)
      for (const Element* e : buckets[(layer - 1) * 2 + pass])
        DrawElement(c, layers.activeLayer, *e);
  }
}

void PaintLayout(Canvas& c, const Document& doc, const LayerView& layers, double zoom,
                 const Rect& clip, double gridStep) {
  PaintBoard(c, doc.boardWidth, doc.boardHeight, zoom, gridStep, clip);
  DrawLayout(c, doc.elements, layers, clip);
}

}  // namespace kuprova
