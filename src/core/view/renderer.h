// Drawing one element on a canvas in logical units: colours by side and selection, the nine pad
// figures with their holes, texts, rings, areas, tracks and vertex markers.
#pragma once

#include "core/document/element.h"
#include "core/view/canvas.h"

namespace kuprova {

// Grows every pad by this much (0.25 mm) and leaves out the hole in solder-mask mode.
inline constexpr int kSolderMaskGrowth = 25;

// The colour rule: selection first, then layer, dimmed on the other side than activeLayer.
Colour ElementColourOf(const Element& e, int activeLayer);
// Sets pen and brush colour to ElementColourOf and a solid brush.
void ElementColour(Canvas& c, const Element& e, int activeLayer);

// A pad figure filled without outline, then its hole. Shapes outside 1..9 draw only the hole.
void DrawPadShape(Canvas& c, Colour colour, Colour holeColour, int x, int y, int outerRadius,
                  int holeRadius, int shape);

// Screen drawing of one element in its colour.
void DrawElement(Canvas& c, int activeLayer, const Element& e);

// Paper drawing: copper (layers 1 and 3) in copperColour, everything else in otherColour, no
// selection colour or markers; pads in solder-mask mode when solderMask is set. Leaves the brush
// style to the caller.
void DrawElementForPrint(Canvas& c, int activeLayer, Colour copperColour, Colour otherColour,
                         bool solderMask, const Element& e);

// The line drawing of an area or track shifted by (dx, dy), as the move feedback shows it; the
// vertex markers stay on the stored vertices.
void DrawVertexElement(Canvas& c, const Element& e, int dx, int dy);

// A ring: a circle of radius R - Round(t / 2) drawn with pen width t = R - r.
void DrawRing(Canvas& c, const Element& e);

// The Windows-font text element at its reference corner.
void DrawText(Canvas& c, const Element& e, Colour colour);

// Offset from a text's reference corner to its opposite corner for a text of unrotated size
// (w, h): rotation 0 (w, -h), 90 (-h, -w), 180 (-w, h), 270 (h, w), anything else (0, 0).
Vertex RotatedTextExtent(TextSize size, int rotation);

// The font texts are placed and measured with: "Arial", bold, the given height.
Font TextFont(int height, Colour colour, int rotation = 0);

// Measures text with the canvas, in that font, turned by rotation.
Vertex TextExtent(Canvas& c, std::string_view text, int height, int rotation);

}  // namespace kuprova
