/*
 * Checks how PlotLayer turns an element list into Gerber text for each layer choice. Export opens
 * a TGerberFile with the options' mirror flag and the board width as mirror width, plots into it
 * and returns the buffered text. The tests compare that text byte for byte with golden files, or
 * line by line after the header. Board y becomes file y by adding the board height, so V(1000,
 * -500) on a board 10000 high is written as X1000Y9500. Further tests cover the layer filter, the
 * per-layer defaults and names, and the error paths of PlotteGerberfile.
 */
#include "core/output/gerber_export.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "core/document/element_ops.h"
#include "core/document/file_io.h"
#include "core/output/gerber_file.h"
#include "gerber_test_util.h"

namespace kuprova {
namespace {

using Lines = std::vector<std::string>;

// Narrows plain ints to the 16-bit vertex type; every fixture keeps its coordinates within the
// int16 range.
Vertex V(int x, int y) {
  return {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
}

Element Line(int x1, int y1, int x2, int y2, int width, int layer) {
  return NewLine({static_cast<std::int16_t>(x1), static_cast<std::int16_t>(y1)},
                 {static_cast<std::int16_t>(x2), static_cast<std::int16_t>(y2)}, width, layer);
}

// Takes the element by value and returns the copy with the points appended in order, so it can
// wrap a NewArea or NewTrack call inline.
Element WithVertices(Element e, std::initializer_list<Vertex> points) {
  for (Vertex p : points) AppendVertex(e, p);
  return e;
}

// A small board (30 x 20 mm) with one element of every kind and every pad shape on layer 1,
// something on each other layer, and a pad of a shape no version of the editor knows.
ElementList Fixture() {
  ElementList l;
  l.push_back(Line(100, -100, 900, -300, 50, kCopper1));
  for (int shape = 1; shape <= 9; ++shape)
    l.push_back(NewPad(V(300 * shape, -1000), 40, shape == 3 ? 0 : 20, kCopper1, shape));
  l.push_back(NewText(V(100, -1500), "T", kCopper1, V(300, -1700), -20, 0));
  l.push_back(WithVertices(NewArea(30, kCopper1), {V(200, -1800), V(800, -1800), V(800, -1400)}));
  l.push_back(NewRing(V(2800, -200), 100, 60, kCopper1, 1));
  l.push_back(WithVertices(NewTrack(25, kCopper1), {V(1000, -100), V(1500, -100), V(1600, -200)}));
  l.push_back(NewPad(V(2500, -1500), 60, 30, kCopper2, 1));
  l.push_back(WithVertices(NewTrack(15, kPrint1), {V(0, 0), V(100, -100)}));
  // Built as an ordinary pad and then given shape 12, so the golden files pin down how the export
  // treats a shape it does not know.
  Element foreign = NewPad(V(2000, -1500), 60, 30, kCopper1, 1);
  foreign.shape = 12;
  l.push_back(foreign);
  return l;
}

// The default 3000 x 2000 matches Fixture's 30 x 20 mm board; w is also the mirror width, so a
// mirrored x is written as w - x.
std::string Export(const ElementList& l, const GerberOptions& o, int w = 3000, int h = 2000) {
  TGerberFile gf;
  gf.mirror = o.Spiegeln;
  gf.mirrorWidth = static_cast<std::int16_t>(w);
  test::TempDir dir;
  gf.Path = (dir / "x.gbr").string();
  EXPECT_TRUE(gf.Open(GerberLayerName(o.layer)));
  PlotLayer(gf, l, w, h, o);
  return gf.Contents();
}

// Drops the header and aperture definitions by skipping to the first %LPD*%; if that line never
// appears the result is empty.
Lines BodyLines(const std::string& contents) {
  Lines all = test::CrLfLines(contents);
  std::size_t i = 0;
  while (i < all.size() && all[i] != "%LPD*%") ++i;
  return Lines(all.begin() + static_cast<long>(i), all.end());
}

// The exact bytes of a whole export are the contract; KUPROVA_UPDATE_GOLDEN=1 rewrites the files
// after a deliberate change (then read the difference).
void ExpectGolden(const std::string& name, const std::string& actual) {
  const std::string path = std::string(KUPROVA_TESTDATA_DIR) + "/output/" + name;
  // With the variable set, the golden file is overwritten and nothing is compared, so such a run
  // passes whatever the output is.
  if (std::getenv("KUPROVA_UPDATE_GOLDEN")) {
    std::ofstream(path, std::ios::binary) << actual;
    return;
  }
  EXPECT_EQ(test::ReadAll(path), actual) << "golden file " << path;
}

TEST(GerberExport, GoldenFiles) {
  const ElementList l = Fixture();
  ExpectGolden("fixture_copper1.gbr", Export(l, DefaultGerberOptions(GerberLayer::kK1)));
  ExpectGolden("fixture_mask1.gbr", Export(l, DefaultGerberOptions(GerberLayer::kLStop1)));
  // The third export turns off mirroring and the outline and turns on Koernen, which no layer's
  // defaults set.
  GerberOptions marks = DefaultGerberOptions(GerberLayer::kK1);
  marks.Spiegeln = false;
  marks.Umriss = false;
  marks.Koernen = true;
  ExpectGolden("fixture_copper1_marks.gbr", Export(l, marks));
}

TEST(GerberExport, OutlineOfTheDefaultBoardMirrored) {
  // An empty 16000 x 10000 board with the copper-1 defaults, mirrored and outlined: the outline
  // starts at board x 0, written as X16000, and runs round the mirrored corners. The
  // clear-polarity section is written even with nothing to clear.
  const Lines body = BodyLines(Export({}, DefaultGerberOptions(GerberLayer::kK1), 16000, 10000));
  EXPECT_EQ(body,
            (Lines{"%LPD*%", "G54D10*", "X16000Y0D02*", "X0Y0D01*", "X0Y10000D01*",
                   "X16000Y10000D01*", "X16000Y0D01*", "%LNAUGENFREISTANZEN*%", "%LPC*%", "M02*"}));
  // Index 5 is the first aperture line after the five header lines: the outline pen, 0.20 mm
  // across.
  EXPECT_EQ(test::CrLfLines(Export({}, DefaultGerberOptions(GerberLayer::kK1)))[5],
            "%ADD10C,0.20*%");
}

// The mask fills the whole board as a dark region, then flashes a clear opening for each copper-1
// pad; the copper-2 pad and the track add nothing. Pad size 80 gives a 1.60 mm opening (twice the
// size, in hundredths of a millimetre) with a hole of 0.00.
TEST(GerberExport, SolderStopIsBoardRegionThenOpenings) {
  const ElementList l = {NewPad(V(1000, -500), 80, 40, kCopper1, 1),
                         NewPad(V(1200, -500), 80, 40, kCopper2, 1),
                         WithVertices(NewTrack(25, kCopper1), {V(0, 0), V(5, 5)})};
  GerberOptions o = DefaultGerberOptions(GerberLayer::kLStop1);
  o.Spiegeln = false;
  const std::string text = Export(l, o, 16000, 10000);
  // Index 2 of the header is the %LN line that carries the layer name.
  EXPECT_EQ(test::CrLfLines(text)[2], "%LNLOETSTOPLOETSEITE*%");
  EXPECT_EQ(BodyLines(text),
            (Lines{"%LPD*%", "G36*", "X0Y0D02*", "X16000Y0D01*", "X16000Y10000D01*", "X0Y10000D01*",
                   "X0Y0D01*", "G37*", "%LNAUGENFREISTANZEN*%", "%LPC*%", "X1000Y9500D02*",
                   "G54D10*", "D03*", "M02*"}));
  EXPECT_NE(text.find("%ADD10C,1.60X0.00*%"), std::string::npos);
}

// The round pad flashes a ring aperture (1.60 mm with a 0.80 mm hole for size 80 and hole 40), and
// the square shape-3 pad an R aperture. In the clear section each pad is flashed again with a
// circle the size of its hole, so the hole-less pad gets C,0.00.
TEST(GerberExport, RoundPadGetsHoleInApertureAndClearFlash) {
  const ElementList l = {NewPad(V(1000, -500), 80, 40, kCopper1, 1),
                         NewPad(V(2000, -500), 80, 0, kCopper1, 3)};
  GerberOptions o = DefaultGerberOptions(GerberLayer::kK1);
  o.Umriss = false;
  o.Spiegeln = false;
  const Lines all = test::CrLfLines(Export(l, o, 16000, 10000));
  EXPECT_EQ(Lines(all.begin() + 5, all.end()), (Lines{"%ADD10C,1.60X0.80*%",
                                                      "%ADD11R,1.60X1.60*%",
                                                      "%ADD12C,0.80*%",
                                                      "%ADD13C,0.00*%",
                                                      "%LPD*%",
                                                      "X1000Y9500D02*",
                                                      "G54D10*",
                                                      "D03*",
                                                      "X2000Y9500D02*",
                                                      "G54D11*",
                                                      "D03*",
                                                      "%LNAUGENFREISTANZEN*%",
                                                      "%LPC*%",
                                                      "X1000Y9500D02*",
                                                      "G54D12*",
                                                      "D03*",
                                                      "X2000Y9500D02*",
                                                      "G54D13*",
                                                      "D03*",
                                                      "M02*"}));
}

// The open triangle and the one that repeats its first vertex must give identical output. Each is
// a filled region followed by its outline stroked with the width-10 pen, and each closes with a
// single return to X0Y10. On a board 10 high, y = -10 is written as Y0.
TEST(GerberExport, AreaRegionAndOutlineReturnToFirstVertexOnce) {
  const ElementList l = {
      WithVertices(NewArea(10, kCopper1), {V(0, 0), V(10, 0), V(10, -10)}),
      WithVertices(NewArea(10, kCopper1), {V(0, 0), V(10, 0), V(10, -10), V(0, 0)})};
  GerberOptions o = DefaultGerberOptions(GerberLayer::kK1);
  o.Umriss = false;
  o.Spiegeln = false;
  const Lines expectedOne = {"G54D10*",    "G36*",      "X0Y10D02*", "X10Y10D01*",
                             "X10Y0D01*",  "X0Y10D01*", "G37*",      "X0Y10D02*",
                             "X10Y10D01*", "X10Y0D01*", "X0Y10D01*"};
  Lines expected = {"%LPD*%"};
  expected.insert(expected.end(), expectedOne.begin(), expectedOne.end());
  expected.insert(expected.end(), expectedOne.begin(), expectedOne.end());
  expected.insert(expected.end(), {"%LNAUGENFREISTANZEN*%", "%LPC*%", "M02*"});
  EXPECT_EQ(BodyLines(Export(l, o, 100, 10)), expected);
}

// An element passes only on the layer its choice maps to (K1 and LStop1 to 1, B1 to 2, K2 and
// LStop2 to 3, B2 to 4), and the solder-stop choices pass pads alone. Layers 5 and 6 pass under no
// choice.
TEST(GerberExport, LayerFilter) {
  const Element kinds[] = {Line(0, 0, 1, 1, 1, 0),
                           NewPad(V(0, 0), 1, 0, 0, 1),
                           NewText(V(0, 0), "A", 0, V(1, 1), -10, 0),
                           NewArea(1, 0),
                           NewRing(V(0, 0), 2, 1, 0, 1),
                           NewTrack(1, 0)};
  const struct {
    GerberLayer choice;
    int layer;
    bool padsOnly;
  } cases[] = {{GerberLayer::kK1, 1, false},    {GerberLayer::kB1, 2, false},
               {GerberLayer::kLStop1, 1, true}, {GerberLayer::kK2, 3, false},
               {GerberLayer::kB2, 4, false},    {GerberLayer::kLStop2, 3, true}};
  for (const auto& c : cases) {
    // Each kind is copied, so setting its layer leaves the table untouched.
    for (Element e : kinds) {
      for (int layer = 1; layer <= 6; ++layer) {
        e.layer = static_cast<std::uint8_t>(layer);
        const bool expected = layer == c.layer && (!c.padsOnly || e.kind == kPad);
        EXPECT_EQ(PassesLayerFilter(e, c.choice), expected)
            << "choice " << static_cast<int>(c.choice) << " kind " << int(e.kind) << " layer "
            << layer;
      }
    }
  }
}

TEST(GerberExport, LayerDefaultsAndNames) {
  const struct {
    GerberLayer layer;
    bool mirror, outline;
    const char* file;
    const char* name;
  } cases[] = {
      {GerberLayer::kK1, true, true, "KUPFER1.GBR", "LAYOUTLOETSEITE"},
      {GerberLayer::kB1, false, false, "BESTCK1.GBR", "BESTUECKUNGSPLANBESTUECKUNGSSEITE"},
      {GerberLayer::kLStop1, true, false, "LOETSTP1.GBR", "LOETSTOPLOETSEITE"},
      {GerberLayer::kK2, false, true, "KUPFER2.GBR", "LAYOUTBESTUECKUNGSSEITE"},
      {GerberLayer::kB2, true, false, "BESTCK2.GBR", "BESTUECKUNGSPLANLOETSEITE"},
      {GerberLayer::kLStop2, false, false, "LOETSTP2.GBR", "LOETSTOPBESTUECKUNGSSEITE"},
  };
  for (const auto& c : cases) {
    const GerberOptions o = DefaultGerberOptions(c.layer);
    EXPECT_EQ(o.Spiegeln, c.mirror) << c.file;
    EXPECT_EQ(o.Umriss, c.outline) << c.file;
    EXPECT_FALSE(o.Koernen);
    EXPECT_STREQ(GerberFileName(c.layer), c.file);
    EXPECT_STREQ(GerberLayerName(c.layer), c.name);
  }
}

// A path inside a directory that does not exist returns false with a "cannot create" message. A
// good path writes the same bytes Export returns. On /dev/full the failing write comes out as
// FileError, not as false.
TEST(GerberExport, PlotteGerberfileReportsFailures) {
  test::TempDir dir;
  const ElementList l = Fixture();
  const GerberOptions o = DefaultGerberOptions(GerberLayer::kK1);
  std::string error;
  EXPECT_FALSE(PlotteGerberfile((dir / "no" / "x.gbr").string(), l, 3000, 2000, o, &error));
  EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
  ASSERT_TRUE(PlotteGerberfile((dir / "x.gbr").string(), l, 3000, 2000, o, &error));
  EXPECT_EQ(test::ReadAll(dir / "x.gbr"), Export(l, o));
  if (std::filesystem::exists("/dev/full")) {
    EXPECT_THROW(PlotteGerberfile("/dev/full", l, 3000, 2000, o), FileError);
  }
}

}  // namespace
}  // namespace kuprova
