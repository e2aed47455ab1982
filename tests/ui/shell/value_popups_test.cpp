/*
 * Drives the real main window's value panels: typing into the spin edits, focus styling, the
 * right-click value menus and their lists kept in the settings file. The fixture deletes the
 * settings file before and after each test, so lists saved by one test never reach the next. Type,
 * Open, Item and Choose mimic the user: an edit's value is checked when focus leaves it, and a
 * menu has to be opened before its entries can be found and triggered. Values are in hundredths of
 * a millimetre, e.g. 12.34 mm is 1234.
 */
#include "ui/shell/value_popups.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QFrame>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "core/document/element_ops.h"
#include "ui/controls/my_spin.h"
#include "ui/shell/main_window.h"
#include "ui/shell/settings.h"

namespace kuprova::ui {
namespace {

struct PanelsFixture : testing::Test {
  std::unique_ptr<TForm1> form;

  void SetUp() override {
    QFile::remove(SettingsFilePath());
    Open();
  }
  void TearDown() override {
    form.reset();
    QFile::remove(SettingsFilePath());
  }
  // Waits for activation because Type relies on focus moving between edits, and focus only moves
  // in an active window.
  void Open() {
    form = std::make_unique<TForm1>();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  QFrame* Panel(const char* name) { return form->findChild<QFrame*>(name); }
  // Types into an edit as the user does, then leaves it for the track width edit (or the
  // grid edit when leaving that one).
  void Type(TMySpinEdit* edit, const QString& text) {
    edit->setFocus();
    // Selecting first makes the typed text replace the shown value instead of extending it.
    edit->selectAll();
    QTest::keyClicks(edit, text);
    (edit == form->SE_Breite ? form->SE_Raster : form->SE_Breite)->setFocus();
  }
  // Opens the menu, which fills it from the value lists, and lists what it shows.
  QStringList Open(QMenu* menu) {
    menu->popup(QPoint(0, 0));
    QStringList shown;
    for (QAction* a : menu->actions()) {
      // Hidden actions are skipped, so the list holds only what the user sees. A separator becomes
      // "-", and check and disabled marks are appended, e.g. "Удалить (off)".
      if (!a->isVisible()) continue;
      QString s = a->isSeparator() ? "-" : a->text();
      if (a->isChecked()) s += " [x]";
      if (!a->isEnabled()) s += " (off)";
      shown << s;
    }
    return shown;
  }
  QAction* Item(QMenu* menu, const QString& name) {
    // Accepts either an object name such as "L_Hinzufuegen" or a shown text such as "2.0 мм". When
    // neither matches it records a non-fatal failure and returns null.
    for (QAction* a : menu->actions())
      if (a->objectName() == name || a->text() == name) return a;
    ADD_FAILURE() << "no item " << name.toStdString();
    return nullptr;
  }
  void Choose(QMenu* menu, const QString& name) {
    Open(menu);
    Item(menu, name)->trigger();
    menu->hide();
  }
};

TEST_F(PanelsFixture, PadEditsHoldEachOtherAtATenthOfAMillimetre) {
  // The inner diameter is capped: typing 5.0 shows 1.9, stored as the radius 95 (0.95 mm).
  Type(form->SE_Innen, "5.0");
  EXPECT_EQ(form->SE_Innen->text(), "1.9");
  EXPECT_EQ(form->state().padInnerRadius, 95);

  Type(form->SE_Innen, "0.8");
  // With the hole at 0.8 the outer edit is held one tenth above it, so 0.5 becomes 0.9, a radius
  // of 45.
  Type(form->SE_Aussen, "0.5");
  EXPECT_EQ(form->SE_Aussen->text(), "0.9");
  EXPECT_EQ(form->state().padOuterRadius, 45);

  Type(form->SE_Breite, "0.5");
  EXPECT_EQ(form->state().trackWidth, 50);
}

// The four-character limit is for typing: what the program itself shows is never cut, so that
// merely visiting the grid edit leaves a 12.34 mm grid as it was.
TEST_F(PanelsFixture, TheTypingLimitNeverCutsWhatTheProgramShows) {
  // 12.34 is five characters, one more than can be typed, yet entering and leaving the edit must
  // keep it.
  form->ValuePopups->Panels().SetGrid(1234);
  EXPECT_EQ(form->SE_Raster->text(), "12.34");
  form->SE_Raster->setFocus();
  form->SE_Breite->setFocus();
  EXPECT_EQ(form->SE_Raster->text(), "12.34");
  EXPECT_NEAR(form->state().gridStep, 1234, 0.01);

  Type(form->SE_Raster, "1.2345");  // the fifth character is refused
  EXPECT_EQ(form->SE_Raster->text(), "1.23");
  EXPECT_NEAR(form->state().gridStep, 123, 0.01);
}

// A typed width beyond the limits reaches the selection; choosing the track tool shows the
// clamped width, and that change reaches the selection too, before the tool deselects it.
TEST_F(PanelsFixture, ChoosingATrackOrPadToolAppliesTheShownValueFirst) {
  // A selected track of width 50 and a selected pad let the test watch typed values reach the
  // selection at once, before any clamping.
  Element track = NewTrack(50, 1);
  AppendVertex(track, {0, 0});
  AppendVertex(track, {1000, 0});
  track.selected = 1;
  Element pad = NewPad({500, -500}, 100, 40, 1, 1);
  pad.selected = 1;
  form->doc().elements = {track, pad};
  // Typed and not yet left, so not yet clamped.
  auto typeWithoutLeaving = [](TMySpinEdit* edit) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, "120");
  };
  typeWithoutLeaving(form->SE_Breite);
  // 120 mm is applied unclamped as 12000; choosing the track tool then clamps the shown value to
  // 99.9 and applies 9990 before deselecting the track.
  EXPECT_EQ(form->doc().elements[0].width, 12000);
  form->SB_LineClick();
  EXPECT_EQ(form->SE_Breite->text(), "99.9");
  EXPECT_EQ(form->doc().elements[0].width, 9990);
  EXPECT_EQ(form->doc().elements[0].selected, 0);
  // Reselects the pad because the track tool cleared the selection.
  form->doc().elements[1].selected = 1;
  typeWithoutLeaving(form->SE_Aussen);
  // The outer edit sets the pad's half size: 120 mm gives 6000, and the clamped 99.9 gives 4995.
  EXPECT_EQ(form->doc().elements[1].x2, 6000);
  form->SB_CircleClick();
  EXPECT_EQ(form->SE_Aussen->text(), "99.9");
  EXPECT_EQ(form->doc().elements[1].x2, 4995);
}

TEST_F(PanelsFixture, TheFocusedEditIsYellowOnARaisedPanel) {
  // Kept from before any focus change, so the test can check the edits return to it.
  const QColor window = QApplication::palette(form->SE_Innen).color(QPalette::Base);
  form->SE_Innen->setFocus();
  EXPECT_EQ(form->SE_Innen->palette().color(QPalette::Base), QColor(Qt::yellow));
  // A line width of 2 marks the panel of the focused edit as raised; it drops back to 1 when focus
  // leaves.
  EXPECT_EQ(Panel("LA_Panel")->lineWidth(), 2);

  form->SE_Breite->setFocus();
  EXPECT_EQ(form->SE_Innen->palette().color(QPalette::Base), window);
  EXPECT_EQ(Panel("LA_Panel")->lineWidth(), 1);
  EXPECT_EQ(form->SE_Breite->palette().color(QPalette::Base), QColor(Qt::yellow));
  EXPECT_EQ(Panel("L_Panel")->lineWidth(), 2);

  form->SE_Raster->setFocus();
  EXPECT_EQ(form->SE_Breite->palette().color(QPalette::Base), window);
  EXPECT_EQ(Panel("L_Panel")->lineWidth(), 1);
}

TEST_F(PanelsFixture, PanelsOpenTheirMenusOnARightClick) {
  const struct {
    const char* panel;
    QMenu* menu;
  } cases[] = {{"L_Panel", form->ValuePopups->LinienPopup},
               {"LA_Panel", form->ValuePopups->LA_Popup},
               {"R_Panel", form->ValuePopups->RasterPopup}};
  for (const auto& c : cases) {
    QWidget* panel = Panel(c.panel);
    // The context menu event is sent straight to each panel, so no real right click is needed.
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(3, 3), panel->mapToGlobal(QPoint(3, 3)));
    QApplication::sendEvent(panel, &e);
    EXPECT_TRUE(c.menu->isVisible()) << c.panel;
    c.menu->hide();
  }
  EXPECT_EQ(form->findChild<QMenu*>("RasterPopup"), form->ValuePopups->RasterPopup);
  EXPECT_EQ(Panel("LA_Panel")->statusTip(), "Установка размеров пятачка");
  EXPECT_EQ(form->SE_Innen->toolTip(), "Внутр. Диаметр");
}

