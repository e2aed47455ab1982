// The rulers above and left of the drawing area: ticks every millimetre or every 0.1 inch, long
// labelled ticks at a spacing that follows the zoom. Drawn in ruler pixels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/document/element.h"
#include "core/view/canvas.h"
#include "core/view/view_transform.h"

namespace kuprova {

// The horizontal ruler starts this many pixels left of the drawing area, above the vertical
// ruler, which is as wide.
inline constexpr int kVerticalRulerWidth = 24;
inline constexpr int kHorizontalRulerHeight = 20;
inline constexpr Colour kTickGrey = kGrey;

struct RulerTick {
  int position = 0;  // pixel along the ruler
  bool major = false;
  std::string label;  // major ticks only
  friend bool operator==(const RulerTick&, const RulerTick&) = default;
};

// Caption of the unit button between the rulers: it names the unit in use.
inline const char* RulerUnitCaption(bool inches) {
  return inches ? "Z" : "M";
}

// Unit step in logical units: 254 (0.1 inch) or 100 (1 mm).
inline int RulerUnit(bool inches) {
  return inches ? 254 : 100;
}

// Ticks for a board extent in logical units; offset is subtracted from every position (the
// scroll position, less 24 for the horizontal ruler). Minor ticks appear only above 2 pixels
// per unit step, so they are left out of the list otherwise.
std::vector<RulerTick> RulerTicks(bool inches, double zoom, std::int32_t boardExtent, int offset);

// Label of tick i: millimetres i, inches i / 10, in 3 significant digits without trailing zeros.
std::string RulerLabel(bool inches, int i);

void PaintHorizontalRuler(Canvas& c, bool inches, double zoom, std::int32_t boardWidth, int hpos,
                          int rulerWidth, int rulerHeight);
void PaintVerticalRuler(Canvas& c, bool inches, double zoom, std::int32_t boardHeight, int vpos,
                        int rulerWidth);

// Where the markers go for logical point p: the left of the horizontal one (in its ruler) and
// the top of the vertical one.
PixelPoint RulerMarkerPositions(Vertex p, double zoom, int hpos, int vpos);

}  // namespace kuprova
