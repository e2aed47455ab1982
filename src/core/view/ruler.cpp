/*
 * RulerTicks computes tick positions and labels, and both rulers draw them with the pen, font and
 * clear brush that RulerFont sets. The horizontal ruler is clipped to begin after the vertical
 * ruler's width and its ticks are shifted by that width; the vertical ruler is drawn without clip
 * or culling.
 */
#include "core/view/ruler.h"

#include <cstdio>

namespace kuprova {

std::string RulerLabel(bool inches, int i) {
  char buf[32];
  // Example: inch tick 25 gives "2.5", millimetre tick 10 gives "10", and tick 1234 gives
  // "1.23e+03".
  std::snprintf(buf, sizeof buf, "%.3g", inches ? i / 10.0 : static_cast<double>(i));
  return buf;
}

std::vector<RulerTick> RulerTicks(bool inches, double zoom, std::int32_t boardExtent, int offset) {
  const int u = RulerUnit(inches);
  const double step = zoom * u;
  // step is pixels per unit. In millimetres, zoom 0.05 gives step 5, so labels come every 10 mm
  // with minor ticks between; zoom 0.02 gives step 2, so labels come every 25 and there are no
  // minor ticks.
  int m = 10;
  if (step < 3.0) m = 25;
  if (step > 40.0) m = 1;
  // n is rounded, so the last tick can pass the board: a 1060-unit board in millimetres gets n 11
  // and a last tick at 1100.
  const int n = Round(static_cast<double>(boardExtent) / u);
  std::vector<RulerTick> ticks;
  for (int i = 0; i <= n; ++i) {
    const int pos = Round(step * i - offset);
    if (i % m == 0)
      ticks.push_back({pos, true, RulerLabel(inches, i)});
    else if (step > 2.0)
      ticks.push_back({pos, false, {}});
  }
  return ticks;
}

namespace {

void RulerFont(Canvas& c) {
  Font f;
  f.name = "Arial";
  f.height = 13;
  c.SetFont(f);
  c.SetPenColour(kTickGrey);
  c.SetPenWidth(0);
  c.SetPenStyle(PenStyle::kSolid);
  c.SetPenMix(PenMix::kCopy);
  c.SetBrushStyle(BrushStyle::kClear);
}

}  // namespace

void PaintHorizontalRuler(Canvas& c, bool inches, double zoom, std::int32_t boardWidth, int hpos,
                          int rulerWidth, int h) {
  c.ClipTo(kVerticalRulerWidth, 0, rulerWidth, h);
  RulerFont(c);
  // Subtracting hpos - 24 moves every tick 24 pixels right, past the vertical ruler.
  for (const RulerTick& t : RulerTicks(inches, zoom, boardWidth, hpos - kVerticalRulerWidth)) {
    // Cheap culling: nothing of a tick this far out can reach the visible strip.
    if (t.position < -100 || t.position > rulerWidth) continue;
    c.MoveTo(t.position, h - 1);
    if (t.major) {
      // Major ticks run 13 pixels up from h - 1 and minor ones 4 pixels; each label starts 2
      // pixels right of its tick, placed by the height the canvas measures.
      c.LineTo(t.position, h - 14);
      c.TextOut(t.position + 2, h - 3 - c.TextExtent(t.label).height, t.label);
    } else {
      c.LineTo(t.position, h - 5);
    }
  }
  // The clip is removed so that later painting on this canvas is not limited to the ruler strip.
  c.ClearClip();
}

void PaintVerticalRuler(Canvas& c, bool inches, double zoom, std::int32_t boardHeight, int vpos,
                        int w) {
  RulerFont(c);
  for (const RulerTick& t : RulerTicks(inches, zoom, boardHeight, vpos)) {
    c.MoveTo(w, t.position);
    if (t.major) {
      c.LineTo(w - 14, t.position);
      const TextSize size = c.TextExtent(t.label);
      // The label is right-aligned 3 pixels from the edge and placed above its tick.
      c.TextOut(w - 3 - size.width, t.position - size.height, t.label);
    } else {
      c.LineTo(w - 5, t.position);
    }
  }
}

PixelPoint RulerMarkerPositions(Vertex p, double zoom, int hpos, int vpos) {
  const PixelPoint px = LogicalToPixel(p, zoom, hpos, vpos);
  // Only x shifts, by the vertical ruler's width, because the horizontal ruler starts that far
  // left of the drawing area.
  return {px.x + kVerticalRulerWidth, px.y};
}

}  // namespace kuprova
