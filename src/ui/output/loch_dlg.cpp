/*
 * Builds the modal drill-export dialog. Two radio buttons in one group pick the side the board is
 * drilled from, with the copper side checked at first, and OK or cancel close it through accept
 * and reject. The caller reads the choice through fromCopper once the dialog has returned, and the
 * layout keeps the dialog at one fixed size.
 */
#include "ui/output/loch_dlg.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

namespace kuprova {

TLochDlg::TLochDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("TLochDlg");
  setWindowTitle(tr("Экспорт данных сверловки"));
  setModal(true);

  RB_Kupfer = new QRadioButton(tr("Сверлить со стороны &Рисунка"));
  RB_Kupfer->setObjectName("RB_Kupfer");
  // Copper side is the starting choice, so fromCopper is true until the user picks the other
  // button. The dialog object is reused, so a later choice stays in force.
  RB_Kupfer->setChecked(true);
  RB_Best = new QRadioButton(tr("Сверлить со стороны &Монтажа"));
  RB_Best->setObjectName("RB_Best");
  auto* box = new QGroupBox(tr("Сторона сверловки"));
  auto* sides = new QVBoxLayout(box);
  sides->addWidget(RB_Kupfer);
  sides->addWidget(RB_Best);

  auto* note = new QLabel(tr("Сверловка экспортируется в формате EXELLON"));
  note->setWordWrap(true);
  note->setStyleSheet("color: navy");

  OKBtn = new QPushButton(tr("&OK"));
  OKBtn->setObjectName("OKBtn");
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton(tr("О&тмена"));
  CancelBtn->setObjectName("CancelBtn");
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  auto* top = new QVBoxLayout(this);
  top->addWidget(box);
  top->addWidget(note);
  top->addLayout(buttons);
  // SetFixedSize holds the dialog at its layout's size hint, so the user cannot resize it.
  top->setSizeConstraint(QLayout::SetFixedSize);
}

bool TLochDlg::fromCopper() const {
  return RB_Kupfer->isChecked();
}

// Centred on the screen rather than over the main window.
void TLochDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // screen() can be null while the dialog has no screen; the position is then left as it is.
  if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

}  // namespace kuprova
