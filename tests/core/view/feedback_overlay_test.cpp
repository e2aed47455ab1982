#include "core/view/feedback_overlay.h"

#include <gtest/gtest.h>

#include "core/view/recording_canvas.h"

namespace kuprova {
namespace {

void Line(FeedbackOverlay& o, int x) {
  o.BeginFigure();
  o.SetPenMix(PenMix::kNotXor);
  o.MoveTo(x, 0);
  o.LineTo(x, 100);
  o.EndFigure();
}

TEST(FeedbackOverlay, DrawingAFigureAgainTakesItAway) {
  FeedbackOverlay o;
  Line(o, 10);
  Line(o, 20);
  o.BeginFigure();
  const CanvasPoint tri[] = {{0, 0}, {5, 0}, {0, 5}};
  o.Polygon(tri);
  o.TextOut(1, 2, "R1");
  o.EndFigure();
  EXPECT_EQ(o.FigureCount(), 3u);
  Line(o, 10);  // erases the first line, whatever was drawn after it
  EXPECT_EQ(o.FigureCount(), 2u);

  RecordingCanvas screen;
  o.Replay(screen);
  RecordingCanvas want;
  want.SetPenMix(PenMix::kNotXor);
  want.MoveTo(20, 0);
  want.LineTo(20, 100);
  want.Polygon(tri);
  want.TextOut(1, 2, "R1");
  EXPECT_EQ(screen.calls, want.calls);
}

}  // namespace
}  // namespace kuprova
