// The export commands of the file menu: Gerber files layer by layer, and the drill file.
// The dialogs live as children of the main window, created on first use, so that their settings
// last while the program runs.
#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>

class QAction;
class QFileDialog;
class QMenu;
class QWidget;

namespace kuprova {

class Document;
class TGerberDlg;
class TLochDlg;

// The modal steps of the commands, replaceable where no one can answer them (tests).
struct OutputPrompts {
  // Shows a dialog modally; true when it was closed with its OK button.
  std::function<bool(QDialog&)> execDialog;
  // Runs a file dialog; the chosen file name, or an empty text when it was cancelled.
  std::function<QString(QFileDialog&)> runFileDialog;
  std::function<void(QWidget* parent, QMessageBox::Icon, const QString& caption,
                     const QString& text)>
      message;
  // The real modal dialogs and message boxes.
  static OutputPrompts Interactive();
};

TGerberDlg* GerberDlg(QWidget* mainWindow);
TLochDlg* LochDlg(QWidget* mainWindow);
// Default extension "GBR", one filter, asks before overwriting, the folder must exist.
QFileDialog* SaveGerberDialog(QWidget* mainWindow);
// Default extension "DRL", one filter, asks before overwriting; keeps the name used last.
QFileDialog* SaveDrillDlg(QWidget* mainWindow);

// The success message of the Gerber export; when texts in the system font were left out, a second
// line says how many and that stroke text is plotted.
QString GerberSuccessMessage(int unplottedTexts);

// "&Формат Гербера": the export dialog again and again until the user closes it, one file per
// round. Every failure is reported; an input/output error ends the command.
void Gerber274Xerzeugen1Click(QWidget* mainWindow, const Document& doc,
                              const OutputPrompts& prompts = OutputPrompts::Interactive());
// "&Сверловка (Excellon)": asks the side and the file name and writes the drill file; reports
// when the file cannot be created or written.
void Bohrdaten1Click(QWidget* mainWindow, const Document& doc,
                     const OutputPrompts& prompts = OutputPrompts::Interactive());

// The submenu "&Экспорт файла" with its items, for the file menu; `document` gives the layout
// and `layoutFile` the name of its file (empty while it has none) when an item is chosen.
QMenu* CreateExportMenu(QWidget* mainWindow, std::function<const Document&()> document,
                        std::function<QString()> layoutFile = {});

}  // namespace kuprova
