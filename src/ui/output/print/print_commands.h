// The print command of the main window and its printer set-up: the print dialog, then one page
// on the printer, or in a PDF file the user names when the machine has no printer.
#pragma once

class QWidget;

namespace kuprova {
class Document;
}

namespace kuprova::ui {

class TPrint_Dlg;

// The print dialog, a child of the main window made on first use, so that its settings last
// while the program runs.
TPrint_Dlg* PrintDlg(QWidget* mainWindow);

// "&Печать    " and the print button: the dialog with the layout, then the page.
void SB_PrintClick(QWidget* mainWindow, const Document& doc, bool showHints);
// "Пр&интер настройка": the dialog's printer set-up (the caller has taken the tool's feedback
// away).
void Druckereinrichten1Click(QWidget* mainWindow);

// Prints one page with the dialog's settings; without a system printer it asks for the PDF
// file first. Failures are reported; returns whether a page was printed.
bool PrintPage(TPrint_Dlg& dlg);

}  // namespace kuprova::ui
