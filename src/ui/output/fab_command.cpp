/*
 * Implements the fabrication-package command. One save dialog is kept as a named child of the main
 * window and reused on later calls. After the user picks a name, the package is built from the
 * document's elements and board size, written as a zip, and the written files are reported through
 * the given prompts. Any std::exception thrown while building or writing is caught, and its
 * message is passed through TrCore into an error box.
 */
#include "ui/output/fab_command.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include "core/document/document.h"
#include "core/output/fab_package.h"
#include "fab/fab_archive.h"
#include "ui/i18n/core_texts.h"

namespace kuprova {

namespace {

// QT_TRANSLATE_NOOP only marks the caption for extraction. Caption() looks it up at call time, so
// it follows whichever catalogue is installed.
const char kCaption[] = QT_TRANSLATE_NOOP("kuprova::ui::FabCommand", "Пакет для изготовления");

QString Caption() {
  return QCoreApplication::translate("kuprova::ui::FabCommand", kCaption);
}

}  // namespace

QFileDialog* SaveFabDialog(QWidget* mainWindow) {
  // The search covers direct children only and goes by object name. The dialog created on the
  // first call is found again on every later call and keeps its state between them.
  if (auto* d = mainWindow->findChild<QFileDialog*>("SaveFabDialog", Qt::FindDirectChildrenOnly))
    return d;
  auto* d = new QFileDialog(mainWindow);
  d->setObjectName("SaveFabDialog");
  d->setWindowTitle(Caption());
  d->setAcceptMode(QFileDialog::AcceptSave);
  d->setFileMode(QFileDialog::AnyFile);
  d->setDefaultSuffix("zip");
  d->setNameFilter(QCoreApplication::translate("kuprova::ui::FabCommand", "Архив ZIP (*.zip)"));
  d->setOption(QFileDialog::DontUseNativeDialog);
  return d;
}

void FabPaketClick(QWidget* mainWindow, const Document& doc, const QString& layoutFile,
                   const OutputPrompts& prompts) {
  QFileDialog* save = SaveFabDialog(mainWindow);
  const QString layoutBase = QFileInfo(layoutFile).completeBaseName();
  // The proposed name comes from the layout file: "board.lay" becomes "board.zip", and a layout
  // with no name yet gives "LAYOUT.zip".
  save->selectFile((layoutBase.isEmpty() ? QString("LAYOUT") : layoutBase) + ".zip");
  const QString zip = prompts.runFileDialog(*save);
  // An empty name from runFileDialog counts as cancelled, and nothing is written.
  if (zip.isEmpty()) return;
  // For an unnamed layout, the files inside take the archive's base name: "/tmp/x.zip" gives "x".
  const QString base = layoutBase.isEmpty() ? QFileInfo(zip).completeBaseName() : layoutBase;
  try {
    const FabricationPackage p =
        MakeFabricationPackage(doc.elements, doc.boardWidth, doc.boardHeight, base.toStdString());
    // encodeName turns the path into the local 8-bit file-name encoding for the std::string
    // interface.
    const std::vector<std::string> names = WriteFabricationZip(QFile::encodeName(zip).toStdString(),
                                                               p, QDateTime::currentDateTimeUtc());
    // The archive's name, then one line per file in it, then a paragraph per empty copper side.
    QString text = QCoreApplication::translate("kuprova::ui::FabCommand", "Записан архив %1:")
                       .arg(QFileInfo(zip).fileName()) +
                   "\n";
    for (const std::string& n : names) text += "\n" + QString::fromStdString(n);
    for (int side : p.emptyCopperSides)
      text += "\n\n" +
              QCoreApplication::translate("kuprova::ui::FabCommand",
                                          "Медь стороны %1 пуста: её файл записан без рисунка.")
                  .arg(side);
    // The warning icon is used when at least one copper side was empty, the information icon
    // otherwise.
    prompts.message(mainWindow,
                    p.emptyCopperSides.empty() ? QMessageBox::Information : QMessageBox::Warning,
                    Caption(), text);
  } catch (const std::exception& e) {
    prompts.message(
        mainWindow, QMessageBox::Critical, Caption(),
        QCoreApplication::translate("kuprova::ui::FabCommand", "Пакет не записан.\n\n%1")
            .arg(ui::TrCore(e.what())));
  }
}

}  // namespace kuprova
