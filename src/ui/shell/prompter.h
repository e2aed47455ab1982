// The modal questions and file choices of the main window, behind an interface so that widget
// tests can answer them.
#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace kuprova::ui {

class Prompter {
 public:
  virtual ~Prompter() = default;
  virtual QMessageBox::StandardButton Ask(QWidget* parent, QMessageBox::Icon icon,
                                          const QString& caption, const QString& text,
                                          QMessageBox::StandardButtons buttons) = 0;
  // An empty name when the user cancelled.
  virtual QString OpenFileName(QWidget* parent) = 0;
  virtual QString SaveFileName(QWidget* parent) = 0;
  // MakroSaveDialog: a macro file name (*.LMK), or empty.
  virtual QString SaveMacroFileName(QWidget*) { return {}; }
};

// Message boxes and the file dialogs OpenDialog and SaveDialog.
class DialogPrompter : public Prompter {
 public:
  QMessageBox::StandardButton Ask(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                                  const QString& text,
                                  QMessageBox::StandardButtons buttons) override;
  QString OpenFileName(QWidget* parent) override;
  QString SaveFileName(QWidget* parent) override;
  QString SaveMacroFileName(QWidget* parent) override;
};

}  // namespace kuprova::ui
