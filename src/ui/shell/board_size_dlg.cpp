/*
 * Runs the board size dialog: Execute fills both fields from the current size in logical units,
 * runs the dialog modally and, on OK, reads the fields back. done() checks both fields when the OK
 * button closes the dialog and, if either fails BoardSideFromField, shows a message and keeps the
 * dialog open. confirmed_ is set by the OK button's click, cleared on each showing, and read by
 * both done() and Execute.
 */
#include "ui/shell/board_size_dlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/shell/board_size.h"
#include "ui/shell/prompter.h"

namespace kuprova::ui {

TL_Groesse::TL_Groesse(Prompter& prompter, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), prompter_(prompter) {
  setObjectName("L_Groesse");
  setWindowTitle(tr("Чертёж"));
  auto* box = new QGroupBox(tr("Размеры   (макс. 300x300 мм)"), this);
  auto* grid = new QGridLayout(box);
  Breite = new QLineEdit(box);
  Breite->setObjectName("Breite");
  Hoehe = new QLineEdit(box);
  Hoehe->setObjectName("Hoehe");
  grid->addWidget(new QLabel(tr("Ширина [мм]:"), box), 0, 0);
  grid->addWidget(new QLabel(tr("Высота [мм]:"), box), 0, 1);
  grid->addWidget(Breite, 1, 0);
  grid->addWidget(Hoehe, 1, 1);
  OKBtn = new QPushButton(tr("&OK"), this);
  OKBtn->setObjectName("OKBtn");
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton(tr("О&тмена"), this);
  CancelBtn->setObjectName("CancelBtn");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  auto* outer = new QVBoxLayout(this);
  outer->addWidget(box);
  outer->addLayout(buttons);
  // confirmed_ is set before accept() so that done() can tell an OK press from any other accept,
  // which goes through unchecked.
  connect(OKBtn, &QPushButton::clicked, this, [this] {
    confirmed_ = true;
    accept();
  });
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  setFixedSize(sizeHint());
}

void TL_Groesse::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Cleared on each showing so that an OK from an earlier run does not count for this one.
  confirmed_ = false;
  Breite->setFocus();
  Breite->selectAll();
}

void TL_Groesse::done(int result) {
  // Enter presses the default button; Escape and the window's close button cancel unchecked.
  if (result == Accepted && confirmed_ &&
      (!BoardSideFromField(Breite->text().toStdString()) ||
       !BoardSideFromField(Hoehe->text().toStdString()))) {
    prompter_.Ask(this, QMessageBox::Information, windowTitle(),
                  tr("Der Wert muß zwischen 10..300 мм liegen."), QMessageBox::Ok);
    confirmed_ = false;
    // Returning without calling QDialog::done keeps the dialog open with the entered text, so the
    // user can correct it.
    return;
  }
  QDialog::done(result);
}

bool TL_Groesse::Execute(std::int32_t& width, std::int32_t& height) {
  Breite->setText(QString::number(BoardFieldMm(width)));
  Hoehe->setText(QString::number(BoardFieldMm(height)));
  // An accept that did not come through the OK button is treated as a cancel, because done()
  // checked nothing then.
  if (exec() != Accepted || !confirmed_) return false;
  // Dereferencing is sound here: done() let Accepted through with confirmed_ only after both
  // fields parsed.
  width = *BoardSideFromField(Breite->text().toStdString());
  height = *BoardSideFromField(Hoehe->text().toStdString());
  return true;
}

}  // namespace kuprova::ui
