// TL_Groesse: the board size dialog of the new-layout command and the options menu.
#pragma once

#include <QDialog>
#include <cstdint>

class QLineEdit;
class QPushButton;

namespace kuprova::ui {

class Prompter;

class TL_Groesse : public QDialog {
  Q_OBJECT
 public:
  TL_Groesse(Prompter& prompter, QWidget* parent);

  // Shows the board's size and runs the dialog; on OK the new size (logical units) is handed
  // back through width and height and the result is true.
  bool Execute(std::int32_t& width, std::int32_t& height);

  QLineEdit* Breite = nullptr;
  QLineEdit* Hoehe = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;
  void done(int result) override;

 private:
  Prompter& prompter_;
  bool confirmed_ = false;
};

}  // namespace kuprova::ui
