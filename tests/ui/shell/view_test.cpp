#include <QStatusTipEvent>
#include <QStyle>
#include <QToolButton>
#include <QWheelEvent>

#include "core/view/feedback.h"
#include "core/view/feedback_overlay.h"
#include "core/view/renderer.h"
#include "core/view/view_transform.h"
#include "tests/ui/shell/window_fixture.h"
#include "ui/shell/mouse_host.h"

namespace kuprova::ui {
namespace {

using View = WindowFixture;

TEST_F(View, ZoomPositionSizesTheSurfaceAndClamps) {
  const struct {
    int set, position;
    QSize size;
    const char* caption;
  } cases[] = {
      {20, 20, {3201, 2001}, "   20 %"},
      {100, 100, {16001, 10001}, "  100 %"},
      {150, 100, {16001, 10001}, "  100 %"},
      {0, 1, {161, 101}, "    1 %"},
  };
  for (const auto& c : cases) {
    form->SetZoomPosition(c.set);
    EXPECT_EQ(form->zoomPosition(), c.position);
    EXPECT_EQ(form->PaintBox1->size(), c.size);
    EXPECT_EQ(form->ScaleAnzeige->text(), c.caption);
    EXPECT_EQ(form->ScrollBoxEx1->horizontalScrollBar()->singleStep(), Round(c.position * 2.0));
  }
}

TEST_F(View, ZoomKeepsTheMiddleOfTheVisibleArea) {
  form->SetZoomPosition(40);
  QScrollBar* h = form->ScrollBoxEx1->horizontalScrollBar();
  QScrollBar* v = form->ScrollBoxEx1->verticalScrollBar();
  h->setValue(2000);
  v->setValue(1500);
  const QSize c = Client();
  const double bx = (c.width() / 2 + h->value()) / 0.4;
  const double by = (c.height() / 2 + v->value()) / 0.4;
  form->SetZoomPosition(60);
  EXPECT_NEAR((c.width() / 2 + h->value()) / 0.6, bx, 2.0);
  EXPECT_NEAR((c.height() / 2 + v->value()) / 0.6, by, 2.0);
}

TEST_F(View, WheelZoomsAboutThePointer) {
  form->SetZoomPosition(20);
  QScrollBar* h = form->ScrollBoxEx1->horizontalScrollBar();
  h->setValue(300);
  const QPointF at(700, 400);  // a pixel of the surface
  const double boardX = at.x() / form->zoom();
  const QPoint inView = form->PaintBox1->mapTo(form->ScrollBoxEx1->viewport(), at.toPoint());
  QWheelEvent up(at, form->PaintBox1->mapToGlobal(at), {}, {0, 120}, Qt::NoButton, {},
                 Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(form->PaintBox1, &up);
  EXPECT_EQ(form->zoomPosition(), 25);
  EXPECT_NEAR(boardX * form->zoom() - h->value(), inView.x(), 1.0);
}

TEST_F(View, MiddleButtonDragsTheView) {
  form->SetZoomPosition(50);
  QScrollBar* h = form->ScrollBoxEx1->horizontalScrollBar();
  QScrollBar* v = form->ScrollBoxEx1->verticalScrollBar();
  h->setValue(1000);
  v->setValue(1000);
  // Synthesised with global positions, since the surface moves under the pointer while dragging.
  auto send = [&](QEvent::Type t, QPoint global, Qt::MouseButton b, Qt::MouseButtons held) {
    const QPointF local = form->PaintBox1->mapFromGlobal(QPointF(global));
    QMouseEvent e(t, local, QPointF(global), b, held, {});
    QCoreApplication::sendEvent(form->PaintBox1, &e);
  };
  const QPoint start = form->PaintBox1->mapToGlobal(QPoint(1200, 1200));
  send(QEvent::MouseButtonPress, start, Qt::MiddleButton, Qt::MiddleButton);
  send(QEvent::MouseMove, start + QPoint(-100, 50), Qt::NoButton, Qt::MiddleButton);
  send(QEvent::MouseButtonRelease, start + QPoint(-100, 50), Qt::MiddleButton, {});
  EXPECT_EQ(h->value(), 1100);
  EXPECT_EQ(v->value(), 950);
}

TEST_F(View, RulerUnitToggles) {
  form->SB_Einheit->click();
  EXPECT_TRUE(form->rulerInches());
  EXPECT_EQ(form->SB_Einheit->text(), "Z");
  form->Optionen1Click();
  EXPECT_TRUE(form->item("E_Zoll")->isChecked());
  form->SB_Einheit->click();
  EXPECT_EQ(form->SB_Einheit->text(), "M");
  form->item("E_Zoll")->trigger();
  EXPECT_EQ(form->SB_Einheit->text(), "Z");
  form->item("E_MM")->trigger();
  EXPECT_FALSE(form->rulerInches());
}

TEST_F(View, MarkersFollowThePointer) {
  QTest::mouseMove(form->PaintBox1, QPoint(250, 130));
  QWidget* hm = form->HScalePaintBox->Marker();
  QWidget* vm = form->VScalePaintbox->Marker();
  EXPECT_TRUE(hm->isVisible());
  // The markers stand at the snapped position: (2500, -1300) snaps to (2540, -1270) on the
  // 2.54 mm grid. The horizontal ruler begins above the vertical one, 24 pixels left of the
  // drawing area.
  EXPECT_EQ(hm->x(), 254 + 24);
  EXPECT_EQ(vm->y(), 127);
  EXPECT_EQ(form->Statuszeile->text(),
            "Выделение,Перемещение,Копирование,Вырезка,Вставка,Удаление объектов");
  form->toolButtons[3]->click();
  QTest::mouseMove(form->PaintBox1, QPoint(260, 130));
  EXPECT_EQ(form->Statuszeile->text(),
            "Правая  = Лупа - , Левая = Лупа + .Удержание = Выделен.Области");
  // Moving from the board onto the margin or a scroll bar stays inside the scroll box: the
  // figures and markers stay; leaving the scroll box takes them away.
  form->toolButtons[static_cast<int>(Tool::kPad)]->click();
  QTest::mouseMove(form->PaintBox1, QPoint(250, 130));
  ASSERT_TRUE(form->mouse().interaction().feedback().padOutline);
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(form->PaintBox1, &leave);
  EXPECT_TRUE(form->mouse().interaction().feedback().padOutline);
  EXPECT_TRUE(hm->isVisible());
  QCoreApplication::sendEvent(form->ScrollBoxEx1, &leave);
  EXPECT_FALSE(form->mouse().interaction().feedback().padOutline);
  EXPECT_FALSE(hm->isVisible());
  EXPECT_FALSE(vm->isVisible());
}

// Tooltips wait three seconds; the status line shows the hint of a floating panel's control too.
TEST_F(View, HintsPauseAndReachTheStatusLineFromTheFloatingPanel) {
  EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 3000);
  form->findChild<QToolButton*>("SB_ToolWindow")->click();
  ASSERT_NE(form->ToolWindow(), nullptr);
  QWidget* button = form->toolButtons[static_cast<int>(Tool::kTrack)];
  ASSERT_EQ(button->window(), form->ToolWindow());
  QStatusTipEvent tip(button->statusTip());
  ASSERT_FALSE(tip.tip().isEmpty());
  QCoreApplication::sendEvent(button, &tip);
  EXPECT_EQ(form->Statuszeile->text(), button->statusTip());
}

TEST_F(View, RepaintsOnlyWhatAnElementCovers) {
  form->doc().elements = {NewPad({1000, -1000}, 100, 40, 1, 1)};
  form->PaintBox1->InvalidateAll();
  Grab();
  const long long full = form->PaintBox1->renderedPixels();
  ASSERT_GT(full, 0);
  form->PaintBox1->InvalidateElement(form->doc().elements[0]);
  form->PaintBox1->repaint();
  const long long part = form->PaintBox1->renderedPixels() - full;
  EXPECT_GT(part, 0);
  // A 2 mm pad at 10 pixels per mm, grown by 5 pixels on each side: about 30 x 30 pixels.
  EXPECT_LE(part, 40 * 40);
}

TEST_F(View, ScrollingRendersOnlyTheNewStrip) {
  form->SetZoomPosition(50);
  Grab();
  const long long before = form->PaintBox1->renderedPixels();
  form->ScrollBoxEx1->verticalScrollBar()->setValue(
      form->ScrollBoxEx1->verticalScrollBar()->value() + 20);
  Grab();
  const long long strip = form->PaintBox1->renderedPixels() - before;
  EXPECT_GT(strip, 0);
  EXPECT_LE(strip, 20LL * (Client().width() + 1));
}

TEST_F(View, PaintsTheBoardWithItsElements) {
  form->doc().elements = {NewPad({1000, -1000}, 100, 40, 1, 1)};
  form->PaintBox1->InvalidateAll();
  const QImage img = Grab();
  // At zoom 0.1 the board's yellow, the pad body (black, side 1 active) at 1000 + 70 units
  // and the white drill hole in its middle.
  EXPECT_EQ(img.pixelColor(40, 40), QColor(255, 255, 128));
  EXPECT_EQ(img.pixelColor(107, 100), QColor(0, 0, 0));
  EXPECT_EQ(img.pixelColor(100, 100), QColor(255, 255, 255));
}

TEST_F(View, FeedbackIsAnOverlayOverThePicture) {
  FeedbackOverlay overlay;
  FeedbackState flags;
  const auto dot = [&] {
    overlay.BeginFigure();
    DrawCursorDot(overlay, flags, kCopper1, 100, {1000, -1000});
    overlay.EndFigure(1, flags.cursorDot);
    form->FeedbackChanged();
  };
  int erased = 0;
  form->SetFeedbackOverlay(&overlay, [&] {
    overlay.Clear();
    ++erased;
  });
  const QColor board(255, 255, 128);
  const QColor inverted(0, 0, 127);  // not-xor with a black pen inverts the screen
  EXPECT_EQ(Grab().pixelColor(100, 100), board);
  dot();
  EXPECT_EQ(Grab().pixelColor(100, 100), inverted);
  // A repaint of the picture underneath shows the figure once, without traces.
  form->PaintBox1->InvalidateAll();
  EXPECT_EQ(Grab().pixelColor(100, 100), inverted);
  dot();  // the same figure again takes it away
  EXPECT_EQ(Grab().pixelColor(100, 100), board);
  dot();
  form->EraseFeedback();
  EXPECT_EQ(erased, 1);
  EXPECT_EQ(Grab().pixelColor(100, 100), board);
  form->SetFeedbackOverlay(nullptr, nullptr);
}

}  // namespace
}  // namespace kuprova::ui
