/*
 * Drives a TMySpinEdit inside a shown, active window, next to a second line edit that exists only
 * to take the focus away from it. Two spies count the Beeped and OnAktualisieren signals, so each
 * test can check exactly when a beep or a value update happens. Grid and Width set the bounds and
 * decimal places before a test types, steps or leaves the field. Both spies connect to edit, which
 * is why they are declared after it: members are built in declaration order.
 */
#include "ui/controls/my_spin.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

namespace kuprova::ui {
namespace {

struct SpinFixture : testing::Test {
  QWidget window;
  // Both widgets are children of window, so Qt deletes them along with it.
  TMySpinEdit* edit = new TMySpinEdit(&window);
  QLineEdit* other = new QLineEdit(&window);
  QSignalSpy beeps{edit, &TMySpinEdit::Beeped};
  QSignalSpy updates{edit, &TMySpinEdit::OnAktualisieren};

  void SetUp() override {
    other->move(0, 40);
    window.show();
    // Focus events reach only widgets of the active window.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  void Grid() {  // like SE_Raster
    edit->SetMinValue(0.64f);
    edit->SetMaxValue(99.99f);
    edit->SetNachkommaStellen(2);
  }
  void Width() {  // like SE_Breite
    edit->SetMinValue(0.0f);
    edit->SetMaxValue(99.9f);
    edit->SetNachkommaStellen(1);
  }
};

// The fixture sets no bounds here, so this tests the defaults.
TEST_F(SpinFixture, StartsAtZeroAndReadsCommasAsStops) {
  EXPECT_EQ(edit->text(), "0");
  // A comma is read as the decimal point, and the text is rewritten with a full stop: "1,5"
  // becomes the value 1.5 and the text "1.5".
  edit->setText("1,5");
  EXPECT_FLOAT_EQ(edit->Value(), 1.5f);
  EXPECT_EQ(edit->text(), "1.5");
  edit->setText("");
  EXPECT_FLOAT_EQ(edit->Value(), 0.0f);
  // Text that does not parse reads as 0, the same as empty text.
  edit->setText("2x");
  EXPECT_FLOAT_EQ(edit->Value(), 0.0f);
}

TEST_F(SpinFixture, LeavingRewritesOutOfRangeValuesWithoutUpdate) {
  Grid();
  edit->setFocus();
  edit->setText("0.5");
  other->setFocus();
  // 0.5 is below the minimum 0.64, so leaving the field replaces it with the minimum. Either way,
  // leaving emits no update.
  EXPECT_EQ(edit->text(), "0.64");
  edit->setFocus();
  edit->setText("1.5");  // in range: left exactly as typed
  other->setFocus();
  EXPECT_EQ(edit->text(), "1.5");
  EXPECT_EQ(updates.count(), 0);
}

TEST_F(SpinFixture, EnterClampsFiresUpdateAndBeeps) {
  Grid();
  edit->setFocus();
  edit->setText("120");
  QTest::keyClick(edit, Qt::Key_Return);
  // 120 is above 99.99 and is clamped to the maximum, shown with the two decimals Grid sets.
  EXPECT_EQ(edit->text(), "99.99");
  EXPECT_EQ(updates.count(), 1);
  EXPECT_EQ(beeps.count(), 1);
  QTest::keyClick(edit, Qt::Key_Enter);  // in range: text kept, still an update and a beep
  EXPECT_EQ(edit->text(), "99.99");
  EXPECT_EQ(updates.count(), 2);
  EXPECT_EQ(beeps.count(), 2);
}

TEST_F(SpinFixture, StepsBySpinKeysAndButtons) {
  Width();
  edit->setText("0.3");
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_Up);
  // With one decimal the step is 0.1: Up takes 0.3 to 0.4, and two Down clicks take it to 0.2.
  // That is one update per step, three in all.
  EXPECT_EQ(edit->text(), "0.4");
  QTest::mouseClick(edit->Button()->DownButton(), Qt::LeftButton);
  QTest::mouseClick(edit->Button()->DownButton(), Qt::LeftButton);
  EXPECT_EQ(edit->text(), "0.2");
  EXPECT_EQ(updates.count(), 3);
  edit->setText("99.9");
  QTest::keyClick(edit, Qt::Key_Up);
  // Already at the maximum, a further step leaves the value where it is.
  EXPECT_EQ(edit->text(), "99.9");
  edit->setText("");  // empty reads 0; the step writes the increment
  QTest::keyClick(edit, Qt::Key_Up);
  EXPECT_EQ(edit->text(), "0.1");
}

// No bounds are set, so min and max both keep their default, which is equal, and neither value is
// clamped.
TEST_F(SpinFixture, NoBoundsWhenMinEqualsMax) {
  edit->SetNachkommaStellen(0);
  edit->setText("-3");
  QTest::keyClick(edit, Qt::Key_Down);  // 0 increments by 0.1, rounded to no decimals
  EXPECT_EQ(edit->text(), "-3");
  edit->SetValue(12345.0f);
  EXPECT_EQ(edit->text(), "12345");
}

TEST_F(SpinFixture, ReadOnlyBeepsOnStepsAndStays) {
  Width();
  edit->setText("1.0");
  edit->setReadOnly(true);
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_Up);
  QTest::mouseClick(edit->Button()->UpButton(), Qt::LeftButton);
  EXPECT_EQ(edit->text(), "1.0");
  EXPECT_EQ(beeps.count(), 2);
  EXPECT_EQ(updates.count(), 0);
}

