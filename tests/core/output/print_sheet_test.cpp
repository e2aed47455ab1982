#include "core/output/print_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/document/element_ops.h"
#include "core/view/recording_canvas.h"

namespace kuprova {
namespace {

using Calls = std::vector<std::string>;

// Writes the tile origins into the canvas's log, between the drawing calls.
class RecordingWindow : public SheetWindow {
 public:
  explicit RecordingWindow(RecordingCanvas& rec) : rec_(rec) {}
  void SetWindowOrigin(int x, int y) override {
    rec_.calls.push_back("Origin " + std::to_string(x) + "," + std::to_string(y));
  }

 private:
  RecordingCanvas& rec_;
};

Calls Sheet(const ElementList& list, int w, int h, const PrintSettings& p,
            SheetOrigin origin = {}) {
  RecordingCanvas rec;
  RecordingWindow window(rec);
  DrawSheet(rec, window, list, w, h, p, origin);
  return rec.calls;
}

Calls Figures(const Calls& calls) {
  Calls out;
  for (const std::string& c : calls)
    if (c.rfind("Pen", 0) != 0 && c.rfind("Brush", 0) != 0 && c.rfind("Font", 0) != 0)
      out.push_back(c);
  return out;
}

Calls Only(const Calls& calls, const std::string& prefix) {
  Calls out;
  for (const std::string& c : calls)
    if (c.rfind(prefix, 0) == 0) out.push_back(c);
  return out;
}

TEST(PrintMapping, ExtentsOfThePrinterAndThePreview) {
  struct Case {
    double dpi, s, hc, vc;
    bool mirror;
    int windowX, windowY;
  };
  const Case cases[] = {
      {300, 1.0, 1.0, 1.0, false, 1000, 1000},  {300, 1.0, 1.1, 1.0, false, 909, 1000},
      {600, 2.0, 1.0, 1.0, false, 2000, 2000},  {1200, 1.0, 1.0, 0.9, false, 1000, 1111},
      {1200, 1.0, 1.0, 1.0, true, -1000, 1000}, {300, 0.1, 1.2, 0.8, false, 83, 125},
  };
  for (const Case& c : cases) {
    PrintSettings p;
    p.s = c.s;
    p.hc = c.hc;
    p.vc = c.vc;
    p.mirror = c.mirror;
    const SheetMapping m = PrinterMapping(c.dpi, c.dpi, p);
    EXPECT_EQ(m.windowX, c.windowX) << c.dpi << " " << c.s << " " << c.hc;
    EXPECT_EQ(m.windowY, c.windowY) << c.dpi << " " << c.s << " " << c.vc;
    // Pixels per centimetre, y up; exact, not the rounded 118 of a 300 dpi printer.
    EXPECT_DOUBLE_EQ(m.viewportX, c.dpi / 2.54);
    EXPECT_DOUBLE_EQ(m.viewportY, -c.dpi / 2.54);
  }
  // A 10 mm line at 1:1 on 300 dpi: 118.1 pixels.
  PrintSettings p;
  const SheetMapping m = PrinterMapping(300, 300, p);
  EXPECT_NEAR(1000 * m.viewportX / m.windowX, 118.11, 0.01);

  // The preview: half the box per half page, 1/s of it; x negated when mirrored.
  p.s = 2.0;
  p.mirror = true;
  const SheetMapping v = PreviewMapping(210, 297, 210, 297, p);
  EXPECT_EQ(v.viewportX, 52);  // Round(52.5), halves to even
  EXPECT_EQ(v.viewportY, 74);  // Round(74.25)
  EXPECT_EQ(v.windowX, -10500);
  EXPECT_EQ(v.windowY, -14850);
}

TEST(PrintMapping, MirroringPutsTheLeftEdgeAtTheMiddleOfThePage) {
  PrintSettings p;
  EXPECT_EQ(SheetOriginFor(p, 210), (SheetOrigin{0, 0}));
  p.offX = -500;
  p.offY = 700;
  EXPECT_EQ(SheetOriginFor(p, 210), (SheetOrigin{-500, 700}));
  p.mirror = true;
  EXPECT_EQ(SheetOriginFor(p, 210), (SheetOrigin{10000, 700}));
  p.offX = 0;
  const SheetOrigin o = SheetOriginFor(p, 210);
  const SheetMapping m = PrinterMapping(1200, 1200, p);
  // Device x of the board's left edge (x = 0) and of its right edge (x = 5000) in pixels.
  auto device = [&](int x) { return (x - o.x) * m.viewportX / m.windowX; };
  EXPECT_NEAR(device(0), 1200 * 105 / 25.4, 1e-6);
  EXPECT_LT(device(5000), device(0));
  // At 10 % on a wide page the origin lies beyond 16 bits and is kept.
  p.s = 10.0;
  EXPECT_EQ(SheetOriginFor(p, 420).x, 210000);
}

TEST(PrintTiles, OriginsFollowRowsAndColumns) {
  // 100 x 80 mm board, gap 5 mm.
  const SheetOrigin sheet{300, -200};
  struct Case {
    int i, j, x, y;
  };
  const Case cases[] = {{1, 1, 300, -200},
                        {1, 2, 300 - 10500, -200},
                        {2, 3, 300 - 21000, -200 + 8500},
                        {2, 1, 300, -200 + 8500}};
  for (const Case& c : cases)
    EXPECT_EQ(TileOrigin(sheet, c.i, c.j, 10000, 8000, 5.0), (SheetOrigin{c.x, c.y}))
        << c.i << "," << c.j;
  // Three 200 mm boards across an A3 page: the third tile is 400 mm along, beyond the old
  // 16-bit clamp at 320 mm, and stays at its true place.
  EXPECT_EQ(TileOrigin({}, 1, 3, 20000, 10000, 0.0).x, -40000);

  PrintSettings p;
  p.copper = false;
  p.tilesAcross = 3;
  p.tilesDown = 2;
  p.gapMm = 5.0;
  EXPECT_EQ(Only(Sheet({}, 10000, 8000, p, sheet), "Origin"),
            (Calls{"Origin 300,-200", "Origin -10200,-200", "Origin -20700,-200", "Origin 300,8300",
                   "Origin -10200,8300", "Origin -20700,8300"}));
}

TEST(PrintSheet, CrossesAndFrameWithoutLayers) {
  ElementList list{NewPad({500, -500}, 100, 40, 1, 1)};
  PrintSettings p;
  p.copper = false;
  p.crosses = true;
  p.frame = true;
  p.tilesAcross = 2;
  const Calls tile{"PenStyle solid", "PenColour 0,0,0", "PenWidth 0",
                   // crosses with 10 mm arms at the four corners
                   "MoveTo 0,1000", "LineTo 0,-1000", "MoveTo -1000,0", "LineTo 1000,0",
                   "MoveTo 0,0", "LineTo 0,-2000", "MoveTo -1000,-1000", "LineTo 1000,-1000",
                   "MoveTo 2000,1000", "LineTo 2000,-1000", "MoveTo 1000,0", "LineTo 3000,0",
                   "MoveTo 2000,0", "LineTo 2000,-2000", "MoveTo 1000,-1000", "LineTo 3000,-1000",
                   // the frame
                   "PenStyle solid", "PenColour 0,0,0", "PenWidth 0", "BrushStyle clear",
                   "Polygon 0,0 2000,0 2000,-1000 0,-1000 0,0"};
  Calls expected{"Origin 0,0"};
  expected.insert(expected.end(), tile.begin(), tile.end());
  expected.push_back("Origin -2000,0");
  expected.insert(expected.end(), tile.begin(), tile.end());
  EXPECT_EQ(Sheet(list, 2000, 1000, p), expected);
}

ElementList FourLayers() {
  ElementList list;
  for (int layer = 1; layer <= 4; ++layer) {
    list.push_back(NewPad({static_cast<std::int16_t>(layer * 1000), -1000}, 100, 40, layer, 1));
    list.push_back(NewLine({0, static_cast<std::int16_t>(-layer * 100)},
                           {500, static_cast<std::int16_t>(-layer * 100)}, 20, layer));
  }
  return list;
}

TEST(PrintSheet, SidesPassesAndOrder) {
  PrintSettings p;
  p.componentPrint = true;
  p.copperColour = {0, 0, 1};
  p.printColour = {0, 0, 2};
  // Side 1: layer 1 (its line, then its pad), then layer 2; colours of the swatches.
  const Calls side1 = Sheet(FourLayers(), 5000, 2000, p);
  EXPECT_EQ(Figures(side1),
            (Calls{"Origin 0,0", "MoveTo 0,-100", "LineTo 500,-100", "Ellipse 900,-900,1100,-1100",
                   "Ellipse 960,-960,1040,-1040", "MoveTo 0,-200", "LineTo 500,-200",
                   "Ellipse 1900,-900,2100,-1100", "Ellipse 1960,-960,2040,-1040"}));
  EXPECT_NE(std::find(side1.begin(), side1.end(), "PenColour 0,0,1"), side1.end());
  EXPECT_NE(std::find(side1.begin(), side1.end(), "PenColour 0,0,2"), side1.end());
  // Side 2 prints layers 3 and 4; the drill plan marks the pads of layer 3 only.
  p.side = 2;
  p.drillPlan = true;
  EXPECT_EQ(Only(Sheet(FourLayers(), 5000, 2000, p), "MoveTo"),
            (Calls{"MoveTo 0,-300", "MoveTo 0,-400", "MoveTo 2970,-970", "MoveTo 3030,-970"}));
  p.side = 1;
  p.copper = p.componentPrint = false;
  EXPECT_EQ(Only(Sheet(FourLayers(), 5000, 2000, p), "MoveTo"),
            (Calls{"MoveTo 970,-970", "MoveTo 1030,-970"}));
}

TEST(PrintSheet, SolderStopAndDrillPlan) {
  ElementList list{NewPad({1000, -1000}, 100, 0, 1, 1), NewPad({2000, -1000}, 100, 40, 1, 3),
                   NewPad({3000, -1000}, 100, 50, 1, 1), NewPad({4000, -1000}, 100, 63, 1, 1),
                   NewPad({5000, -1000}, 100, 40, 3, 1)};
  list[2].selected = 1;
  PrintSettings p;
  p.copper = false;
  p.solderStop = true;
  p.drillPlan = true;
  p.maskColour = {0, 9, 0};
  p.drillColour = {0, 0, 7};
  const Calls calls = Sheet(list, 6000, 2000, p);
  // The mask: every pad of layer 1 0.25 mm larger, no hole, in the mask colour.
  EXPECT_EQ(Only(calls, "Rectangle"), (Calls{"Rectangle 1875,-875,2125,-1125"}));
  EXPECT_NE(std::find(calls.begin(), calls.end(), "Ellipse 875,-875,1125,-1125"), calls.end());
  // The drill plan: an oblique cross and the diameter centred 2 mm above it.
  EXPECT_EQ(Only(calls, "TextOut"), (Calls{"TextOut 946,-800 0", "TextOut 1838,-800 0.8",
                                           "TextOut 2946,-800 1", "TextOut 3784,-800 1.26"}));
  EXPECT_NE(std::find(calls.begin(), calls.end(), "Font ARIAL 180 0,0,7 0"), calls.end());
  // Mirrored, the label reads from its right end: the same span above the cross.
  p.mirror = true;
  EXPECT_EQ(Only(Sheet(list, 6000, 2000, p), "TextOut")[1], "TextOut 2162,-800 0.8");
  EXPECT_EQ(DrillLabel(0), "0");
  EXPECT_EQ(DrillLabel(40), "0.8");
  EXPECT_EQ(DrillLabel(50), "1");
  EXPECT_EQ(DrillLabel(62), "1.24");
  EXPECT_EQ(DrillLabel(125, ','), "2,5");
  EXPECT_EQ(DrillLabel(-32768), "-655.36");
}

TEST(PrintSheet, MirroredTextsStartFromTheOtherCorner) {
  ElementList list;
  // Reference (1000, -1000), opposite corner (1600, -1200) as the text dialog stores it.
  for (int rotation : {0, 90, 180, 270})
    list.push_back(NewText({1000, -1000}, "AB", 1, {1600, -1200}, -200, rotation));
  PrintSettings p;
  p.mirror = true;
  EXPECT_EQ(Only(Sheet(list, 3000, 3000, p), "TextOut"),
            (Calls{"TextOut 1600,-1000 AB", "TextOut 1000,-1200 AB", "TextOut 1600,-1000 AB",
                   "TextOut 1000,-1200 AB"}));
  p.mirror = false;
  EXPECT_EQ(Only(Sheet(list, 3000, 3000, p), "TextOut")[0], "TextOut 1000,-1000 AB");
  EXPECT_EQ(list[0].x1, 1000);
}

TEST(PrintSheet, NegativeIsWhiteOnTheLayerColour) {
  ElementList list{NewLine({0, -100}, {500, -100}, 20, 1), NewPad({1000, -1000}, 100, 40, 1, 3)};
  PrintSettings p;
  p.negative = true;
  p.copperColour = {0, 0, 5};
  const Calls calls = Sheet(list, 2000, 1500, p);
  const Calls expected{"Origin 0,0",
                       "PenStyle clear",
                       "PenColour 0,0,5",
                       "BrushColour 0,0,5",
                       "BrushStyle solid",
                       "Rectangle 0,0,2000,-1500",
                       "PenStyle solid",
                       "BrushStyle solid",
                       "PenColour 255,255,255",
                       "BrushColour 255,255,255",
                       "PenWidth 20",
                       "MoveTo 0,-100",
                       "LineTo 500,-100",
                       "BrushStyle solid",
                       "PenWidth 0",
                       "PenStyle clear",
                       "PenColour 255,255,255",
                       "BrushColour 255,255,255",
                       "Rectangle 900,-900,1100,-1100",
                       "PenColour 0,0,5",
                       "BrushColour 0,0,5",
                       "Ellipse 960,-960,1040,-1040",
                       "PenStyle solid"};
  EXPECT_EQ(calls, expected);
}

TEST(PrintDialogArithmetic, ScaleBarAndOffsets) {
  PrintSettings p;
  EXPECT_EQ(ScaleBarChange(p, 1), "10%");
  EXPECT_DOUBLE_EQ(p.s, 10.0);
  EXPECT_EQ(ScaleBarChange(p, 100), "1000%");
  EXPECT_DOUBLE_EQ(p.s, 0.1);
  // From 1:1 to 200 %: s halves and so does the offset, the origin corner keeps its place.
  p.s = 1.0;
  p.offX = -3001;
  p.offY = 2000;
  EXPECT_EQ(ScaleBarChange(p, 20), "200%");
  EXPECT_DOUBLE_EQ(p.s, 0.5);
  EXPECT_EQ(p.offX, -1500);  // Round(-1500.5), halves to even
  EXPECT_EQ(p.offY, 1000);
  // Back to 10 %: the offsets would leave 16 bits and are clamped.
  EXPECT_EQ(ScaleBarChange(p, 1), "10%");
  EXPECT_EQ(p.offX, -30000);
  EXPECT_EQ(p.offY, 20000);
  ScaleBarChange(p, 10);
  p.offX = 4000;
  ScaleBarChange(p, 1);
  EXPECT_EQ(p.offX, 32000);
}

TEST(PrintDialogArithmetic, DraggingMovesTheBoardWithTheMouse) {
  struct Case {
    double s;
    bool mirror;
    int toX, toY, offX, offY;
  };
  const Case cases[] = {
      {1.0, false, 13, 12, -300, 200},   // 3 px right, 2 px down: 3 mm right, 2 mm down
      {1.0, true, 13, 12, 300, 200},     // mirrored, the window origin runs the other way
      {2.0, false, 9, 10, 200, 0},       // at 50 % one pixel is 2 mm of the board
      {1.0, false, 410, 10, -32000, 0},  // 400 px: beyond a 16-bit product, clamped
  };
  for (const Case& c : cases) {
    PrintSettings p;
    p.s = c.s;
    p.mirror = c.mirror;
    DragBoard(p, 10, 10, c.toX, c.toY);
    EXPECT_EQ(p.offX, c.offX) << c.toX;
    EXPECT_EQ(p.offY, c.offY) << c.toY;
  }
  PrintSettings p;
  SetOffsetMm(p, 10, 5);
  EXPECT_EQ(p.offX, -1000);
  EXPECT_EQ(p.offY, 500);
}

TEST(PrintDialogArithmetic, PreviewBoxKeepsThePageShape) {
  // An A4 page at 300 dpi (2480 x 3508) in a 400 x 500 panel: fits the height; the ratio held
  // in single precision makes it 479 rather than 480 pixels high.
  EXPECT_EQ(PreviewBoxFor(400, 500, 2480, 3508), (PreviewBox{31, 11, 339, 479}));
  // A landscape page in the same panel: fits the width.
  EXPECT_EQ(PreviewBoxFor(400, 500, 3508, 2480), (PreviewBox{10, 116, 380, 268}));
  EXPECT_EQ(PreviewBoxFor(15, 500, 2480, 3508), PreviewBox{});
}

TEST(PrintDialogArithmetic, CorrectionTexts) {
  struct Case {
    const char* text;
    double value;
    bool accepted;
  };
  const Case cases[] = {
      {"1,1", 0.0, false},    {"1.2", 1.2, true},          {"0.8", 0.8, true},
      {"  1.05", 1.05, true}, {"1.05 ", 0.0, false},       {"1.20001", 1.20001, false},
      {"", 0.0, false},       {"inf", 0.0, false},         {"+1e0", 1.0, true},
      {"1.", 1.0, true},      {" 0.79999", 0.79999, false}};
  for (const Case& c : cases) {
    const double v = ParseCorrection(c.text);
    EXPECT_DOUBLE_EQ(v, c.value) << c.text;
    EXPECT_EQ(CorrectionInRange(v, 1.0), c.accepted) << c.text;
  }
  EXPECT_EQ(FormatCorrection(1.0), "1.00000");
  EXPECT_EQ(FormatCorrection(0.95), "0.95000");
}

}  // namespace
}  // namespace kuprova
