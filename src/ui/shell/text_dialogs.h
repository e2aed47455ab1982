// The two lettering dialogs: TTXT_Dlg for a text in the system font, TLinienText_Dlg for stroke
// text. Both keep what they show from one use to the next.
#pragma once

#include <QDialog>
#include <QValidator>
#include <string>

#include "core/editor/text_placement.h"
#include "core/view/stroke_font.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kuprova::ui {

class TMySpinEdit;

// Text as the layout stores it: bytes of code page 1251.
std::string ToCp1251(const QString& text);
QString FromCp1251(const std::string& bytes);

// Refuses, as it is typed or pasted, every character that code page 1251 cannot hold and every
// text of more than maxBytes bytes in it, so that nothing is ever stored as corrupt bytes.
class Cp1251Validator : public QValidator {
 public:
  Cp1251Validator(int maxBytes, QObject* parent) : QValidator(parent), maxBytes_(maxBytes) {}
  State validate(QString& input, int& pos) const override;

 private:
  int maxBytes_;
};

// The height a dialog's spin edit stands for, within its limits: Enter confirms a dialog without
// the edit losing the focus, which is where the edit itself would clamp.
float HeightOf(TMySpinEdit* se);

// The rotation radio buttons both dialogs share.
struct RotationButtons {
  QRadioButton* RB_0 = nullptr;
  QRadioButton* RB_90 = nullptr;
  QRadioButton* RB_180 = nullptr;
  QRadioButton* RB_270 = nullptr;
  int rotation() const;
  void setRotation(int degrees);
};

// "Текст-Windows".
class TTXT_Dlg : public QDialog {
  Q_OBJECT
 public:
  explicit TTXT_Dlg(QWidget* parent = nullptr);

  // The screen's logical resolution where the dialog is (96 on usual displays).
  int PixelsPerInch() const;
  // The dialog's values, and filling it from them.
  TextEdit values();
  void fill(const TextEdit& edit);

  QLineEdit* Edit1 = nullptr;
  QLabel* Label2 = nullptr;
  TMySpinEdit* SE_Hoehe = nullptr;
  RotationButtons rotationButtons;
  QRadioButton*& RB_0 = rotationButtons.RB_0;
  QRadioButton*& RB_90 = rotationButtons.RB_90;
  QRadioButton*& RB_180 = rotationButtons.RB_180;
  QRadioButton*& RB_270 = rotationButtons.RB_270;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;
};

// "Чертёжный шрифт".
class TLinienText_Dlg : public QDialog {
  Q_OBJECT
 public:
  explicit TLinienText_Dlg(QWidget* parent = nullptr);

  StrokeTextSettings settings();

  QLineEdit* E_Text = nullptr;
  TMySpinEdit* SE_Hoehe = nullptr;
  QRadioButton* RB_Proportional = nullptr;
  QRadioButton* RB_Fest = nullptr;
  QRadioButton* RB_Duenn = nullptr;
  QRadioButton* RB_Normal = nullptr;
  QRadioButton* RB_Dick = nullptr;
  RotationButtons rotationButtons;
  QRadioButton*& RB_0 = rotationButtons.RB_0;
  QRadioButton*& RB_90 = rotationButtons.RB_90;
  QRadioButton*& RB_180 = rotationButtons.RB_180;
  QRadioButton*& RB_270 = rotationButtons.RB_270;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;
};

}  // namespace kuprova::ui
