/*
 * Tests the drill file text: the M48 header, one T line per distinct hole size in order of first
 * appearance, the hits for each tool in element order, and coordinates scaled and flipped to the
 * board. It also checks that writing the text to disk gives the same bytes and raises FileError
 * when the write fails.
 */
#include "core/output/drill_export.h"

#include <gtest/gtest.h>

#include "core/document/element_ops.h"
#include "core/document/file_io.h"
#include "gerber_test_util.h"

namespace kuprova {
namespace {

using Lines = std::vector<std::string>;

// Every test pad has outer radius 80; the hole argument is the pad's inner size, which decides the
// tool.
Element Pad(int x, int y, int hole, int layer = kCopper1, int shape = 1) {
  return NewPad({static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)}, 80, hole, layer,
                shape);
}

// Splits the generated text at CR LF; the board defaults to 16000 by 10000.
Lines Drill(const ElementList& l, bool fromCopper, int w = 16000, int h = 10000) {
  return test::CrLfLines(DrillFileText(l, w, h, fromCopper));
}

TEST(DrillExport, WorkedExampleFromComponentSide) {
  const ElementList l = {Pad(1000, -2000, 40), Pad(3000, -2000, 40), Pad(5000, -5000, 50)};
  // Tool diameters are twice the hole in hundredths of a millimetre: 40 gives 0.800 and 50 gives
  // 1.000. From the component side, the pad at (1000, -2000) gives X = 1000 x 10 and Y = (10000 -
  // 2000) x 10.
  EXPECT_EQ(Drill(l, false),
            (Lines{"M48", "METRIC,TZ,000.000", "T1C0.800", "T2C1.000", "%", "G05", "M71", "T1",
                   "X10000Y80000", "X30000Y80000", "T2", "X50000Y50000", "M30"}));
}

TEST(DrillExport, NoPadsNoTools) {
  const ElementList l = {NewRing({100, -100}, 200, 100, kCopper1, 1), NewTrack(20, kCopper1)};
  // Rings and tracks are not drilled, so only the header and the end remain.
  EXPECT_EQ(Drill(l, true), (Lines{"M48", "METRIC,TZ,000.000", "%", "G05", "M71", "M30"}));
}

TEST(DrillExport, ToolsHitsAndCoordinates) {
  // First pad has the largest hole; pads on every layer are drilled, of a foreign shape too;
  // pads without a hole are not; equal hits are not merged.
  Element foreign = Pad(700, -700, 40);
  foreign.shape = 0;
  const ElementList l = {Pad(1000, -2000, 65, kCopper2),
                         Pad(1000, -2000, 0),
                         Pad(0, 0, 40, kPrint1),
                         Pad(16000, -10000, 40, 6),
                         Pad(1000, -2000, 65),
                         Pad(200, -300, -5),
                         foreign,
                         Pad(1, -9999, 1)};
  // From the copper side, x is mirrored: (16000 - 1000) x 10 = 150000. Holes of 0 and -5 give no
  // tool and no hit, and the repeated hit at (1000, -2000) is written twice.
  EXPECT_EQ(Drill(l, true),
            (Lines{"M48", "METRIC,TZ,000.000", "T1C1.300", "T2C0.800", "T3C0.020", "%", "G05",
                   "M71", "T1", "X150000Y80000", "X150000Y80000", "T2", "X160000Y100000", "X0Y0",
                   "X153000Y93000", "T3", "X159990Y10", "M30"}));
  // Tools are listed in the order their sizes first appear.
  EXPECT_EQ(DrillTools(l), (std::vector<std::int16_t>{65, 40, 1}));
}

TEST(DrillExport, NegativeCoordinatesOffTheBoard) {
  const ElementList l = {Pad(-50, 200, 40)};
  // Index 7 is the first hit line after the six header lines and T1. Here x = -50 x 10 and y =
  // (100 + 200) x 10.
  EXPECT_EQ(Drill(l, false, 1000, 100)[7], "X-500Y3000");
}

TEST(DrillExport, WritesTheFileOrReportsWhy) {
  test::TempDir dir;
  const ElementList l = {Pad(1000, -2000, 40)};
  WriteDrillFile((dir / "a.drl").string(), l, 16000, 10000, false);
  EXPECT_EQ(test::ReadAll(dir / "a.drl"), DrillFileText(l, 16000, 10000, false));
  // A folder that does not exist cannot be opened, so the write raises FileError.
  EXPECT_THROW(WriteDrillFile((dir / "no" / "a.drl").string(), l, 16000, 10000, false), FileError);
  if (std::filesystem::exists("/dev/full")) {
    // Where /dev/full exists, it accepts the open but fails the write, which must also raise
    // FileError.
    EXPECT_THROW(WriteDrillFile("/dev/full", l, 16000, 10000, false), FileError);
  }
}

}  // namespace
}  // namespace kuprova