TEST_F(PanelsFixture, MenusListTheirEntriesAndMarkTheCurrentOne) {
  QMenu* l = form->ValuePopups->LinienPopup;
  // With an empty width list only Add and Remove show, and Remove is off.
  EXPECT_EQ(Open(l), (QStringList{"Добавить", "Удалить (off)"}));
  l->hide();
  // Adding 2.0 and then 1.0 lists 1.0 first and checks it as the current width. Add is then off
  // because the current value is already listed.
  for (const char* w : {"2.0", "1.0"}) {
    Type(form->SE_Breite, w);
    Choose(l, "L_Hinzufuegen");
  }
  EXPECT_EQ(Open(l), (QStringList{"1.0 мм [x]", "2.0 мм", "-", "Добавить (off)", "Удалить"}));
  l->hide();
  Choose(l, "2.0 мм");
  EXPECT_EQ(form->SE_Breite->text(), "2.0");
  EXPECT_EQ(form->state().trackWidth, 200);

  QMenu* r = form->ValuePopups->RasterPopup;
  // Typing 0.64 leaves the built-in 0.635 entry checked. The built-in entries cannot be removed,
  // so Remove is off, and Add is off as well.
  Type(form->SE_Raster, "0.64");
  EXPECT_EQ(Open(r), (QStringList{"0.635 мм (1/4 RM) [x]", "  1.27 мм (1/2 RM)", "  2.54 мм (RM)",
                                  "  5.08 мм (2 RM)", "-", "Добавить (off)", "Удалить (off)"}));
  r->hide();
  Choose(r, "R254");
  EXPECT_EQ(form->state().gridStep, 254.0);
  EXPECT_EQ(form->SE_Raster->text(), "2.54");
}

