#include "ui/output/fab_command.h"

#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include "core/document/document.h"
#include "core/output/fab_package.h"
#include "fab/fab_archive.h"

namespace kuprova {

namespace {

const char kCaption[] = "Пакет для изготовления";

}  // namespace

QFileDialog* SaveFabDialog(QWidget* mainWindow) {
  if (auto* d = mainWindow->findChild<QFileDialog*>("SaveFabDialog", Qt::FindDirectChildrenOnly))
    return d;
  auto* d = new QFileDialog(mainWindow);
  d->setObjectName("SaveFabDialog");
  d->setWindowTitle(kCaption);
  d->setAcceptMode(QFileDialog::AcceptSave);
  d->setFileMode(QFileDialog::AnyFile);
  d->setDefaultSuffix("zip");
  d->setNameFilter("Архив ZIP (*.zip)");
  d->setOption(QFileDialog::DontUseNativeDialog);
  return d;
}

void FabPaketClick(QWidget* mainWindow, const Document& doc, const QString& layoutFile,
                   const OutputPrompts& prompts) {
  QFileDialog* save = SaveFabDialog(mainWindow);
  const QString layoutBase = QFileInfo(layoutFile).completeBaseName();
  save->selectFile((layoutBase.isEmpty() ? QString("LAYOUT") : layoutBase) + ".zip");
  const QString zip = prompts.runFileDialog(*save);
  if (zip.isEmpty()) return;
  const QString base = layoutBase.isEmpty() ? QFileInfo(zip).completeBaseName() : layoutBase;
  try {
    const FabricationPackage p =
        MakeFabricationPackage(doc.elements, doc.boardWidth, doc.boardHeight, base.toStdString());
    const std::vector<std::string> names = WriteFabricationZip(QFile::encodeName(zip).toStdString(),
                                                               p, QDateTime::currentDateTimeUtc());
    QString text = QString("Записан архив %1:\n").arg(QFileInfo(zip).fileName());
    for (const std::string& n : names) text += "\n" + QString::fromStdString(n);
    for (int side : p.emptyCopperSides)
      text += QString("\n\nМедь стороны %1 пуста: её файл записан без рисунка.").arg(side);
    prompts.message(mainWindow,
                    p.emptyCopperSides.empty() ? QMessageBox::Information : QMessageBox::Warning,
                    kCaption, text);
  } catch (const std::exception& e) {
    prompts.message(mainWindow, QMessageBox::Critical, kCaption,
                    "Пакет не записан.\n\n" + QString::fromLocal8Bit(e.what()));
  }
}

}  // namespace kuprova
