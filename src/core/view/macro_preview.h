// The macro window's preview: the board's dot grid and the macro, scaled to the preview.
#pragma once

#include <cstdint>

#include "core/document/macro_file.h"
#include "core/view/canvas.h"
#include "core/view/layer_view.h"

namespace kuprova {

// Paints the macro buffer as the preview shows it, on a canvas the caller mapped with m (one
// logical unit is m.scale pixels, (m.originX, m.originY) at the preview's pixel (0, 0), y
// upward); visible is the logical rectangle the preview shows, which limits the grid's dots.
void PaintMacroPreview(Canvas& c, const PreviewMapping& m, const ElementList& buffer,
                       const LayerView& layers, std::int32_t boardWidth, std::int32_t boardHeight,
                       const Rect& visible);

}  // namespace kuprova
