#include "ui/output/print/print_commands.h"

#include <QCoreApplication>
#include <QFile>
#include <QPainter>

#include "core/document/document.h"
#include "core/document/file_io.h"
#include "ui/i18n/core_texts.h"
#include "ui/output/print/print_dlg.h"

namespace kuprova::ui {

TPrint_Dlg* PrintDlg(QWidget* mainWindow) {
  if (auto* existing = mainWindow->findChild<TPrint_Dlg*>("TPrint_Dlg", Qt::FindDirectChildrenOnly))
    return existing;
  return new TPrint_Dlg(mainWindow);
}

void SB_PrintClick(QWidget* mainWindow, const Document& doc, bool showHints) {
  // A system printer prints whatever its name; the old rule that ignored printers with names
  // shorter than five characters stood for "no printer installed", which here means a PDF file.
  TPrint_Dlg* dlg = PrintDlg(mainWindow);
  dlg->SetShowHint(showHints);
  dlg->SetJob({&doc.elements, static_cast<int>(doc.boardWidth), static_cast<int>(doc.boardHeight)});
  dlg->setWindowTitle(dlg->PrinterCaption());
  if (!dlg->prompts().execDialog(*dlg)) return;
  PrintPage(*dlg);
}

void Druckereinrichten1Click(QWidget* mainWindow) {
  TPrint_Dlg* dlg = PrintDlg(mainWindow);
  dlg->prompts().setupPrinter(dlg->printer(), mainWindow);
  dlg->setWindowTitle(dlg->PrinterCaption());
}

bool PrintPage(TPrint_Dlg& dlg) {
  QPrinter& printer = dlg.printer();
  const PrintSettings p = dlg.Settings();
  if (dlg.PrintsToPdf()) {
    const QString name = dlg.prompts().pdfFileName(&dlg);
    if (name.isEmpty()) return false;
    try {
      const QByteArray pdf = PrintPdf(printer.pageLayout(), name, dlg.job(), p);
      if (pdf.isEmpty())
        // The problem is looked up among the core's texts when the error is shown.
        throw FileError(QFile::encodeName(name).toStdString(),
                        QT_TRANSLATE_NOOP("core", "cannot make the PDF page"));
      AtomicFile out(QFile::encodeName(name).toStdString());
      out.Write(pdf.constData(), static_cast<std::size_t>(pdf.size()));
      out.Commit();
    } catch (const std::exception& e) {
      dlg.prompts().error(dlg.parentWidget(), TrCore(e.what()));
      return false;
    }
    return true;
  }
  QPainter painter;
  if (!painter.begin(&printer)) {
    dlg.prompts().error(
        dlg.parentWidget(),
        QCoreApplication::translate("kuprova::ui::PrintCommands", "Печать на %1 невозможна.")
            .arg(printer.printerName()));
    return false;
  }
  // The printer's canvas starts at the corner of its printable area, as the preview's page does.
  PaintPrintedPage(painter, printer.logicalDpiX(), printer.logicalDpiY(), dlg.job(), p,
                   SheetOriginFor(p, dlg.PageMm().width()));
  if (!painter.end()) {
    dlg.prompts().error(
        dlg.parentWidget(),
        QCoreApplication::translate("kuprova::ui::PrintCommands", "Печать не завершена."));
    return false;
  }
  return true;
}

}  // namespace kuprova::ui
