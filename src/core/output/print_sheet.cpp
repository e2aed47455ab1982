#include "core/output/print_sheet.h"

#include <array>
#include <charconv>

#include "core/view/geometry.h"
#include "core/view/renderer.h"

namespace kuprova {

namespace {

struct Sheet {
  Canvas& c;
  const ElementList& elements;
  int w;
  int h;
  const PrintSettings& p;
};

void ThinPen(Canvas& c, Colour colour) {
  c.SetPenStyle(PenStyle::kSolid);
  c.SetPenColour(colour);
  c.SetPenWidth(0);
}

void Crosses(const Sheet& s) {
  ThinPen(s.c, kBlack);
  const std::array<CanvasPoint, 4> corners{{{0, 0}, {0, -s.h}, {s.w, 0}, {s.w, -s.h}}};
  for (const CanvasPoint& q : corners) {
    s.c.MoveTo(q.x, q.y + 1000);
    s.c.LineTo(q.x, q.y - 1000);
    s.c.MoveTo(q.x - 1000, q.y);
    s.c.LineTo(q.x + 1000, q.y);
  }
}

void Frame(const Sheet& s) {
  ThinPen(s.c, kBlack);
  s.c.SetBrushStyle(BrushStyle::kClear);
  const std::array<CanvasPoint, 5> outline{{{0, 0}, {s.w, 0}, {s.w, -s.h}, {0, -s.h}, {0, 0}}};
  s.c.Polygon(outline);
}

// Negative: the board in the layer's colour, on which the elements come out white.
void FillBoard(const Sheet& s, Colour colour) {
  s.c.SetPenStyle(PenStyle::kClear);
  s.c.SetPenColour(colour);
  s.c.SetBrushColour(colour);
  s.c.SetBrushStyle(BrushStyle::kSolid);
  s.c.Rectangle(0, 0, s.w, -s.h);
  s.c.SetPenStyle(PenStyle::kSolid);
}

void PrintElement(const Sheet& s, int layer, const Element& e) {
  // A text element leaves the brush clear; pad bodies and filled areas must be solid.
  s.c.SetBrushStyle(BrushStyle::kSolid);
  if (s.p.negative) {
    const Colour ground = layer % 2 == 1 ? s.p.copperColour : s.p.printColour;
    if (e.kind == kPad) {
      // The hole shows the ground colour: no copper there either.
      DrawPadShape(s.c, kWhite, ground, e.x1, e.y1, e.x2, e.y2, e.shape);
      return;
    }
    DrawElementForPrint(s.c, layer, kWhite, kWhite, false, e);
    return;
  }
  DrawElementForPrint(s.c, layer, s.p.copperColour, s.p.printColour, false, e);
}

void LayerPass(const Sheet& s, int layer) {
  if (s.p.negative) FillBoard(s, layer % 2 == 1 ? s.p.copperColour : s.p.printColour);
  for (const Element& e : s.elements) {
    if (e.layer != layer || e.kind == kPad) continue;
    if (s.p.mirror && e.kind == kText) {
      // The glyphs stay readable on the mirrored page, so the text starts from the corner that
      // the mirroring brings to its left (or top).
      Element anchored = e;
      if (e.rotation == 0 || e.rotation == 180)
        anchored.x1 = e.x2;
      else
        anchored.y1 = e.y2;
      PrintElement(s, layer, anchored);
      continue;
    }
    PrintElement(s, layer, e);
  }
  // Pads lie on top of everything else of their layer.
  for (const Element& e : s.elements)
    if (e.layer == layer && e.kind == kPad) PrintElement(s, layer, e);
}

void SolderStopPass(const Sheet& s, int layer) {
  const bool negative = s.p.negative;
  if (negative) FillBoard(s, s.p.maskColour);
  const Colour colour = negative ? kWhite : s.p.maskColour;
  for (const Element& e : s.elements) {
    if (e.layer != layer || e.kind != kPad) continue;
    s.c.SetBrushStyle(BrushStyle::kSolid);
    DrawElementForPrint(s.c, layer, colour, s.p.printColour, true, e);
  }
}

void DrillPlanPass(const Sheet& s, int layer) {
  Font f;
  f.name = "ARIAL";
  f.height = 180;
  f.bold = false;
  f.colour = s.p.drillColour;
  s.c.SetFont(f);
  s.c.SetBrushStyle(BrushStyle::kClear);
  ThinPen(s.c, s.p.drillColour);
  for (const Element& e : s.elements) {
    if (e.layer != layer || e.kind != kPad) continue;
    const int x = e.x1, y = e.y1;
    s.c.MoveTo(x - 30, y + 30);
    s.c.LineTo(x + 30, y - 30);
    s.c.MoveTo(x + 30, y + 30);
    s.c.LineTo(x - 30, y - 30);
    const std::string label = DrillLabel(e.y2, s.p.decimalSeparator);
    const int width = s.c.TextExtent(label).width;
    // On a mirrored page the label runs from its anchor towards smaller x, so the anchor goes to
    // the other end for the label to stay centred over its cross.
    const int left = x - width / 2;
    s.c.TextOut(s.p.mirror ? left + width : left, y + 200, label);
  }
}

}  // namespace

SheetOrigin TileOrigin(SheetOrigin sheet, int i, int j, int boardWidth, int boardHeight,
                       double gapMm) {
  const long long g = Round(gapMm * 100);
  const long long x = sheet.x - (j - 1) * (static_cast<long long>(boardWidth) + g);
  const long long y = (i - 1) * (static_cast<long long>(boardHeight) + g) + sheet.y;
  return {static_cast<int>(x), static_cast<int>(y)};
}

std::string DrillLabel(int holeRadius, char decimalSeparator) {
  const double mm = 2.0 * holeRadius / 100.0;
  char buf[32];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, mm, std::chars_format::general, 8);
  std::string s(buf, ec == std::errc() ? end : buf);
  for (char& ch : s)
    if (ch == '.') ch = decimalSeparator;
  if (s.size() > 10) s.resize(10);
  return s;
}

void DrawSheet(Canvas& c, SheetWindow& window, const ElementList& elements, int boardWidth,
               int boardHeight, const PrintSettings& p, SheetOrigin origin) {
  const Sheet s{c, elements, boardWidth, boardHeight, p};
  const int copper = p.side == 2 ? 3 : 1;
  for (int i = 1; i <= p.tilesDown; ++i) {
    for (int j = 1; j <= p.tilesAcross; ++j) {
      const SheetOrigin o = TileOrigin(origin, i, j, boardWidth, boardHeight, p.gapMm);
      window.SetWindowOrigin(o.x, o.y);
      if (p.crosses) Crosses(s);
      if (p.frame) Frame(s);
      if (p.copper) LayerPass(s, copper);
      if (p.componentPrint) LayerPass(s, copper + 1);
      if (p.solderStop) SolderStopPass(s, copper);
      if (p.drillPlan) DrillPlanPass(s, copper);
    }
  }
}

}  // namespace kuprova
