/*
 * Tests the Gerber and drill export dialogs and the commands and menu that drive them. A Script
 * object plays the user: each time a command would run a dialog it takes the next scripted step,
 * each file dialog takes the next queued path and records the file name it proposed, and each
 * message box is recorded as icon, caption and text. The command tests compare those records and
 * the written files with what the core output functions produce. The menu test lets the real modal
 * dialogs come up and closes them from zero-delay timers.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/document/document.h"
#include "core/document/element_ops.h"
#include "core/output/drill_export.h"
#include "core/output/gerber_file.h"
#include "ui/output/gerber_dlg.h"
#include "ui/output/loch_dlg.h"
#include "ui/output/output_commands.h"

namespace kuprova {
namespace {

namespace fs = std::filesystem;

// Whole file in binary, so the CRLF line ends in the Gerber output survive; an unreadable file
// gives an empty string.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A unique, empty folder per instance, named from the process id and a serial and removed on
// destruction; joining a name yields a QString because the commands take Qt paths.
struct TempDir {
  TempDir() {
    static int serial = 0;
    path = fs::temp_directory_path() /
           ("kuprova_ui_output_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~TempDir() { fs::remove_all(path); }
  QString operator/(const char* name) const {
    return QString::fromStdString((path / name).string());
  }
  fs::path path;
};

// One pad on each copper side; the board size keeps the document's defaults.
Document DemoLayout() {
  Document doc;
  doc.elements.push_back(NewPad({1000, -2000}, 80, 40, kCopper1, 1));
  doc.elements.push_back(NewPad({3000, -2000}, 70, 50, kCopper2, 7));
  return doc;
}

// Plays the user: what to do each time a dialog or file dialog comes up, and what was shown.
struct Script {
  // Steps for successive dialog runs, used front first; a step returns true to accept the dialog.
  std::deque<std::function<bool(QDialog&)>> dialogs;
  std::deque<QString> files;
  QStringList proposed;  // the file each file dialog showed when it came up
  QStringList messages;  // "icon|caption|text"

  // The lambdas capture this object, so it must outlive every command that uses the returned
  // prompts.
  OutputPrompts Prompts() {
    OutputPrompts p;
    p.execDialog = [this](QDialog& d) {
      // With no step left the dialog counts as cancelled, which is what ends a looping command.
      if (dialogs.empty()) return false;
      auto step = dialogs.front();
      dialogs.pop_front();
      return step(d);
    };
    p.runFileDialog = [this](QFileDialog& d) {
      // Records the preselected file name, or an empty string when the dialog has none selected.
      proposed << (d.selectedFiles().isEmpty() ? QString()
                                               : QFileInfo(d.selectedFiles().first()).fileName());
      // No queued path, or an empty one, answers the file dialog as cancelled.
      if (files.empty()) return QString();
      QString f = files.front();
      files.pop_front();
      return f;
    };
    p.message = [this](QWidget*, QMessageBox::Icon icon, const QString& caption,
                       const QString& text) {
      messages << QString::number(icon) + "|" + caption + "|" + text;
    };
    return p;
  }
};

// Chooses a layer in the export dialog and presses OK.
std::function<bool(QDialog&)> Choose(const char* button) {
  // Finds the radio button by its object name, clicks it and accepts the dialog.
  return [button](QDialog& d) {
    d.findChild<QRadioButton*>(button)->click();
    return true;
  };
}

// The messages expected after a successful and a failed write, as icon number, caption and text.
const QString kOk = QString::number(QMessageBox::Information) +
                    "|Gerberfile im RS274X-Format|Datei wurde erfolgreich erstellt.";
const QString kFailed = QString::number(QMessageBox::Critical) +
                        "|Gerberfile im RS274X-Format|Datei konnte nicht erstellt werden!";

TEST(TGerberDlg, StartsWithCopperSideOneMirroredWithOutline) {
  TGerberDlg dlg;
  EXPECT_EQ(dlg.windowTitle(), "Экспорт в формате Гербера");
  EXPECT_TRUE(dlg.K1->isChecked());
  EXPECT_TRUE(dlg.Spiegeln->isChecked());
  EXPECT_TRUE(dlg.Umriss->isChecked());
  EXPECT_FALSE(dlg.Koernen->isChecked());
  EXPECT_TRUE(dlg.OKBtn->isDefault());
  EXPECT_EQ(dlg.OKBtn->text(), "Сохранить");
  EXPECT_EQ(dlg.CancelBtn->text(), "&Закончить");
  const QStringList captions = {dlg.K1->text(), dlg.B1->text(), dlg.LStop1->text(),
                                dlg.K2->text(), dlg.B2->text(), dlg.LStop2->text()};
  EXPECT_EQ(captions, (QStringList{"Стор.&Рисунка", "Стор.&Монтажа", "&Без паек", "Стор.Р&исунка",
                                   "Стор.М&онтажа", "Б&ез паек"}));
  EXPECT_EQ(dlg.Umriss->text(), "&Нумерация плат");
}

// Each case pairs a layer button with the mirror and outline settings that choosing it applies.
TEST(TGerberDlg, ChoosingALayerSetsItsUsualOptions) {
  TGerberDlg dlg;
  const struct {
    QRadioButton* button;
    GerberLayer layer;
    bool mirror, outline;
  } cases[] = {{dlg.B1, GerberLayer::kB1, false, false},
               {dlg.K1, GerberLayer::kK1, true, true},
               {dlg.LStop1, GerberLayer::kLStop1, true, false},
               {dlg.K2, GerberLayer::kK2, false, true},
               {dlg.B2, GerberLayer::kB2, true, false},
               {dlg.LStop2, GerberLayer::kLStop2, false, false}};
  // Koernen is switched on before the loop to show that choosing a layer never touches it.
  dlg.Koernen->setChecked(true);
  for (const auto& c : cases) {
    c.button->click();
    const GerberOptions o = dlg.options();
    EXPECT_EQ(o.layer, c.layer);
    EXPECT_EQ(o.Spiegeln, c.mirror) << c.button->objectName().toStdString();
    EXPECT_EQ(o.Umriss, c.outline) << c.button->objectName().toStdString();
    EXPECT_TRUE(o.Koernen);  // the choice of layer leaves the marks alone
  }
  // The user may change them afterwards.
  dlg.Spiegeln->click();
  EXPECT_TRUE(dlg.options().Spiegeln);
}

TEST(TGerberDlg, OkAndCancelButtons) {
  TGerberDlg dlg;
  // The zero-delay timer fires once exec's event loop is running and presses the button; exec
  // returns the result that matches it.
  QTimer::singleShot(0, dlg.OKBtn, &QPushButton::click);
  EXPECT_EQ(dlg.exec(), QDialog::Accepted);
  QTimer::singleShot(0, dlg.CancelBtn, &QPushButton::click);
  EXPECT_EQ(dlg.exec(), QDialog::Rejected);
}

TEST(GerberExportCommand, LoopsUntilClosedAndReportsEachRound) {
  QWidget main;
  const Document doc = DemoLayout();
  TempDir dir;
  Script s;
  // Four rounds: a file written, a cancelled file dialog that reports nothing, a path in a missing
  // folder that fails, and another file written; the fifth dialog run finds no step and ends the
  // command.
  s.dialogs = {Choose("B2"), Choose("LStop1"), Choose("K1"), Choose("K2")};
  s.files = {dir / "b2.gbr", QString(), dir / "missing/k1.gbr", dir / "k2.gbr"};
  Gerber274Xerzeugen1Click(&main, doc, s.Prompts());
  // Each layer proposes its own default file name in the file dialog.
  EXPECT_EQ(s.proposed, (QStringList{"BESTCK2.GBR", "LOETSTP1.GBR", "KUPFER1.GBR", "KUPFER2.GBR"}));
  EXPECT_EQ(s.messages, (QStringList{kOk, kFailed, kOk}));
  EXPECT_TRUE(s.dialogs.empty());

  // The dialog's options went into the file: copper 2 is not mirrored by default.
  const std::string k2 = ReadAll(dir.path / "k2.gbr");
  // The copper 2 file carries its layer name and the pad's position as written with copper 2's
  // default options.
  EXPECT_NE(k2.find("%LNLAYOUTBESTUECKUNGSSEITE*%\r\n"), std::string::npos);
  EXPECT_NE(k2.find("X3000Y8000D02*\r\n"), std::string::npos);
  EXPECT_NE(ReadAll(dir.path / "b2.gbr").find("%LNBESTUECKUNGSPLANLOETSEITE*%"), std::string::npos);

  // The dialog is the main window's, and keeps its settings for the next time.
  EXPECT_EQ(GerberDlg(&main), GerberDlg(&main));
  // The dialog is kept per main window, so the layer chosen last is still selected.
  EXPECT_TRUE(GerberDlg(&main)->K2->isChecked());
}

TEST(GerberExportCommand, SaysHowManySystemFontTextsWereLeftOut) {
  QWidget main;
  Document doc = DemoLayout();
  doc.elements.push_back(NewText({100, -100}, "A", kPrint1, {200, -200}, -400, 0));
  doc.elements.push_back(NewText({100, -500}, "B", kPrint1, {200, -600}, -400, 0));
  doc.elements.push_back(NewText({100, -900}, "C", kCopper1, {200, -1000}, -400, 0));
  TempDir dir;
  Script s;
  // Print 1 holds two texts, copper 2 none; a solder-stop mask never has texts.
  s.dialogs = {Choose("B1"), Choose("K2"), Choose("LStop1")};
  s.files = {dir / "b1.gbr", dir / "k2.gbr", dir / "m1.gbr"};
  Gerber274Xerzeugen1Click(&main, doc, s.Prompts());
  // Only the round that left texts out gets the extra sentence, carrying the count 2; the other
  // rounds show the plain success message.
  const QString twoLeftOut =
      kOk + "\nТексты шрифта Windows не выводятся (пропущено: 2); чертёжный шрифт выводится.";
  EXPECT_EQ(s.messages, (QStringList{twoLeftOut, kOk, kOk}));
}

TEST(GerberExportCommand, WriteErrorEndsTheCommandWithAnErrorReport) {
  // /dev/full opens but fails every write with a full-disk error; it is missing on some systems,
  // hence the skip.
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  QWidget main;
  Script s;
  // Two steps are queued but only one is used: the write error ends the command instead of showing
  // the dialog again.
  s.dialogs = {Choose("K1"), Choose("K1")};
  s.files = {"/dev/full"};
  Gerber274Xerzeugen1Click(&main, DemoLayout(), s.Prompts());
  ASSERT_EQ(s.messages.size(), 1);
  EXPECT_TRUE(s.messages[0].startsWith(QString::number(QMessageBox::Critical)));
  EXPECT_TRUE(s.messages[0].contains("/dev/full"));
  EXPECT_EQ(s.dialogs.size(), 1u) << "the loop goes on after an input/output error";
}

TEST(DrillExportCommand, WritesFromTheChosenSideSilently) {
  QWidget main;
  const Document doc = DemoLayout();
  TempDir dir;
  Script s;
  // The side dialog starts with RB_Kupfer checked; the step switches to RB_Best and accepts.
  s.dialogs = {[](QDialog& d) {
    EXPECT_TRUE(static_cast<TLochDlg&>(d).RB_Kupfer->isChecked());
    static_cast<TLochDlg&>(d).RB_Best->click();
    return true;
  }};
  s.files = {dir / "a.drl"};
  Bohrdaten1Click(&main, doc, s.Prompts());
  EXPECT_TRUE(s.messages.isEmpty());
  // The file matches the core drill text with the copper-side flag false, and a successful write
  // shows no message.
  EXPECT_EQ(ReadAll(dir.path / "a.drl"),
            DrillFileText(doc.elements, doc.boardWidth, doc.boardHeight, false));
  EXPECT_FALSE(LochDlg(&main)->fromCopper()) << "the side is kept for the next time";
}

TEST(DrillExportCommand, CancelAndFailure) {
  QWidget main;
  const Document doc = DemoLayout();
  TempDir dir;
  Script s;
  // The side dialog is cancelled, so the command must not reach the file dialog and the queued
  // path stays unused.
  s.dialogs = {[](QDialog&) { return false; }};
  s.files = {dir / "never.drl"};
  Bohrdaten1Click(&main, doc, s.Prompts());
  EXPECT_EQ(s.files.size(), 1u) << "no file dialog after a cancelled side dialog";

  s.dialogs = {[](QDialog&) { return true; }};
  // An empty file answer is a cancelled file dialog, so nothing is written.
  s.files = {QString()};
  Bohrdaten1Click(&main, doc, s.Prompts());
  EXPECT_TRUE(fs::is_empty(dir.path));

  s.dialogs = {[](QDialog&) { return true; }};
  // A path in a missing folder gives a critical message that names the path.
  s.files = {dir / "no/such.drl"};
  Bohrdaten1Click(&main, doc, s.Prompts());
  ASSERT_EQ(s.messages.size(), 1);
  EXPECT_TRUE(s.messages[0].startsWith(QString::number(QMessageBox::Critical)));
  EXPECT_TRUE(s.messages[0].contains("no/such.drl"));
}

TEST(TLochDlg, CaptionsAndDefaults) {
  TLochDlg dlg;
  EXPECT_EQ(dlg.windowTitle(), "Экспорт данных сверловки");
  EXPECT_EQ(dlg.RB_Kupfer->text(), "Сверлить со стороны &Рисунка");
  EXPECT_EQ(dlg.RB_Best->text(), "Сверлить со стороны &Монтажа");
  EXPECT_TRUE(dlg.fromCopper());
  EXPECT_TRUE(dlg.OKBtn->isDefault());
  EXPECT_EQ(dlg.CancelBtn->text(), "О&тмена");
}

TEST(SaveDialogs, ExtensionFilterAndOverwriteQuestion) {
  QWidget main;
  const struct {
    QFileDialog* d;
    const char* suffix;
    const char* filter;
  } cases[] = {{SaveGerberDialog(&main), "GBR", "Gerber-274X Dateien (*.GBR)"},
               {SaveDrillDlg(&main), "DRL", "Drill-Dateien (Excellon) (*.DRL)"}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.d->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(c.d->defaultSuffix(), c.suffix);
    EXPECT_EQ(c.d->nameFilters(), QStringList{c.filter});
    EXPECT_FALSE(c.d->testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(c.d->parent(), &main);
  }
  // Like the Gerber and drill dialogs, the save dialog is made once per parent.
  EXPECT_EQ(SaveDrillDlg(&main), SaveDrillDlg(&main));
}

TEST(ExportMenu, ItemsAndTheirCommands) {
  QWidget main;
  Document doc = DemoLayout();
  // The menu reads the document through a function that returns a reference to it.
  QMenu* menu = CreateExportMenu(&main, [&doc]() -> const Document& { return doc; });
  EXPECT_EQ(menu->title(), "&Экспорт файла");
  ASSERT_EQ(menu->actions().size(), 3);
  QAction* gerber = menu->actions()[0];
  QAction* drill = menu->actions()[1];
  QAction* fab = menu->actions()[2];
  EXPECT_EQ(gerber->text(), "&Формат Гербера");
  EXPECT_EQ(gerber->statusTip(), "Экспорт файла в формате Гербера *.gbr");
  EXPECT_EQ(drill->text(), "&Сверловка (Excellon)");
  EXPECT_EQ(drill->statusTip(), "Экспорт данных сверловки в формате EXELLON");
  EXPECT_EQ(fab->text(), "&Пакет для изготовления…");

  // Each item brings up its dialog; closing it ends the command.
  for (QAction* a : {gerber, drill}) {
    QString shown;
    // No prompts are scripted here, so the real modal dialog comes up; the zero-delay timer runs
    // inside its modal loop, records which dialog is active and rejects it, which ends the
    // command.
    QTimer::singleShot(0, [&shown] {
      QWidget* modal = QApplication::activeModalWidget();
      ASSERT_NE(modal, nullptr);
      shown = modal->objectName();
      static_cast<QDialog*>(modal)->reject();
    });
    a->trigger();
    EXPECT_EQ(shown, a == gerber ? "TGerberDlg" : "TLochDlg");
  }
  QString proposed;
  // The package item brings up the save dialog with no option dialog before it; with no layout
  // file name it proposes LAYOUT.zip.
  QTimer::singleShot(0, [&proposed] {
    auto* save = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(save, nullptr);
    proposed = save->selectedFiles().value(0);
    save->reject();
  });
  fab->trigger();
  EXPECT_EQ(QFileInfo(proposed).fileName(), "LAYOUT.zip");
}

}  // namespace
}  // namespace kuprova