TEST_F(PanelsFixture, ChoosingAPadEntryAppliesItToTheSelectedPad) {
  // The pad starts with a 0.8 hole; the list is loaded from a temporary ini, so the settings file
  // is untouched.
  Element pad = NewPad({500, -500}, 100, 40, kCopper1, 1);
  pad.selected = 1;
  form->doc().elements.push_back(pad);
  QTemporaryDir dir;
  QSettings ini(dir.filePath("LAYOUT.INI"), QSettings::IniFormat);
  ini.setValue("LA_POPUP/S0", "0.6 x 0.3 мм");
  form->ValuePopups->LoadValueLists(ini);

  Choose(form->ValuePopups->LA_Popup, "0.6 x 0.3 мм");
  // The old hole of 0.8 holds the outer edit at 0.9 when the outer value is written first.
  EXPECT_EQ(form->SE_Aussen->text(), "0.9");
  EXPECT_EQ(form->SE_Innen->text(), "0.3");
  // Choosing 0.6 x 0.3 sets the outer radius 30 first, which the old hole lifts to 45 (0.9 mm);
  // then the inner radius becomes 15.
  EXPECT_EQ(form->doc().elements[0].x2, 45);
  EXPECT_EQ(form->doc().elements[0].y2, 15);
  form->doc().elements.clear();
}

TEST_F(PanelsFixture, TakingOverATrackShowsItsWidthAndAppliesWhatIsShown) {
  Element track = NewTrack(33, kCopper1);
  AppendVertex(track, {100, -100});
  AppendVertex(track, {600, -100});
  track.selected = 1;
  form->doc().elements.push_back(track);
  // The width 33 is shown with one decimal as 0.3, and the change handler writes 30 back to both
  // the state and the track.
  form->TakeOverSelection();
  // One decimal shows 0.3, and the change handler makes that the width of the track.
  EXPECT_EQ(form->SE_Breite->text(), "0.3");
  EXPECT_EQ(form->state().trackWidth, 30);
  EXPECT_EQ(form->doc().elements[0].width, 30);
  form->doc().elements.clear();
}

TEST_F(PanelsFixture, ValueListsComeBackAfterARestart) {
  // Adds grid 1.00, track width 0.4 and the current pad size, then closes the window. All three
  // lists are expected back in the new window.
  Type(form->SE_Raster, "1.00");
  Choose(form->ValuePopups->RasterPopup, "R_Hinzufuegen");
  Type(form->SE_Breite, "0.4");
  Choose(form->ValuePopups->LinienPopup, "L_Hinzufuegen");
  Choose(form->ValuePopups->LA_Popup, "LA_Hinzufuegen");
  ASSERT_TRUE(form->close());
  form.reset();

  Open();
  QMenu* r = form->ValuePopups->RasterPopup;
  ASSERT_GT(Open(r).size(), 5);
  // Index 5 follows the four built-in grid entries and the separator.
  EXPECT_EQ(r->actions()[5]->text(), "  1.00 мм");
  r->hide();
  EXPECT_TRUE(Open(form->ValuePopups->LinienPopup).contains("0.4 мм"));
  form->ValuePopups->LinienPopup->hide();
  EXPECT_TRUE(Open(form->ValuePopups->LA_Popup).contains("2.0 x 0.8 мм [x]"));
  form->ValuePopups->LA_Popup->hide();
}

}  // namespace
}  // namespace kuprova::ui
