// The two small dialogs of the print dialog: the printer's correction factors and the number of
// copies on the sheet with the gap between them.
#pragma once

#include <QDialog>
#include <functional>

class QLineEdit;
class QPushButton;

namespace kuprova::ui {

class TMySpinEdit;

class TKorrekturDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TKorrekturDlg(QWidget* parent = nullptr);

  QLineEdit* HKorrektur;
  QLineEdit* VKorrektur;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;

  double hc() const { return hc_; }
  double vc() const { return vc_; }

  // Shows the refusal of factors out of range; replaceable where no one can answer it (tests).
  std::function<void(QWidget* parent, const QString& text)> refuse;

  static const char* const kRangeMessage;

  void done(int r) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  double hc_ = 1.0;
  double vc_ = 1.0;
  bool ok_ = false;
};

class TKachel_Dlg : public QDialog {
  Q_OBJECT

 public:
  explicit TKachel_Dlg(QWidget* parent = nullptr);

  TMySpinEdit* KachelX;
  TMySpinEdit* KachelY;
  TMySpinEdit* Abstand;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;

  int tilesAcross();
  int tilesDown();
  double gapMm();

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace kuprova::ui
