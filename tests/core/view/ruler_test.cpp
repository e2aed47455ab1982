#include "core/view/ruler.h"

#include <gtest/gtest.h>

#include "core/view/recording_canvas.h"

namespace kuprova {
namespace {

int Majors(const std::vector<RulerTick>& t) {
  int n = 0;
  for (const RulerTick& k : t) n += k.major;
  return n;
}

TEST(Ruler, TickSpacingFollowsTheZoom) {
  struct Case {
    bool inches;
    double zoom;
    int ticks;  // on a 100 mm board
    int majors;
    int secondMajor;    // index of the second labelled tick's unit
    const char* label;  // of the second labelled tick
  };
  const Case cases[] = {
      {false, 0.5, 101, 101, 1, "1"},    // 50 px per mm: every mm labelled
      {false, 0.1, 101, 11, 10, "10"},   // 10 px per mm: short ticks, long every 10 mm
      {false, 0.025, 101, 5, 25, "25"},  // 2.5 px: long every 25 mm, short ticks remain
      {false, 0.02, 5, 5, 25, "25"},     // 2 px: no short ticks
      {true, 0.1, 40, 4, 10, "1"},       // 25.4 px per 0.1 inch: long every inch
      {true, 0.2, 40, 40, 1, "0.1"},     // 50.8 px: every 0.1 inch labelled
      {true, 0.01, 2, 2, 25, "2.5"},     // 2.54 px: every 2.5 inches, short ticks too
  };
  for (const Case& c : cases) {
    const auto t = RulerTicks(c.inches, c.zoom, 10000, 0);
    const int n = c.inches ? 39 : 100;  // Round(10000 / 254) = 39
    const int step = c.inches ? 254 : 100;
    EXPECT_EQ(Majors(t), c.majors) << c.zoom;
    if (c.zoom * step > 2.0) {
      EXPECT_EQ(static_cast<int>(t.size()), n + 1) << c.zoom;
    } else {
      EXPECT_EQ(static_cast<int>(t.size()), c.ticks) << c.zoom;
    }
    std::vector<RulerTick> majors;
    for (const RulerTick& k : t)
      if (k.major) majors.push_back(k);
    ASSERT_GE(majors.size(), 2u);
    EXPECT_EQ(majors[1].label, c.label) << c.zoom;
    EXPECT_EQ(majors[1].position, Round(c.zoom * step * c.secondMajor)) << c.zoom;
  }
  EXPECT_EQ(RulerLabel(true, 25), "2.5");
  EXPECT_EQ(RulerLabel(false, 300), "300");
  EXPECT_EQ(RulerLabel(true, 118), "11.8");
}

TEST(Ruler, PaintingPlacesTicksAndLabels) {
  RecordingCanvas rec;
  // Horizontal: 20 px high, scrolled by 100 px, which puts the 0 tick at 24 - 100 = -76.
  PaintHorizontalRuler(rec, false, 0.5, 300, 100, 400, 20);
  EXPECT_EQ(rec.calls.front(), "ClipTo 24,0,400,20");
  EXPECT_EQ(rec.calls.back(), "ClearClip");
  const auto f = rec.Figures();
  // Tick 0 at -76, its label at -74 with top 20 - 3 - 13.
  EXPECT_EQ(f[1], "MoveTo -76,19");
  EXPECT_EQ(f[2], "LineTo -76,6");
  EXPECT_EQ(f[3], "TextOut -74,4 0");

  rec.Clear();
  PaintVerticalRuler(rec, false, 0.1, 1000, 0, 24);
  const auto v = rec.Figures();
  // Tick 0: long, label right-aligned 3 px from the edge and above the tick.
  EXPECT_EQ(v[0], "MoveTo 24,0");
  EXPECT_EQ(v[1], "LineTo 10,0");
  EXPECT_EQ(v[2], "TextOut 13,-13 0");
  EXPECT_EQ(v[3], "MoveTo 24,10");
  EXPECT_EQ(v[4], "LineTo 19,10");
}

TEST(Ruler, MarkersFollowThePointer) {
  EXPECT_EQ(RulerMarkerPositions({1000, -500}, 0.1, 30, 20), (PixelPoint{100 - 30 + 24, 30}));
}

}  // namespace
}  // namespace kuprova
