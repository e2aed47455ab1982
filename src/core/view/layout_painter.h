// Painting the drawing area: the board with its frame and grid, then the elements in the layer
// order of the active side, culled against the area being repainted.
#pragma once

#include <cstdint>

#include "core/document/document.h"
#include "core/view/canvas.h"
#include "core/view/geometry.h"
#include "core/view/layer_view.h"
#include "core/view/view_transform.h"

namespace kuprova {

// Background, frame (one pixel outside the board at the right and bottom) and the grid, whose
// lines are left out when they would lie 4 pixels apart or closer. Grid lines outside clip are
// skipped.
void PaintBoard(Canvas& c, std::int32_t boardWidth, std::int32_t boardHeight, double zoom,
                double gridStep, const Rect& clip);

// The order layers are drawn in: the active side last, so on top; then 5 and 6.
std::array<int, 6> LayerOrder(int activeLayer);

// Every element of list on a visible layer, layer by layer, pads after the other elements of
// their layer; elements of layers 1..4 only when their bounding box meets clip (normalised).
void DrawLayout(Canvas& c, const ElementList& list, const LayerView& layers, const Rect& clip);

// The whole drawing area for the dirty logical rectangle clip: what the drawing surface's paint
// handler draws. The caller maps logical (x, y) to pixel (x * zoom, -y * zoom) and clips to the
// dirty area itself; clip only limits what is drawn.
void PaintLayout(Canvas& c, const Document& doc, const LayerView& layers, double zoom,
                 const Rect& clip, double gridStep = kDefaultGridStep);

// A clip rectangle that holds every logical point: paint everything.
inline constexpr Rect kNoClip{-32768, -32768, 32767, 32767};

}  // namespace kuprova
