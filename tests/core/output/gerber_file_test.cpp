/*
 * Drives TGerberFile directly: each fixture test opens out.gbr in a fresh temporary folder, issues
 * pen, flash, move and region calls, and then checks the buffered text from %LPD*% on or through
 * its %ADD aperture lines. Apertures are numbered from D10 in order of first use and reused when a
 * size repeats. Coordinates are whole hundredths of a millimetre, written as mirrorWidth - x when
 * mirroring is on. The error tests show that the target is replaced only by Close, which throws
 * FileError on a late write failure.
 */
#include "core/output/gerber_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/document/file_io.h"
#include "gerber_test_util.h"

namespace kuprova {
namespace {

using test::CrLfLines;
using Lines = std::vector<std::string>;

// These are the five lines Open writes before any aperture definition, with TEST as the layer
// name.
const Lines kHeader = {"%FSLAX32Y32*%", "%MOMM*%", "%LNTEST*%", "G71*", "G1*"};

// Lines after the header and the aperture definitions, i.e. from "%LPD*%" on.
Lines Body(const TGerberFile& gf) {
  Lines all = CrLfLines(gf.Contents());
  std::size_t i = 0;
  while (i < all.size() && all[i] != "%LPD*%") ++i;
  return Lines(all.begin() + static_cast<long>(i), all.end());
}

// Picks out the aperture definitions wherever they sit in the text.
Lines Definitions(const TGerberFile& gf) {
  Lines out;
  for (const std::string& l : CrLfLines(gf.Contents()))
    if (l.rfind("%ADD", 0) == 0) out.push_back(l);
  return out;
}

class GerberFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gf.Path = (dir / "out.gbr").string();
    ASSERT_TRUE(gf.Open("TEST"));
  }
  test::TempDir dir;
  TGerberFile gf;
};

// Closing with nothing drawn still writes the dark-polarity line and the end code, and no aperture
// definitions.
TEST_F(GerberFileTest, EmptyFileIsHeaderPolarityAndEnd) {
  gf.Close();
  Lines expected = kHeader;
  expected.insert(expected.end(), {"%LPD*%", "M02*"});
  EXPECT_EQ(CrLfLines(test::ReadAll(dir / "out.gbr")), expected);
}

// A repeated pen width or flash size reuses its D code, but every SetPenwidth writes a G54 select,
// even for the pen already in use. Flash sizes are doubled into millimetres, so FlashRect(160, 80)
// gives R,3.20X1.60, while pen 20 gives C,0.20; a hole of 0 is still written as X0.00. Flashes
// leave Penwidth at the last pen set, 15.
TEST_F(GerberFileTest, AperturesInOrderOfFirstUseWithoutDuplicates) {
  gf.SetPenwidth(20);
  gf.FlashRect(160, 80);
  gf.SetPenwidth(20);
  gf.FlashCircle(80, 40);
  gf.FlashRect(160, 80);
  gf.SetPenwidth(15);
  gf.FlashCircle(80, 0);
  gf.FlashRect(635, 1);
  EXPECT_EQ(Definitions(gf),
            (Lines{"%ADD10C,0.20*%", "%ADD11R,3.20X1.60*%", "%ADD12C,1.60X0.80*%", "%ADD13C,0.15*%",
                   "%ADD14C,1.60X0.00*%", "%ADD15R,12.70X0.02*%"}));
  EXPECT_EQ(Body(gf),
            (Lines{"%LPD*%", "G54D10*", "G54D11*", "D03*", "G54D10*", "G54D12*", "D03*", "G54D11*",
                   "D03*", "G54D13*", "G54D14*", "D03*", "G54D15*", "D03*", "M02*"}));
  EXPECT_EQ(gf.Penwidth(), 15);
}

// Reopening drops both earlier definitions, so pen 60 gets D10 again.
TEST_F(GerberFileTest, NumberingStartsAgainAtTenWithEveryOpen) {
  gf.SetPenwidth(50);
  gf.SetPenwidth(60);
  ASSERT_TRUE(gf.Open("TEST"));
  gf.SetPenwidth(60);
  EXPECT_EQ(Definitions(gf), Lines{"%ADD10C,0.60*%"});
}

// Negative values keep their sign (-50 gives Y-50). With mirroring on, x becomes 16000 - x (100
// gives 15900, 0 gives 16000) and y is kept. Flash writes a bare D03 at the current point.
TEST_F(GerberFileTest, CoordinatesAreSignedIntegersAndMirroredOnRequest) {
  gf.MoveTo(100, 200);
  gf.LineTo(12700, -50);
  gf.mirror = true;
  gf.mirrorWidth = 16000;
  gf.MoveTo(100, 200);
  gf.LineTo(0, 0);
  gf.Flash();
  EXPECT_EQ(Body(gf), (Lines{"%LPD*%", "X100Y200D02*", "X12700Y-50D01*", "X15900Y200D02*",
                             "X16000Y0D01*", "D03*", "M02*"}));
}

