/*
 * Runs the export commands. The Gerber and drill exports each show a settings dialog, then a save
 * dialog, then write the file through the core exporters and report the outcome through an
 * OutputPrompts set. The settings and save dialogs are looked up by object name among the main
 * window's direct children and made only when absent, so each keeps its state from one command to
 * the next. CreateExportMenu builds the submenu, whose actions fetch the current document when
 * triggered and call these commands with the interactive prompts.
 */
#include "ui/output/output_commands.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>

#include "core/document/document.h"
#include "core/document/file_io.h"
#include "core/output/drill_export.h"
#include "core/output/gerber_export.h"
#include "ui/i18n/core_texts.h"
#include "ui/output/fab_command.h"
#include "ui/output/gerber_dlg.h"
#include "ui/output/loch_dlg.h"

namespace kuprova {

namespace {

// Only marked for translation here; GerberCaption translates it each time a caption is shown.
const char kGerberCaption[] =
    QT_TRANSLATE_NOOP("kuprova::ui::OutputCommands", "Gerberfile im RS274X-Format");

QString GerberCaption() {
  return QCoreApplication::translate("kuprova::ui::OutputCommands", kGerberCaption);
}

// Looks for a direct child with this object name. When there is none, make creates the widget, and
// the name is set so that the next call finds it. make therefore runs only while no such child
// exists.
template <typename T>
T* Child(QWidget* mainWindow, const char* name, const std::function<T*()>& make) {
  if (T* existing = mainWindow->findChild<T*>(name, Qt::FindDirectChildrenOnly)) return existing;
  T* made = make();
  made->setObjectName(name);
  return made;
}

QFileDialog* SaveDialog(QWidget* mainWindow, const char* name, const QString& suffix,
                        const QString& filter) {
  return Child<QFileDialog>(mainWindow, name, [&] {
    auto* d = new QFileDialog(mainWindow);
    d->setAcceptMode(QFileDialog::AcceptSave);
    d->setFileMode(QFileDialog::AnyFile);
    d->setDefaultSuffix(suffix);
    d->setNameFilter(filter);
    // The Qt dialog, the same on every desktop; it asks before overwriting and accepts names in
    // existing folders only.
    d->setOption(QFileDialog::DontUseNativeDialog);
    return d;
  });
}

// Converts the chosen name to the local file-system encoding, because the core exporters take a
// byte-string path.
std::string FileName(const QString& name) {
  return QFile::encodeName(name).toStdString();
}

// The general error report for input and output errors.
void ReportError(QWidget* mainWindow, const OutputPrompts& prompts, const std::exception& e) {
  // e.what() is looked up among the core's translated texts. The caption is the application's
  // display name, not the command's caption.
  prompts.message(mainWindow, QMessageBox::Critical, QApplication::applicationDisplayName(),
                  ui::TrCore(e.what()));
}

}  // namespace

QString GerberSuccessMessage(int unplottedTexts) {
  // A count of zero or below gives the one-line message. Otherwise %1 takes the count, so 3
  // left-out texts put 3 into the second line.
  if (unplottedTexts <= 0)
    return QCoreApplication::translate("kuprova::ui::OutputCommands",
                                       "Datei wurde erfolgreich erstellt.");
  return QCoreApplication::translate("kuprova::ui::OutputCommands",
                                     "Datei wurde erfolgreich erstellt.\nТексты шрифта Windows не "
                                     "выводятся (пропущено: %1); чертёжный шрифт выводится.")
      .arg(unplottedTexts);
}

OutputPrompts OutputPrompts::Interactive() {
  OutputPrompts p;
  // Returns true only for Accepted; rejecting the dialog or closing its window gives false.
  p.execDialog = [](QDialog& d) { return d.exec() == QDialog::Accepted; };
  p.runFileDialog = [](QFileDialog& d) {
    // Cancelling, or accepting with nothing selected, yields an empty string, which the commands
    // treat as a cancel.
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return QString();
    return d.selectedFiles().constFirst();
  };
  p.message = [](QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                 const QString& text) {
    // A modal box with one button; the call returns once the user has closed it.
    QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
    box.exec();
  };
  return p;
}

TGerberDlg* GerberDlg(QWidget* mainWindow) {
  return Child<TGerberDlg>(mainWindow, "TGerberDlg", [&] { return new TGerberDlg(mainWindow); });
}

TLochDlg* LochDlg(QWidget* mainWindow) {
  return Child<TLochDlg>(mainWindow, "TLochDlg", [&] { return new TLochDlg(mainWindow); });
}

QFileDialog* SaveGerberDialog(QWidget* mainWindow) {
  return SaveDialog(
      mainWindow, "SaveGerberDialog", "GBR",
      QCoreApplication::translate("kuprova::ui::OutputCommands", "Gerber-274X Dateien (*.GBR)"));
}

QFileDialog* SaveDrillDlg(QWidget* mainWindow) {
  return SaveDialog(mainWindow, "SaveDrillDlg", "DRL",
                    QCoreApplication::translate("kuprova::ui::OutputCommands",
                                                "Drill-Dateien (Excellon) (*.DRL)"));
}

void Gerber274Xerzeugen1Click(QWidget* mainWindow, const Document& doc,
                              const OutputPrompts& prompts) {
  // Both dialogs are reused, so the layer, the options and the folder chosen last are offered
  // again.
  TGerberDlg* dlg = GerberDlg(mainWindow);
  QFileDialog* save = SaveGerberDialog(mainWindow);
  // Each round starts with the layer dialog and only cancelling it ends the loop, so several
  // layers can be exported in one command.
  while (prompts.execDialog(*dlg)) {
    const GerberOptions options = dlg->options();
    // The file name is preset from the chosen layer in each round, so switching layers changes the
    // proposed name while the folder stays as last used.
    save->selectFile(QString::fromLatin1(GerberFileName(options.layer)));
    const QString name = prompts.runFileDialog(*save);
    // A cancelled save dialog goes back to the layer dialog instead of ending the command.
    if (name.isEmpty()) continue;
    try {
      std::string reason;
      // A false return is reported and the loop goes on; only an exception leaves the command.
      if (PlotteGerberfile(FileName(name), doc.elements, doc.boardWidth, doc.boardHeight, options,
                           &reason)) {
        prompts.message(mainWindow, QMessageBox::Information, GerberCaption(),
                        GerberSuccessMessage(CountUnplottedTexts(doc.elements, options.layer)));
      } else {
        prompts.message(mainWindow, QMessageBox::Critical, GerberCaption(),
                        QCoreApplication::translate("kuprova::ui::OutputCommands",
                                                    "Datei konnte nicht erstellt werden!"));
      }
    } catch (const std::exception& e) {
      // The exception is shown and the command ends at once, without showing the layer dialog
      // again.
      ReportError(mainWindow, prompts, e);
      return;
    }
  }
}

void Bohrdaten1Click(QWidget* mainWindow, const Document& doc, const OutputPrompts& prompts) {
  TLochDlg* dlg = LochDlg(mainWindow);
  // Cancelling either the side dialog or the save dialog ends the command without writing
  // anything.
  if (!prompts.execDialog(*dlg)) return;
  // No name is preselected, so the reused save dialog offers the name used last.
  const QString name = prompts.runFileDialog(*SaveDrillDlg(mainWindow));
  if (name.isEmpty()) return;
  try {
    // The side is read after the save dialog has closed, from the dialog kept as a child of the
    // main window.
    WriteDrillFile(FileName(name), doc.elements, doc.boardWidth, doc.boardHeight,
                   dlg->fromCopper());
  } catch (const std::exception& e) {
    // Any exception from writing is shown. No success message is given in either case.
    ReportError(mainWindow, prompts, e);
  }
}

QMenu* CreateExportMenu(QWidget* mainWindow, std::function<const Document&()> document,
                        std::function<QString()> layoutFile) {
  // The menu is parented to the main window, which deletes it along with itself.
  auto* menu = new QMenu(
      QCoreApplication::translate("kuprova::ui::OutputCommands", "&Экспорт файла"), mainWindow);
  menu->setObjectName("Gerber274Xerzeugen1");
  QAction* gerber = menu->addAction(
      QCoreApplication::translate("kuprova::ui::OutputCommands", "&Формат Гербера"));
  gerber->setObjectName("GerberFormat1");
  gerber->setStatusTip(QCoreApplication::translate("kuprova::ui::OutputCommands",
                                                   "Экспорт файла в формате Гербера *.gbr"));
  // With the main window as the context object, the connection ends when the window is destroyed.
  // document() is called at trigger time, so the layout current at that moment is exported.
  QObject::connect(gerber, &QAction::triggered, mainWindow,
                   [mainWindow, document] { Gerber274Xerzeugen1Click(mainWindow, document()); });
  QAction* drill = menu->addAction(
      QCoreApplication::translate("kuprova::ui::OutputCommands", "&Сверловка (Excellon)"));
  drill->setObjectName("BohrDatenExcellon1");
  drill->setStatusTip(QCoreApplication::translate("kuprova::ui::OutputCommands",
                                                  "Экспорт данных сверловки в формате EXELLON"));
  QObject::connect(drill, &QAction::triggered, mainWindow,
                   [mainWindow, document] { Bohrdaten1Click(mainWindow, document()); });
  QAction* fab = menu->addAction(
      QCoreApplication::translate("kuprova::ui::OutputCommands", "&Пакет для изготовления…"));
  fab->setObjectName("FabPaket1");
  fab->setStatusTip(QCoreApplication::translate(
      "kuprova::ui::OutputCommands",
      "Все слои, сверловка и описание для изготовителя плат в одном архиве *.zip"));
  QObject::connect(fab, &QAction::triggered, mainWindow, [mainWindow, document, layoutFile] {
    // An empty layoutFile function gives an empty name, which is the same as a layout that has no
    // file yet.
    FabPaketClick(mainWindow, document(), layoutFile ? layoutFile() : QString());
  });
  return menu;
}

}  // namespace kuprova
