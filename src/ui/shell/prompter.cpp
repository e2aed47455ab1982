/*
 * DialogPrompter answers the Prompter interface with real modal Qt dialogs: one message box for
 * questions and three file dialogs. Each dialog is built on the stack, run with exec() and
 * destroyed when the call returns, so no state passes from one call to the next. The file methods
 * return an empty string when the dialog is not accepted or nothing is selected, and otherwise the
 * first selected path. Their filter names go through QCoreApplication::translate under the context
 * "kuprova::ui::Prompter".
 */
#include "ui/shell/prompter.h"

#include <QCoreApplication>
#include <QFileDialog>

namespace kuprova::ui {

QMessageBox::StandardButton DialogPrompter::Ask(QWidget* parent, QMessageBox::Icon icon,
                                                const QString& caption, const QString& text,
                                                QMessageBox::StandardButtons buttons) {
  QMessageBox box(icon, caption, text, buttons, parent);
  // For a box built from standard buttons, exec() returns the clicked button's value, which the
  // cast turns back into the enum.
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

QString DialogPrompter::OpenFileName(QWidget* parent) {
  QFileDialog dlg(parent);
  dlg.setAcceptMode(QFileDialog::AcceptOpen);
  // ExistingFile accepts exactly one file, and only one that already exists.
  dlg.setFileMode(QFileDialog::ExistingFile);
  // The default suffix is appended only when the chosen name has no suffix of its own, so "plan"
  // becomes "plan.LAY".
  dlg.setDefaultSuffix("LAY");
  dlg.setNameFilters(
      {QCoreApplication::translate("kuprova::ui::Prompter", "Layout-Dateine (*.lay *.LAY)"),
       QCoreApplication::translate("kuprova::ui::Prompter", "Alle Dateien (*)")});
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return {};
  return dlg.selectedFiles().first();
}

QString DialogPrompter::SaveFileName(QWidget* parent) {
  QFileDialog dlg(parent);
  dlg.setAcceptMode(QFileDialog::AcceptSave);
  dlg.setDefaultSuffix("LAY");
  dlg.setNameFilters(
      {QCoreApplication::translate("kuprova::ui::Prompter", "Layout-Dateine (*.LAY *.lay)"),
       QCoreApplication::translate("kuprova::ui::Prompter", "Alle Dateien (*)")});
  // Asking before an existing file is overwritten is the dialog's default.
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return {};
  return dlg.selectedFiles().first();
}

QString DialogPrompter::SaveMacroFileName(QWidget* parent) {
  QFileDialog dlg(parent);
  dlg.setObjectName("MakroSaveDialog");
  dlg.setAcceptMode(QFileDialog::AcceptSave);
  dlg.setFileMode(QFileDialog::AnyFile);  // the folder must exist
  dlg.setDefaultSuffix("LMK");
  dlg.setNameFilters(
      {QCoreApplication::translate("kuprova::ui::Prompter", "Layout-Makros (*.LMK *.lmk)"),
       QCoreApplication::translate("kuprova::ui::Prompter", "Alle Dateien (*)")});
  if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return {};
  return dlg.selectedFiles().first();
}

}  // namespace kuprova::ui
