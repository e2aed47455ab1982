/*
 * Tests of the main window's start-up defaults, file commands, save question, options, menus and
 * keys, driven through `WindowFixture` with a `FakePrompter` answering the message boxes and file
 * dialogs. Each test loads or builds a layout, runs a command by its click method, a menu item or
 * a key, and then checks the document, the window title, the zoom and what the prompter recorded.
 * Answers and file names are queued on the prompter before the command that asks for them. The
 * title carries a leading "*" while the layout holds changes that no file has.
 */
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSettings>
#include <QStatusTipEvent>

#include "core/view/view_transform.h"
#include "tests/ui/shell/window_fixture.h"
#include "ui/controls/my_spin.h"

namespace kuprova::ui {
namespace {

using Fixture = WindowFixture;

TEST_F(Fixture, StartsWithTheDefaults) {
  EXPECT_EQ(form->windowTitle(), "Kuprova");
  EXPECT_EQ(form->zoomPosition(), 10);
  // The default 16000 by 10000 board at zoom 10% gives 16000 × 0.1 + 1 = 1601 and 10000 × 0.1 + 1
  // = 1001.
  EXPECT_EQ(form->PaintBox1->size(), QSize(1601, 1001));
  EXPECT_EQ(form->ScaleAnzeige->text(), "   10 %");
  EXPECT_EQ(form->SE_Breite->text(), "1.0");
  EXPECT_EQ(form->SE_Innen->text(), "0.8");
  EXPECT_EQ(form->SE_Aussen->text(), "2.0");
  EXPECT_EQ(form->SE_Raster->text(), "2.54");
  EXPECT_TRUE(form->SB_Standard->isChecked());
  EXPECT_EQ(form->SB_Einheit->text(), "M");
  EXPECT_EQ(form->Statuszeile->text(), "Statuszeile");
  EXPECT_EQ(form->state().tool, Tool::kPointer);
  // The state is kept in internal units: track width 100 for the 1.0 field, and radii 100 and 40,
  // half of 2.0 and 0.8 at that same scale.
  EXPECT_EQ(form->state().trackWidth, 100);
  EXPECT_EQ(form->state().padOuterRadius, 100);
  EXPECT_EQ(form->state().padInnerRadius, 40);
  EXPECT_EQ(form->minimumSize(), QSize(200, 200));
}

TEST_F(Fixture, OpeningShowsTheFileFittedToTheWindow) {
  const QString path = QString(KUPROVA_EXAMPLES_DIR) + "/demo.LAY";
  Load(path);
  // No save question is asked, because the list held no elements.
  EXPECT_TRUE(prompter->asked.empty());  // the list was empty: no save question
  EXPECT_EQ(form->windowTitle(), "Kuprova [" + QFileInfo(path).absoluteFilePath() + "]");
  const Document& doc = form->doc();
  ASSERT_EQ(doc.boardWidth, 10000);
  ASSERT_EQ(doc.boardHeight, 8000);
  EXPECT_FALSE(doc.elements.empty());
  // The smaller of the two truncated fits.
  const int zx = Client().width() * 100 / 10000;
  const int zy = Client().height() * 100 / 8000;
  EXPECT_EQ(form->zoomPosition(), std::min(zx, zy));
  const double z = form->zoomPosition() / 100.0;
  // The paint box is the board at zoom z plus one pixel, rounded, as in the 1601 × 1001 start
  // size.
  EXPECT_EQ(form->PaintBox1->size(), QSize(Round(z * 10000 + 1), Round(z * 8000 + 1)));
  EXPECT_EQ(form->ScrollBoxEx1->horizontalScrollBar()->value(), 0);
  EXPECT_EQ(form->ScrollBoxEx1->verticalScrollBar()->value(), 0);
}

TEST_F(Fixture, AMissingFileIsReportedAndNothingChanges) {
  form->doc().elements = {SelectedPad(100, -100, 1)};
  Load(Path("nowhere.LAY"));
  ASSERT_EQ(prompter->asked.size(), 1u);
  EXPECT_EQ(prompter->asked[0].caption, "Öffnen");
  EXPECT_EQ(prompter->asked[0].text, "Datei nicht gefunden");
  EXPECT_EQ(prompter->asked[0].icon, QMessageBox::Warning);
  // A failed open keeps the elements and leaves the title unnamed.
  EXPECT_EQ(form->doc().elements.size(), 1u);
  EXPECT_EQ(form->windowTitle(), "Kuprova");
}

TEST_F(Fixture, CancellingTheOpenDialogNeverAsks) {
  form->doc().elements = {SelectedPad(100, -100, 1)};
  form->SB_LoadClick();  // no name: cancelled
  EXPECT_TRUE(prompter->asked.empty());
  EXPECT_EQ(form->doc().elements.size(), 1u);
}

// Cutting 10 bytes from the end leaves the first pad whole and the second incomplete.
TEST_F(Fixture, ADamagedFileShowsItsErrorAndKeepsWhatWasRead) {
  const QString path =
      WriteFile("damaged.LAY", 5000, 4000,
                {NewPad({100, -100}, 50, 20, 1, 1), NewPad({900, -900}, 50, 20, 1, 1)});
  QFile f(path);
  ASSERT_TRUE(f.resize(f.size() - 10));  // the second element is cut short
  Load(path);
  ASSERT_EQ(prompter->asked.size(), 1u);
  EXPECT_EQ(prompter->asked[0].icon, QMessageBox::Critical);
  EXPECT_TRUE(prompter->asked[0].text.contains("damaged.LAY"));
  EXPECT_EQ(form->doc().elements.size(), 1u);
  // The salvaged elements count as changed and belong to no file, so the title shows "*" and no
  // name.
  EXPECT_EQ(form->windowTitle(), "*Kuprova");  // the salvage is in no file
  EXPECT_EQ(form->doc().boardWidth, 5000);
}

// A failed open after another file unties the board from that file: Save asks for a name and
// the first file stays as it was.
TEST_F(Fixture, AFailedOpenNeverLetsSaveOverwriteThePreviousFile) {
  // Three pads, so the cut copy keeps two of them whole.
  const QString first =
      WriteFile("first.LAY", 5000, 4000,
                {NewPad({100, -100}, 50, 20, 1, 1), NewPad({900, -900}, 50, 20, 1, 1),
                 NewPad({1900, -900}, 50, 20, 1, 1)});
  QFile::copy(first, Path("cut.LAY"));
  QFile cut(Path("cut.LAY"));
  ASSERT_TRUE(cut.resize(cut.size() - 10));
  QFile in(first);
  ASSERT_TRUE(in.open(QIODevice::ReadOnly));
  // The file's bytes are kept to prove at the end that nothing overwrote it.
  const QByteArray before = in.readAll();
  in.close();

  Load(first);
  ASSERT_EQ(form->doc().elements.size(), 3u);
  prompter->answers.push_back(QMessageBox::No);  // the save question for the first file
  Load(Path("cut.LAY"));
  EXPECT_EQ(form->doc().elements.size(), 2u);  // the salvage stays on the board
  EXPECT_EQ(form->windowTitle(), "*Kuprova");
  // With no name queued the save-as dialog is cancelled, so nothing may be written to `first`.
  form->SB_SaveClick();  // asks for a name; the dialog is cancelled
  EXPECT_EQ(prompter->saveDialogs, 1);
  ASSERT_TRUE(in.open(QIODevice::ReadOnly));
  EXPECT_EQ(in.readAll(), before);
}

TEST_F(Fixture, BoardSizesOfZeroOrLessKeepTheViewUsable) {
  // The two-billion-wide board comes last, so the ruler timing below runs on it.
  const std::pair<std::int32_t, std::int32_t> boards[] = {
      {0, 0}, {-500, 8000}, {10000, -1}, {2000000000, 5}};
  for (const auto& [w, h] : boards) {
    form->doc().elements.clear();
    Load(WriteFile("odd.LAY", w, h, {}));
    // Each board must leave the zoom within 1 to 100 and the paint box at least one pixel on each
    // side.
    EXPECT_GE(form->zoomPosition(), 1) << w << "x" << h;
    EXPECT_LE(form->zoomPosition(), 100) << w << "x" << h;
    EXPECT_GE(form->PaintBox1->width(), 1);
    EXPECT_GE(form->PaintBox1->height(), 1);
    Grab();  // paints without failing
  }
  // At the closest zoom the rulers of a two-billion-unit board only draw what they show.
  form->SetZoomPosition(100);
  QElapsedTimer clock;
  clock.start();
  form->HScalePaintBox->grab();
  form->VScalePaintbox->grab();
  // The two-second bound catches rulers that step over the whole board width.
  EXPECT_LT(clock.elapsed(), 2000);
}

// Every way the save question can go, for the new-layout command.
TEST_F(Fixture, TheSaveQuestion) {
  struct Case {
    const char* name;
    bool named;
    QMessageBox::StandardButton answer;
    // `saveAs` is the name the save-as dialog returns for this case.
    QString saveAs;  // empty: the save-as dialog is cancelled
    bool dropped;
    bool fileWritten;
  };
  const Case cases[] = {
      {"no drops", false, QMessageBox::No, {}, true, false},
      {"cancel keeps", false, QMessageBox::Cancel, {}, false, false},
      {"yes with a name saves", true, QMessageBox::Yes, {}, true, true},
      {"yes, save-as cancelled keeps", false, QMessageBox::Yes, {}, false, false},
      {"yes, save-as named saves", false, QMessageBox::Yes, "asked.LAY", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a freshly opened window, so no title, file or answer carries over from
    // the one before.
    form.reset();
    Open();
    const QString target = c.named ? Path("named.LAY") : Path(c.saveAs);
    QFile::remove(target);
    if (c.named) {
      Load(WriteFile("named.LAY", 16000, 10000, {NewPad({100, -100}, 50, 20, 1, 1)}));
      // The file is removed once it has been read, so `fileWritten` can only hold if the save
      // wrote it again.
      QFile::remove(target);
    } else {
      form->doc().elements = {NewPad({100, -100}, 50, 20, 1, 1)};
    }
    // Marking the layout changed makes the save question come up for it.
    form->doc().MarkChanged();
    prompter->asked.clear();
    prompter->answers = {c.answer};
    if (!c.saveAs.isEmpty()) prompter->saveNames = {target};
    CancelBoardSizeDialog();  // once the layout is dropped, the new one asks for its size
    form->SB_NeuClick();
    ASSERT_EQ(prompter->asked.size(), 1u);
    EXPECT_EQ(prompter->asked[0].text, "Сохранить текущий чертёж или нет ?");
    EXPECT_EQ(prompter->asked[0].caption, "Kuprova");
    EXPECT_EQ(prompter->asked[0].icon, QMessageBox::Question);
    EXPECT_EQ(form->doc().elements.empty(), c.dropped);
    // The title is bare "Kuprova" once the layout is dropped, or when it was never named.
    EXPECT_EQ(form->windowTitle() == "Kuprova", c.dropped || !c.named);
    if (c.fileWritten) {
      Document back;
      ReadLayout(target.toStdString(), back);
      EXPECT_EQ(back.elements.size(), 1u);
    }
    // A save-as dialog opens only for an unnamed layout answered Yes, which are the last two
    // cases.
    EXPECT_EQ(prompter->saveDialogs, c.named || c.answer != QMessageBox::Yes ? 0 : 1);
  }
}

TEST_F(Fixture, ClosingAsksOnlyForALayoutWithElements) {
  // A window with an empty layout closes without asking.
  EXPECT_TRUE(form->close());
  EXPECT_TRUE(prompter->asked.empty());
  Open();
  form->doc().elements = {NewPad({100, -100}, 50, 20, 1, 1)};
  form->doc().MarkChanged();
  prompter->answers = {QMessageBox::Cancel};
  // Cancel on the save question keeps the window open; No lets it close.
  EXPECT_FALSE(form->close());
  EXPECT_TRUE(form->isVisible());
  prompter->answers = {QMessageBox::No};
  EXPECT_TRUE(form->close());
}

// The save question only for work that no file holds; the caption shows it with a "*".
TEST_F(Fixture, OnlyAChangedLayoutIsAskedAboutAndMarkedInTheCaption) {
  const QString a = WriteFile("a.LAY", 5000, 4000, {NewPad({100, -100}, 50, 20, 1, 1)});
  Load(a);
  EXPECT_EQ(form->windowTitle(), "Kuprova [" + a + "]");
  Load(a);  // opened, not changed: no question
  EXPECT_TRUE(prompter->asked.empty());
  // With nothing selected the rotation leaves the layout unchanged; the second rotation changes it
  // and sets the "*".
  form->SB_RotateClick();  // nothing selected: nothing changes
  form->doc().elements[0].selected = 1;
  form->SB_RotateClick();
  QTest::qWait(400);
  EXPECT_EQ(form->windowTitle(), "*Kuprova [" + a + "]");
  // Saving writes to the loaded file and removes the "*", so reloading asks nothing.
  form->SB_SaveClick();
  EXPECT_EQ(form->windowTitle(), "Kuprova [" + a + "]");
  Load(a);  // saved: no question
  EXPECT_TRUE(prompter->asked.empty());
  // A new change makes the next open ask; the Cancel answer stops that open.
  form->doc().elements[0].selected = 1;
  form->SB_RotateClick();
  prompter->answers = {QMessageBox::Cancel};
  Load(a);
  ASSERT_EQ(prompter->asked.size(), 1u);
  EXPECT_EQ(prompter->asked[0].text, "Сохранить текущий чертёж или нет ?");
}

TEST_F(Fixture, SaveAsNamesTheWindowAndAFailedSaveSaysSo) {
  form->doc().elements = {NewPad({100, -100}, 50, 20, 1, 1)};
  prompter->saveNames = {Path("Board.LAY")};
  form->Speichernals1Click();
  EXPECT_TRUE(form->doc().saved);
  EXPECT_EQ(form->windowTitle(), "Kuprova [" + Path("Board.LAY") + "]");  // as spelled on disk
  // The folder does not exist, so the save fails with a critical box and the title keeps the
  // earlier name.
  prompter->saveNames = {Path("no/such/folder/x.LAY")};
  form->Speichernals1Click();
  ASSERT_EQ(prompter->asked.size(), 1u);
  EXPECT_EQ(prompter->asked[0].icon, QMessageBox::Critical);
  EXPECT_EQ(form->windowTitle(), "Kuprova [" + Path("Board.LAY") + "]");
}

TEST_F(Fixture, OptionsAreReadTrimmedAndWrittenBack) {
  form->item("Statuszeile1")->trigger();
  form->item("Hinweistexte1")->trigger();
  EXPECT_TRUE(form->Statuszeile->isHidden());
  // Closing writes both switched-off options to the settings file as "0".
  ASSERT_TRUE(form->close());
  {
    // The block ends the `QSettings` object, which writes the padded values before `Open` reads
    // them back.
    QSettings ini(SettingsFilePath(), QSettings::IniFormat);
    EXPECT_EQ(ini.value("Optionen/Statuszeile").toString(), "0");
    EXPECT_EQ(ini.value("Optionen/Kurzhilfe").toString(), "0");
    ini.setValue("Optionen/Statuszeile", "  0 ");
    ini.setValue("Optionen/Kurzhilfe", " 1");
  }
  Open();
  // "  0 " and " 1" must be read as 0 and 1 once trimmed.
  EXPECT_TRUE(form->Statuszeile->isHidden());
  form->Optionen1Click();
  EXPECT_TRUE(form->item("Hinweistexte1")->isChecked());
  EXPECT_FALSE(form->item("Statuszeile1")->isChecked());
}

TEST_F(Fixture, MenusHoldTheirItemsEnabled) {
  const char* enabled[] = {"Neu1",
                           "ffnen1",
                           "Speichern1",
                           "Speichernals1",
                           "Beenden1",
                           "Rckgngig1",
                           "LayerPopupfenster1",
                           "K1",
                           "SK2",
                           "E_MM",
                           "Neuzeichnen1",
                           "GerberFormat1",
                           "BohrDatenExcellon1",
                           "Makrospeichern1",
                           "Makrofenster1",
                           "Druckereinrichten1",
                           "Drucken1",
                           "Layoutgroesse1",
                           "Index1",
                           "Info2"};
  for (const char* n : enabled) {
    ASSERT_NE(form->item(n), nullptr) << n;
    EXPECT_TRUE(form->item(n)->isEnabled()) << n;
  }
  EXPECT_EQ(form->item("Speichern1")->statusTip(), "Сохранить текущий чертёж     ");
  EXPECT_EQ(form->item("GerberFormat1")->statusTip(), "Экспорт файла в формате Гербера *.gbr");
  // Undo has two shortcuts, in this order.
  EXPECT_EQ(form->item("Rckgngig1")->shortcuts(),
            QList<QKeySequence>(
                {QKeySequence(Qt::ALT | Qt::Key_Backspace), QKeySequence(Qt::CTRL | Qt::Key_Z)}));
}

TEST_F(Fixture, TheStatusLineShowsTheLongPartOfHints) {
  form->item("Neu1")->showStatusText(form.get());
  EXPECT_EQ(form->Statuszeile->text(), "Начать новый чертёж");
  // A status tip event from a tool button sets the status line; the button's tooltip holds a
  // shorter text.
  QStatusTipEvent tip(form->toolButtons[1]->statusTip());
  QCoreApplication::sendEvent(form->toolButtons[1], &tip);
  EXPECT_EQ(form->Statuszeile->text(), "Для вычерчивания проводников платы");
  EXPECT_EQ(form->toolButtons[1]->toolTip(), "Вычерчивание проводников");
}

TEST_F(Fixture, CtrlZUndoesTheLastDelete) {
  form->doc().elements = {SelectedPad(100, -100, 1), NewPad({500, -500}, 50, 20, 1, 1)};
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  form->setFocus();
  // Delete removes only the selected pad.
  QTest::keyClick(form.get(), Qt::Key_Delete);
  EXPECT_EQ(form->doc().elements.size(), 1u);
  QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(form->doc().elements.size(), 2u);
  // The second undo, by Alt+Backspace, returns to one element: undoing again goes back to the
  // state before the first undo.
  QTest::keyClick(form.get(), Qt::Key_Backspace, Qt::AltModifier);
  EXPECT_EQ(form->doc().elements.size(), 1u);
}

TEST_F(Fixture, TheWindowSeesDeleteBeforeTheFieldDoes) {
  form->doc().elements = {SelectedPad(100, -100, 1), SelectedPad(900, -900, 1)};
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  form->SE_Breite->setFocus();
  form->SE_Breite->setCursorPosition(0);
  // The field has focus, yet the window still deletes the selected elements, and the field also
  // deletes the "1" at its cursor, so "1.0" becomes ".0".
  QTest::keyClick(form->SE_Breite, Qt::Key_Delete);
  EXPECT_TRUE(form->doc().elements.empty());
  EXPECT_EQ(form->SE_Breite->text(), ".0");  // and the field deleted its character
  form->doc().elements = {SelectedPad(100, -100, 1)};
  // A second Delete from the same field removes the newly selected pad as well.
  QTest::keyClick(form->SE_Breite, Qt::Key_Delete);
  EXPECT_TRUE(form->doc().elements.empty());
}

}  // namespace
}  // namespace kuprova::ui
