#include "core/view/view_transform.h"

#include <gtest/gtest.h>

#include "core/document/element_ops.h"
#include "core/view/zoom.h"

namespace kuprova {
namespace {

TEST(ViewTransform, PixelAndLogicalMapBothWays) {
  EXPECT_EQ(PixelToLogical({0, 0}, 0.1), (Vertex{0, 0}));
  EXPECT_EQ(PixelToLogical({10, 20}, 0.1), (Vertex{100, -200}));
  // 3 / 0.02 = 150, 7 / 0.03 = 233.3
  EXPECT_EQ(PixelToLogical({3, 7}, 0.03), (Vertex{100, -233}));
  EXPECT_EQ(PixelToLogical({13, 0}, 0.1, true, 254), (Vertex{254, 0}));
  // The scroll position moves pixels, never logical coordinates.
  EXPECT_EQ(LogicalToPixel({100, -200}, 0.1), (PixelPoint{10, 20}));
  EXPECT_EQ(LogicalToPixel({100, -200}, 0.1, 4, 15), (PixelPoint{6, 5}));
  for (double z : {0.01, 0.1, 0.37, 1.0}) {
    const Vertex v{1234, -5678};
    const PixelPoint p = LogicalToPixel(v, z);
    const Vertex back = PixelToLogical(p, z);
    EXPECT_LE(std::abs(back.x - v.x), 1 / z) << z;
    EXPECT_LE(std::abs(back.y - v.y), 1 / z) << z;
  }
}

TEST(ViewTransform, SnapToGridFollowsTheExamples) {
  struct Case {
    double grid;
    int in;
    int out;
  };
  const Case cases[] = {
      {254, 127, 0},     {254, 381, 508},   {254, -127, 0}, {254, -381, -508}, {254, 200, 254},
      {64, 100, 127},    {64, 150, 127},    {64, 160, 190}, {64, -160, -190},  {10, 32, 64},
      {100.4, 149, 100}, {100.6, 150, 101},  // the step itself is rounded to whole units first
  };
  for (const Case& c : cases) {
    const Vertex snapped = SnapToGrid({static_cast<std::int16_t>(c.in), 0}, c.grid);
    EXPECT_EQ(snapped.x, c.out) << "grid " << c.grid << " x " << c.in;
    const Vertex snappedY = SnapToGrid({0, static_cast<std::int16_t>(c.in)}, c.grid);
    EXPECT_EQ(snappedY.y, c.out) << "grid " << c.grid << " y " << c.in;
  }
}

// Beyond a large board the pointer's position leaves the 16-bit range: it must stay on its side
// of the board rather than wrap round to the other.
TEST(ViewTransform, PositionsBeyondTheRangeStayOnTheirSide) {
  // 300 x 300 mm at zoom 3: pixel 1000 is -33333 units down.
  EXPECT_EQ(PixelToLogical({0, 1000}, 0.03), (Vertex{0, -32768}));
  EXPECT_EQ(PixelToLogical({1000, -1000}, 0.03), (Vertex{32767, 32767}));
  EXPECT_EQ(PixelToLogical({5000000, 2000000000}, 0.01), (Vertex{32767, -32768}));
  // Snapping keeps to the grid point inside the range.
  EXPECT_EQ(PixelToLogical({0, 1000}, 0.03, true, 2540), (Vertex{0, -30480}));
  EXPECT_EQ(PixelToLogical({1000, 1000}, 0.03, true, 254), (Vertex{32766, -32766}));
  EXPECT_EQ(SnapToGrid({32767, -32768}, 64), (Vertex{32766, -32766}));
}

TEST(ViewTransform, SurfaceIsBoardPlusOnePixel) {
  EXPECT_EQ(SurfaceSizeFor(0.1, 16000, 10000), (SurfaceSize{1601, 1001}));
  EXPECT_EQ(SurfaceSizeFor(1.0, 16000, 10000), (SurfaceSize{16001, 10001}));
  EXPECT_EQ(ZoomCaption(0.1), "   10 %");
  EXPECT_EQ(ZoomCaption(1.0), "  100 %");
}

TEST(ViewTransform, ZoomChangeKeepsTheMiddleOfTheView) {
  // 160 x 100 mm board, client 800 x 600, scrolled to the middle region at zoom 0.2.
  const ScrollState before{1000, 400, 800, 600};
  const int cx = Round((400 + 1000) / 0.2), cy = Round((300 + 400) / 0.2);
  const ZoomChange c = ZoomFactorChange(before, 0.2, 40, 16000, 10000);
  EXPECT_DOUBLE_EQ(c.zoom, 0.4);
  EXPECT_EQ(c.surface, (SurfaceSize{6401, 4001}));
  EXPECT_EQ(c.increment, 80);
  // The board point that was in the middle is in the middle again.
  EXPECT_EQ(Round((400 + c.hpos) / c.zoom), cx);
  EXPECT_EQ(Round((300 + c.vpos) / c.zoom), cy);

  // Near the top-left edge the container's range wins: the positions stay at 0.
  const ZoomChange edge = ZoomFactorChange({0, 0, 800, 600}, 0.4, 20, 16000, 10000);
  EXPECT_EQ(edge.hpos, 0);
  EXPECT_EQ(edge.vpos, 0);
  // Zooming out until the board fits clamps to the range 0..0.
  const ZoomChange out = ZoomFactorChange(before, 0.2, 2, 16000, 10000);
  EXPECT_EQ(out.hpos, 0);
  EXPECT_EQ(out.vpos, 0);
}

TEST(ViewTransform, CentreViewAndFits) {
  // 1000 px wide client at z = 0.1: the middle 500 px are 5000 units.
  EXPECT_EQ(CentreView(8000, 5000, 0.1, 1000, 600), (PixelPoint{300, 200}));
  EXPECT_EQ(ClampScroll(-20, 1601, 1000), 0);
  EXPECT_EQ(ClampScroll(900, 1601, 1000), 601);
  EXPECT_EQ(ClampScroll(50, 500, 1000), 0);
  EXPECT_EQ(ZoomToRectPosition(800, 600, 1000, 1000), 60);
  EXPECT_EQ(ZoomToRectPosition(800, 600, -4000, 500), 20);
  EXPECT_EQ(ZoomToRectPosition(800, 600, 10, 10), 100);
  EXPECT_EQ(ZoomToRectPosition(800, 600, 30000, 30000), 2);
  EXPECT_EQ(ZoomToRectPosition(80, 60, 30000, 30000), 1);
  EXPECT_EQ(ZoomToFitPosition(800, 600, 16000, 10000), 5);
}

TEST(ViewTransform, AutoScrollStepsInOrderAndClamps) {
  const SurfaceSize surface{1601, 1001};
  ScrollState s{100, 0, 800, 600};
  // Right of the visible part and above it: only the horizontal step, vpos is already 0.
  AutoScrollPlan plan = AutoScroll(950, -5, s, 20, surface);
  ASSERT_EQ(plan.count, 1);
  EXPECT_TRUE(plan.steps[0].horizontal);
  EXPECT_EQ(plan.steps[0].delta, 20);
  EXPECT_EQ(s.hpos, 120);

  // Left and below: left step, then down step.
  plan = AutoScroll(50, 700, s, 20, surface);
  ASSERT_EQ(plan.count, 2);
  EXPECT_EQ(plan.steps[0].delta, -20);
  EXPECT_FALSE(plan.steps[1].horizontal);
  EXPECT_EQ(s.hpos, 100);
  EXPECT_EQ(s.vpos, 20);

  // At the far edge the step is still taken (feedback erased, ruler repainted), the position
  // stays.
  ScrollState edge{801, 0, 800, 600};
  plan = AutoScroll(1700, 10, edge, 20, surface);
  EXPECT_EQ(plan.count, 1);
  EXPECT_EQ(edge.hpos, 801);

  ScrollState inside{100, 100, 800, 600};
  EXPECT_EQ(AutoScroll(400, 300, inside, 20, surface).count, 0);
}

TEST(ViewTransform, InvalidationRectGrowsTheBoxInPixels) {
  Element pad = NewPad({1000, -1000}, 100, 30, 1, 1);
  EXPECT_EQ(InvalidationRect(pad, 0.1), (PixelRect{90 - 5, 90 - 5, 110 + 5, 110 + 5}));
  EXPECT_EQ(InvalidationRect(pad, 0.1, 50, 60), (PixelRect{35, 25, 65, 55}));
  Element area = NewArea(200, 1);
  AppendVertex(area, {0, 0});
  AppendVertex(area, {1000, -500});
  // Box grown by a = 100: (-100, 100)..(1100, -600); margin Round(200 * 0.1) + 2 = 22.
  EXPECT_EQ(InvalidationRect(area, 0.1), (PixelRect{-10 - 22, -10 - 22, 110 + 22, 60 + 22}));
  Element foreign;
  foreign.kind = 9;
  EXPECT_EQ(InvalidationRect(foreign, 0.1), PixelRect{});
}

TEST(ViewTransform, LogicalClipCoversThePixels) {
  const Rect clip = LogicalClipOf({10, 20, 30, 40}, 0.1);
  EXPECT_LE(clip.left, 100);
  EXPECT_GE(clip.right, 300);
  EXPECT_LE(clip.top, -400);
  EXPECT_GE(clip.bottom, -200);
  EXPECT_LT(clip.right - clip.left, 210);
}

}  // namespace
}  // namespace kuprova