TEST_F(GerberFileTest, OctagonsAreClosedRegionsAndRestoreThePen) {
  gf.SetPenwidth(25);
  gf.PlotOctagon(1000, 2000, 100, 100);  // h = Round(38.27) = 38
  gf.PlotOctagon(0, 0, 200, 100);        // wide, h = 38
  gf.PlotOctagon(0, 0, 100, 200);        // tall, h = 38
  // The arguments are centre and half sizes, and each corner is cut by the smaller half size minus
  // h (100 - 38 = 62) in both axes, so the first octagon runs from (900, 2038) to (962, 2100) and
  // back to its start. The initial G54D10 comes from SetPenwidth, and each region is followed by
  // G54D10 to reselect the pen.
  EXPECT_EQ(Body(gf), (Lines{"%LPD*%",         "G54D10*",        "G36*",
                             "X900Y2038D02*",  "X962Y2100D01*",  "X1038Y2100D01*",
                             "X1100Y2038D01*", "X1100Y1962D01*", "X1038Y1900D01*",
                             "X962Y1900D01*",  "X900Y1962D01*",  "X900Y2038D01*",
                             "G37*",           "G54D10*",        "G36*",
                             "X-200Y38D02*",   "X-138Y100D01*",  "X138Y100D01*",
                             "X200Y38D01*",    "X200Y-38D01*",   "X138Y-100D01*",
                             "X-138Y-100D01*", "X-200Y-38D01*",  "X-200Y38D01*",
                             "G37*",           "G54D10*",        "G36*",
                             "X-100Y138D02*",  "X-38Y200D01*",   "X38Y200D01*",
                             "X100Y138D01*",   "X100Y-138D01*",  "X38Y-200D01*",
                             "X-38Y-200D01*",  "X-100Y-138D01*", "X-100Y138D01*",
                             "G37*",           "G54D10*",        "M02*"}));
}

TEST_F(GerberFileTest, RoundedRectIsClosedRegionPlusStrokedOutline) {
  // Right after creation the pen to go back to is the draw aperture of diameter 0.
  gf.PlotRoundedRect(100, 100, 7, 3);  // e = Round(4.5) = 4, f = 2
  gf.PlotRoundedRect(0, 0, 5, 5);      // e = Round(7.5) = 8, f = 4
  // The region is the rectangle shrunk by f on each side (half sizes 7 - 2 = 5 and 3 - 2 = 1
  // around (100, 100)). Its outline is stroked with the width-e pen so the stroke reaches the full
  // size. The previous pen is then reselected, which defines D11 for the diameter-0 pen the first
  // time.
  EXPECT_EQ(Definitions(gf), (Lines{"%ADD10C,0.04*%", "%ADD11C,0.00*%", "%ADD12C,0.08*%"}));
  EXPECT_EQ(Body(gf),
            (Lines{"%LPD*%",      "G36*",         "X95Y99D02*",  "X105Y99D01*", "X105Y101D01*",
                   "X95Y101D01*", "X95Y99D01*",   "G37*",        "G54D10*",     "X95Y99D02*",
                   "X105Y99D01*", "X105Y101D01*", "X95Y101D01*", "X95Y99D01*",  "G54D11*",
                   "G36*",        "X-1Y-1D02*",   "X1Y-1D01*",   "X1Y1D01*",    "X-1Y1D01*",
                   "X-1Y-1D01*",  "G37*",         "G54D12*",     "X-1Y-1D02*",  "X1Y-1D01*",
                   "X1Y1D01*",    "X-1Y1D01*",    "X-1Y-1D01*",  "G54D11*",     "M02*"}));
}

// A path that already ends on its start gets no extra closing line, and an empty region still
// writes its G36/G37 pair. BeginClear names the clear layer and switches to clear polarity.
TEST_F(GerberFileTest, RegionIsClosedOnceOnly) {
  gf.BeginRegion();
  gf.MoveTo(0, 0);
  gf.LineTo(10, 0);
  gf.LineTo(0, 0);
  gf.EndRegion();
  gf.BeginRegion();
  gf.EndRegion();
  gf.BeginClear();
  EXPECT_EQ(Body(gf), (Lines{"%LPD*%", "G36*", "X0Y0D02*", "X10Y0D01*", "X0Y0D01*", "G37*", "G36*",
                             "G37*", "%LNAUGENFREISTANZEN*%", "%LPC*%", "M02*"}));
}

// Values are hundredths of a millimetre and keep their sign; the range goes beyond int16, so
// -65536 gives -655.36.
TEST(GerberFileFormat, MillimetresWithTwoDecimals) {
  const std::pair<int, const char*> cases[] = {
      {0, "0.00"},     {5, "0.05"},    {15, "0.15"},      {100, "1.00"},
      {1270, "12.70"}, {-15, "-0.15"}, {65534, "655.34"}, {-65536, "-655.36"}};
  for (const auto& [v, text] : cases) EXPECT_EQ(FormatMm2(v), text) << v;
}

// A failed open returns false with a message and does not create the missing folder.
TEST(GerberFileErrors, OpenFailsWhenTheFileCannotBeCreated) {
  test::TempDir dir;
  TGerberFile gf;
  gf.Path = (dir / "missing" / "out.gbr").string();
  EXPECT_FALSE(gf.Open("TEST"));
  EXPECT_FALSE(gf.openError().empty());
  EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
}

// Open succeeds on /dev/full because nothing has been written yet; the buffered text fails to
// write only at Close, which throws.
TEST(GerberFileErrors, LateWriteErrorIsThrown) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  TGerberFile gf;
  gf.Path = "/dev/full";
  ASSERT_TRUE(gf.Open("TEST"));
  gf.SetPenwidth(20);
  EXPECT_THROW(gf.Close(), FileError);
}

// The old file stays as it was until Close. Afterwards it holds exactly Contents(), and the folder
// holds only that one file, so no temporary file is left behind.
TEST(GerberFileErrors, FileIsReplacedOnlyByClose) {
  test::TempDir dir;
  const auto target = dir / "out.gbr";
  { std::ofstream(target, std::ios::binary) << "old"; }
  TGerberFile gf;
  gf.Path = target.string();
  ASSERT_TRUE(gf.Open("TEST"));
  gf.SetPenwidth(20);
  EXPECT_EQ(test::ReadAll(target), "old");
  gf.Close();
  EXPECT_EQ(test::ReadAll(target), gf.Contents());
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / ""),
                          std::filesystem::directory_iterator{}),
            1);
}

}  // namespace
}  // namespace kuprova