TEST_F(SpinFixture, CharacterFilter) {
  edit->setText("");
  edit->setFocus();
  // A typed comma is refused, even though setText accepts one. The letter, comma and blank each
  // beep once, three beeps in all.
  QTest::keyClicks(edit, "1a,2.+-5 ");
  EXPECT_EQ(edit->text(), "12.+-5");
  EXPECT_EQ(beeps.count(), 3);  // a, comma, blank
  QTest::keyClick(edit, Qt::Key_Backspace);
  EXPECT_EQ(edit->text(), "12.+-");
  // With the editor disabled, both the typed 7 and the Backspace are refused and beep, bringing
  // the count to 5.
  edit->SetEditorEnabled(false);
  QTest::keyClicks(edit, "7");
  QTest::keyClick(edit, Qt::Key_Backspace);
  EXPECT_EQ(edit->text(), "12.+-");
  EXPECT_EQ(beeps.count(), 5);
}

TEST_F(SpinFixture, PasteIgnoredWhenTheEditorIsDisabled) {
  QGuiApplication::clipboard()->setText("42");
  edit->setText("");
  edit->setFocus();
  // Paste goes through the clipboard as a key sequence. Disabling the editor blocks it just as it
  // blocks typing.
  edit->SetEditorEnabled(false);
  QTest::keySequence(edit, QKeySequence::Paste);
  EXPECT_EQ(edit->text(), "");
  edit->SetEditorEnabled(true);
  QTest::keySequence(edit, QKeySequence::Paste);
  EXPECT_EQ(edit->text(), "42");
}

TEST_F(SpinFixture, HeldButtonRepeatsAfter400ThenEvery100Ms) {
  Width();
  edit->setText("0.0");
  TTimerSpeedButton* up = edit->Button()->UpButton();
  QTest::mousePress(up, Qt::LeftButton);
  // 350 ms is still before the first repeat at 400 ms.
  QTest::qWait(350);
  EXPECT_EQ(updates.count(), 0);  // nothing before the first repeat
  QTest::qWait(400);              // at 750 ms: repeats at 400, 500, 600, 700
  QTest::mouseRelease(up, Qt::LeftButton);
  const int n = updates.count();
  EXPECT_GE(n, 4);
  EXPECT_LE(n, 6);                // the release click, and slack for a busy machine
  EXPECT_TRUE(edit->hasFocus());  // pressing the button moved the focus into the field
}

TEST_F(SpinFixture, MinimumHeightAndButtonAtTheRightEdge) {
  // A height of 1 is raised to at least MinimumEditHeight.
  edit->resize(60, 1);
  EXPECT_GE(edit->height(), edit->MinimumEditHeight());
  edit->resize(60, 30);
  // The button is 15 px wide at the right edge (60 - 15 = 45). The down half starts at row 14, one
  // row inside the up half's 15, and is 16 px high so it reaches the bottom at 30.
  EXPECT_EQ(edit->Button()->geometry(), QRect(45, 0, 15, 30));
  EXPECT_EQ(edit->Button()->UpButton()->geometry(), QRect(0, 0, 15, 15));
  EXPECT_EQ(edit->Button()->DownButton()->geometry(), QRect(0, 14, 15, 16));
}

}  // namespace
}  // namespace kuprova::ui
