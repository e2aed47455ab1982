// "Пакет для изготовления…": every layer for the board house in one zip archive.
#pragma once

#include <QString>

#include "ui/output/output_commands.h"

class QFileDialog;
class QWidget;

namespace kuprova {

class Document;

// Default extension "zip", one filter, asks before overwriting; a child of the main window.
QFileDialog* SaveFabDialog(QWidget* mainWindow);

// Asks for the archive's name (proposing the layout's name), writes the package and reports the
// files it wrote, or why it could not. The files inside are named after the layout file
// (`layoutFile`), or after the archive while the layout has no name yet.
void FabPaketClick(QWidget* mainWindow, const Document& doc, const QString& layoutFile,
                   const OutputPrompts& prompts = OutputPrompts::Interactive());

}  // namespace kuprova
