/*
 * Tests that FeedbackOverlay keeps at most one figure per slot. A figure ended with shown true is
 * stored under its slot. Ending any figure in that slot with shown false removes it, whatever it
 * contained. Replay then emits the calls of the figures still stored.
 */
#include "core/view/feedback_overlay.h"

#include <gtest/gtest.h>

#include "core/view/recording_canvas.h"

namespace kuprova {
namespace {

void Line(FeedbackOverlay& o, int slot, int x, bool shown) {
  o.BeginFigure();
  o.SetPenMix(PenMix::kNotXor);
  o.MoveTo(x, 0);
  o.LineTo(x, 100);
  o.EndFigure(slot, shown);
}

TEST(FeedbackOverlay, EachSlotShowsItsLastDrawingWhileShown) {
  FeedbackOverlay o;
  Line(o, 0, 10, true);
  Line(o, 1, 20, true);
  o.BeginFigure();
  const CanvasPoint tri[] = {{0, 0}, {5, 0}, {0, 5}};
  o.Polygon(tri);
  o.TextOut(1, 2, "R1");
  o.EndFigure(2, true);
  EXPECT_EQ(o.FigureCount(), 3u);
  // Erased with another pen than it was drawn with (the width changed meanwhile): still gone.
  Line(o, 0, 99, false);
  EXPECT_EQ(o.FigureCount(), 2u);

  RecordingCanvas screen;
  // Slot 0 is gone, so the replay holds only slot 1's line, then slot 2's polygon and text.
  o.Replay(screen);
  RecordingCanvas want;
  want.SetPenMix(PenMix::kNotXor);
  want.MoveTo(20, 0);
  want.LineTo(20, 100);
  want.Polygon(tri);
  want.TextOut(1, 2, "R1");
  EXPECT_EQ(screen.calls, want.calls);
  o.Clear();
  EXPECT_EQ(o.FigureCount(), 0u);
}

}  // namespace
}  // namespace kuprova
