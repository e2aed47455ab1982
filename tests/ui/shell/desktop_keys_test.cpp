// The keys of every desktop editor: Escape, the whole board, zoom keys, the file and help keys.
#include <QMenu>

#include "core/view/zoom.h"
#include "tests/ui/shell/window_fixture.h"
#include "ui/shell/help_window.h"
#include "ui/shell/mouse_host.h"

namespace kuprova::ui {
namespace {

// Helpers for these tests that work on the drawing area `PaintBox1` and read the pointer
// interaction's state.
struct Keys : WindowFixture {
  // Moves the pointer to the spot first, so the widget gets a move event at that position before
  // the press and release.
  void Click(QPoint p, Qt::MouseButton b = Qt::LeftButton) {
    QTest::mouseMove(form->PaintBox1, p);
    QTest::mouseClick(form->PaintBox1, b, {}, p);
  }
  // Builds the move event by hand, with the left button in its held buttons and `NoButton` as the
  // event's own button, so it arrives as the move of a drag still in progress between `mousePress`
  // and `mouseRelease`.
  void HeldMove(QPoint to) {
    QMouseEvent move(QEvent::MouseMove, QPointF(to), form->PaintBox1->mapToGlobal(QPointF(to)),
                     Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(form->PaintBox1, &move);
  }
  void Escape() { QTest::keyClick(form->PaintBox1, Qt::Key_Escape); }
  // The interaction holds the feedback flags (rubber band, move outline, zoom rectangle) and the
  // overlay figures that the checks read.
  const Interaction& In() { return form->mouse().interaction(); }
};

// At the start zoom pixel (x, y) is logical (10x, -10y), snapped to the 254 grid: (25, 25) gives
// (250, -250) and then (254, -254); (76, 25) gives (762, -254).
TEST_F(Keys, EscapeEndsATrackAsTheRightButtonDoes) {
  form->doc().elements = {SelectedPad(2540, -2540, 1)};  // something to lose
  form->toolButtons[static_cast<int>(Tool::kTrack)]->click();
  Click({25, 25});
  Click({76, 25});
  QTest::mouseMove(form->PaintBox1, {127, 76});
  // Checking that the rubber band is shown proves that Escape ends a live figure rather than
  // acting on an idle tool.
  ASSERT_TRUE(In().feedback().trackRubberBand);
  Escape();
  ASSERT_EQ(form->doc().elements.size(), 2u);
  EXPECT_EQ(form->doc().elements[1].vertices, (std::vector<Vertex>{{254, -254}, {762, -254}}));
  // Ending the track also clears the gesture and the overlay and frees the pointer.
  EXPECT_FALSE(form->state().gesture);
  EXPECT_EQ(In().overlay().FigureCount(), 0u);
  EXPECT_FALSE(form->mouse().cursorConfined());
  EXPECT_EQ(form->state().tool, Tool::kTrack);  // the tool stays
  // With no figure, Escape does nothing (a right press would leave the tool).
  Escape();
  EXPECT_EQ(form->state().tool, Tool::kTrack);
  EXPECT_EQ(form->doc().elements.size(), 2u);
  // A track of one vertex goes, as with the right button.
  Click({127, 127});
  Escape();
  EXPECT_EQ(form->doc().elements.size(), 2u);
}

// The second pad is unselected, so the press at (254, 254) on the first pad starts a move of that
// pad alone.
TEST_F(Keys, EscapeDuringAMoveDropsItAndTheReleaseMovesNothing) {
  form->doc().elements = {SelectedPad(2540, -2540, 1), SelectedPad(5080, -5080, 1)};
  form->doc().elements[1].selected = 0;
  QTest::mousePress(form->PaintBox1, Qt::LeftButton, {}, {254, 254});
  HeldMove({508, 254});
  ASSERT_TRUE(In().feedback().moveOutline);
  Escape();
  EXPECT_FALSE(In().feedback().moveOutline);
  // The move and release after Escape must leave the pad at (2540, -2540).
  HeldMove({762, 254});
  QTest::mouseRelease(form->PaintBox1, Qt::LeftButton, {}, {762, 254});
  EXPECT_EQ(form->doc().elements[0].x1, 2540);
  EXPECT_EQ(form->doc().elements[0].y1, -2540);
  // The next drag works as ever.
  QTest::mousePress(form->PaintBox1, Qt::LeftButton, {}, {254, 254});
  HeldMove({508, 254});
  QTest::mouseRelease(form->PaintBox1, Qt::LeftButton, {}, {508, 254});
  EXPECT_EQ(form->doc().elements[0].x1, 5080);
}

TEST_F(Keys, EscapeDropsTheZoomRectangleWithoutZooming) {
  form->toolButtons[static_cast<int>(Tool::kZoom)]->click();
  QTest::mousePress(form->PaintBox1, Qt::LeftButton, {}, {100, 100});
  HeldMove({300, 250});
  ASSERT_TRUE(In().feedback().rubberRect);
  Escape();
  QTest::mouseRelease(form->PaintBox1, Qt::LeftButton, {}, {300, 250});
  // Position 10 is the start zoom, so no zoom took place.
  EXPECT_EQ(form->zoomPosition(), 10);
  EXPECT_EQ(In().overlay().FigureCount(), 0u);
}

// `fit` is worked out for the default 16000 by 10000 board, the same fit that Ctrl+0 and Home must
// give.
TEST_F(Keys, WholeBoardAndZoomKeys) {
  const QSize client = Client();
  const int fit = ZoomToFitPosition(client.width(), client.height(), 16000, 10000);
  form->SetZoomPosition(60);
  form->ScrollBoxEx1->horizontalScrollBar()->setValue(2000);
  // Each key starts from zoom 60 scrolled to 2000, so reaching the fit and a scroll value of 0
  // shows the key did both.
  for (QKeySequence key : {QKeySequence(Qt::CTRL | Qt::Key_0), QKeySequence(Qt::Key_Home)}) {
    form->SetZoomPosition(60);
    form->ScrollBoxEx1->horizontalScrollBar()->setValue(2000);
    QTest::keySequence(form.get(), key);
    EXPECT_EQ(form->zoomPosition(), fit) << key.toString().toStdString();
    EXPECT_EQ(form->ScrollBoxEx1->horizontalScrollBar()->value(), 0);
  }
  // The zoom keys step through the wheel's positions: 10 → 12 → 15 and back to 12
  // (a quarter of 10 is 2.5, which rounds to 2).
  form->SetZoomPosition(10);
  QTest::keySequence(form.get(), QKeySequence(Qt::CTRL | Qt::Key_Plus));
  EXPECT_EQ(form->zoomPosition(), 12);
  // Ctrl+= also steps in, so the plus key works without Shift.
  QTest::keySequence(form.get(), QKeySequence(Qt::CTRL | Qt::Key_Equal));
  EXPECT_EQ(form->zoomPosition(), 15);
  QTest::keySequence(form.get(), QKeySequence(Qt::CTRL | Qt::Key_Minus));
  EXPECT_EQ(form->zoomPosition(), 12);
  // About the middle of the view.
  form->SetZoomPosition(40);
  QScrollBar* h = form->ScrollBoxEx1->horizontalScrollBar();
  h->setValue(1000);
  // The logical x at the middle of the view: (scroll value + half the client width) / zoom.
  const double middle = (h->value() + Client().width() / 2.0) / form->zoom();
  // One step from 40 adds a quarter, 10, which gives 50.
  form->ZoomStepClick(1);
  EXPECT_EQ(form->zoomPosition(), 50);
  // The tolerance is two pixels, expressed in logical units at the new zoom.
  EXPECT_NEAR((h->value() + Client().width() / 2.0) / form->zoom(), middle, 2.0 / form->zoom());
}

TEST_F(Keys, FileAndHelpCommandsHaveTheirKeysAndTheEditKeysStay) {
  struct Case {
    const char* item;
    QKeySequence key;
  };
  // Item object names, each paired with the shortcut its menu item must carry.
  const Case cases[] = {
      {"Neu1", QKeySequence(Qt::CTRL | Qt::Key_N)},
      {"ffnen1", QKeySequence(Qt::CTRL | Qt::Key_O)},
      {"Speichern1", QKeySequence(Qt::CTRL | Qt::Key_S)},
      {"Speichernals1", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
      {"Drucken1", QKeySequence(Qt::CTRL | Qt::Key_P)},
      {"Index1", QKeySequence(Qt::Key_F1)},
      {"amRasterausrichten1", QKeySequence(Qt::CTRL | Qt::Key_A)},
  };
  for (const Case& c : cases) EXPECT_EQ(form->item(c.item)->shortcut(), c.key) << c.item;
  // Ctrl+O runs the open command: a cancelled dialog changes nothing.
  form->doc().elements = {SelectedPad(100, -100, 1)};
  // No open name is queued, so the prompter returns an empty name, as a cancelled dialog would;
  // the pad stays and no message box is raised.
  QTest::keySequence(form.get(), QKeySequence(Qt::CTRL | Qt::Key_O));
  EXPECT_EQ(form->doc().elements.size(), 1u);
  EXPECT_TRUE(prompter->asked.empty());
  // F1 must create the help window and show it.
  QTest::keyClick(form.get(), Qt::Key_F1);
  ASSERT_NE(form->HelpWindow(), nullptr);
  EXPECT_TRUE(form->HelpWindow()->isVisible());
}

}  // namespace
}  // namespace kuprova::ui
