// The drill export dialog: from which side the board is drilled.
#pragma once

#include <QDialog>

class QPushButton;
class QRadioButton;

namespace kuprova {

class TLochDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TLochDlg(QWidget* parent = nullptr);

  QRadioButton* RB_Kupfer;
  QRadioButton* RB_Best;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;

  bool fromCopper() const;

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace kuprova
