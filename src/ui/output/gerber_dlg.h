// The Gerber export dialog: which layer, mirrored or not, outline, drill centre marks.
#pragma once

#include <QDialog>

#include "core/output/gerber_export.h"

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace kuprova {

class TGerberDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TGerberDlg(QWidget* parent = nullptr);

  QRadioButton* K1;
  QRadioButton* B1;
  QRadioButton* LStop1;
  QRadioButton* K2;
  QRadioButton* B2;
  QRadioButton* LStop2;
  QCheckBox* Spiegeln;
  QCheckBox* Umriss;
  QCheckBox* Koernen;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;

  GerberLayer chosenLayer() const;
  GerberOptions options() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Choosing a layer sets mirror and outline to what that layer usually needs.
  void LayerClick(GerberLayer layer);
};

}  // namespace kuprova
