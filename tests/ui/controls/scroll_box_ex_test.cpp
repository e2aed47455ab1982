/*
 * Exercises TScrollBoxEx with a 2000 by 2000 widget inside a 300 by 200 box, recording each
 * OnScroll emission as a code and a horizontal flag. DragThumb presses the horizontal thumb, moves
 * it in steps of 10 pixels and releases it. CountCode counts the recorded pairs for a given code
 * and direction. The tests check three things: when the content moves during and after a drag,
 * that a line step is reported after the bar has moved, and that arrow keys reach OnKeyDown only
 * when OnWantSpecialKey accepts them.
 */
#include "ui/controls/scroll_box_ex.h"

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

namespace kuprova::ui {
namespace {

struct ScrollBoxFixture : testing::Test {
  TScrollBoxEx box;
  QWidget* content = new QWidget;
  // The spy is built with the fixture, before SetUp shows the box, so every emission of a test is
  // recorded; each entry holds the code at index 0 and the horizontal flag at index 1, as
  // CountCode reads them.
  QSignalSpy scrolls{&box, &TScrollBoxEx::OnScroll};

  void SetUp() override {
    // Content far larger than the viewport gives the horizontal bar enough range for the thumb to
    // travel 40 pixels.
    content->resize(2000, 2000);
    box.setWidget(content);
    box.resize(300, 200);
    box.show();
    // Only an exposed window has real scroll bar geometry, and DragThumb's thumb rectangle depends
    // on it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  }
  // Drags the horizontal thumb 40 pixels to the right in 4 moves, then releases it.
  void DragThumb() {
    QScrollBar* bar = box.horizontalScrollBar();
    // The option is filled from the bar's current range and position, so the style returns the
    // thumb where it is drawn now.
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.orientation = Qt::Horizontal;
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.pageStep = bar->pageStep();
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    const QRect thumb =
        bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, bar);
    const QPoint start = thumb.center();
    QTest::mousePress(bar, Qt::LeftButton, {}, start);
    for (int i = 1; i <= 4; ++i) QTest::mouseMove(bar, start + QPoint(10 * i, 0));
    // Read before the release: with smooth scrolling the value has already moved; without it, it
    // is still 0.
    positionBeforeRelease = bar->value();
    QTest::mouseRelease(bar, Qt::LeftButton, {}, start + QPoint(40, 0));
  }
  int CountCode(quint16 code, bool horz) {
    int n = 0;
    for (const auto& args : scrolls)
      if (args[0].value<quint16>() == code && args[1].toBool() == horz) ++n;
    return n;
  }
  int positionBeforeRelease = -1;
};

TEST_F(ScrollBoxFixture, SmoothThumbDragFollowsAndReportsEveryMove) {
  DragThumb();
  EXPECT_GT(positionBeforeRelease, 0);
  EXPECT_GE(CountCode(kScrollThumbTrack, true), 4);
  EXPECT_EQ(CountCode(kScrollEndScroll, true), 1);
  // The content's x is the negative of the bar value, so the widget followed the bar to where the
  // drag ended.
  EXPECT_EQ(content->x(), -box.horizontalScrollBar()->value());
}

TEST_F(ScrollBoxFixture, WithoutSmoothScrollingTheContentMovesOnRelease) {
  box.SetSmoothScrolling(false);
  DragThumb();
  EXPECT_EQ(positionBeforeRelease, 0);
  EXPECT_GE(CountCode(kScrollThumbTrack, true), 4);
  EXPECT_GT(box.horizontalScrollBar()->value(), 0);
}

TEST_F(ScrollBoxFixture, LineStepIsReportedAfterTheMove) {
  int seen = -1;
  QObject::connect(&box, &TScrollBoxEx::OnScroll, [&](quint16 code, bool horz) {
    // The value is read inside the handler, so seeing 20 (0 plus the single step of 20) shows the
    // signal comes after the move.
    if (code == kScrollLineDown && !horz) seen = box.verticalScrollBar()->value();
  });
  box.verticalScrollBar()->setSingleStep(20);
  box.verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  QCoreApplication::processEvents();
  EXPECT_EQ(seen, 20);
}

TEST_F(ScrollBoxFixture, SpecialKeysOnlyWhenTheOwnerWantsThem) {
  int keys = 0;
  QObject::connect(&box, &TScrollBoxEx::OnKeyDown, [&keys](QKeyEvent*) { ++keys; });
  box.setFocus();
  QTest::keyClick(&box, Qt::Key_Down);
  EXPECT_EQ(keys, 0);
  EXPECT_EQ(box.verticalScrollBar()->value(), 0);
  // Only Down is wanted, so of the two presses that follow, just one reaches OnKeyDown.
  box.OnWantSpecialKey = [](int key) { return key == Qt::Key_Down; };
  QTest::keyClick(&box, Qt::Key_Down);
  QTest::keyClick(&box, Qt::Key_Up);
  EXPECT_EQ(keys, 1);
}

}  // namespace
}  // namespace kuprova::ui
