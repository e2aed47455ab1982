/*
 * Builds the two sub-dialogs of the print dialog. The correction dialog keeps the accepted
 * horizontal and vertical factors in hc_ and vc_ and copies them into its two edits each time it
 * is shown. On OK it parses and range-checks both factors before storing them; a pair out of range
 * is refused and the dialog stays open. The tiling dialog holds three spin edits for copies
 * across, copies down and the gap, and its getters read them back rounded and clamped.
 */
#include "ui/output/print/korrektur_dlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <cmath>

#include "core/output/print_setup.h"
#include "ui/controls/dialog_parts.h"
#include "ui/controls/my_spin.h"

namespace kuprova::ui {

// Only marked for translation here; done translates it when a pair of factors is refused.
const char* const TKorrekturDlg::kRangeMessage = QT_TRANSLATE_NOOP(
    "kuprova::ui::TKorrekturDlg", "Die Korrekturfaktoren müssen\rzwischen 0.8...1.2 liegen.\r");

TKorrekturDlg::TKorrekturDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("TKorrekturDlg");
  setWindowTitle(tr("Коэфф-нт поправки"));
  setModal(true);
  auto* note = new QLabel(
      tr("При подключении некоторых принтеров распечатка может выходить в искажённом виде. Для "
         "исправле- ния введите горизонтальный и вертикальный коэф- фициенты поправок. 1 на "
         "распрямление, 1 на анти- сплющивание распечатки."));
  note->setWordWrap(true);
  note->setFixedWidth(260);
  HKorrektur = new QLineEdit;
  HKorrektur->setObjectName("HKorrektur");
  VKorrektur = new QLineEdit;
  VKorrektur->setObjectName("VKorrektur");
  auto* hLabel = new QLabel(tr("Горизонт. поправка:"));
  hLabel->setBuddy(HKorrektur);
  auto* vLabel = new QLabel(tr("Вертик. поправка:"));
  vLabel->setBuddy(VKorrektur);

  auto* top = new QVBoxLayout(this);
  top->addWidget(note);
  top->addWidget(hLabel);
  top->addWidget(HKorrektur);
  top->addWidget(vLabel);
  top->addWidget(VKorrektur);
  top->addLayout(OkCancelRow(this, OKBtn, CancelBtn, false));
  top->setSizeConstraint(QLayout::SetFixedSize);
  // ok_ records that the OK button, and not some other path to accept, is closing the dialog; done
  // checks it.
  connect(OKBtn, &QPushButton::clicked, this, [this] {
    ok_ = true;
    done(Accepted);
  });

  // The default refusal is a modal information box, and the dialog stays open behind it.
  refuse = [](QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Information, tr("Information"), text, QMessageBox::Ok, parent);
    box.exec();
  };
}

void TKorrekturDlg::showEvent(QShowEvent* event) {
  // The edits are refilled from the stored factors on every show, so text typed before a cancel
  // does not come back.
  HKorrektur->setText(QString::fromStdString(FormatCorrection(hc_)));
  VKorrektur->setText(QString::fromStdString(FormatCorrection(vc_)));
  QDialog::showEvent(event);
  CentreOnScreen(this);
}

void TKorrekturDlg::done(int r) {
  // Only "&OK" takes the texts; cancelling or the closing box keeps the factors in force.
  if (!ok_) {
    // Without OK, an Accepted result is turned into Rejected, so execDialog reports false and the
    // factors stay as they were.
    QDialog::done(r == Accepted ? Rejected : r);
    return;
  }
  // The flag is cleared before the check, so after a refusal the next done again needs a fresh
  // click on OK.
  ok_ = false;
  const double h = ParseCorrection(HKorrektur->text().toStdString());
  const double v = ParseCorrection(VKorrektur->text().toStdString());
  if (!CorrectionInRange(h, v)) {
    // The carriage returns break the lines of the message.
    refuse(this, tr(kRangeMessage).replace('\r', '\n').trimmed());
    // Returning without calling QDialog::done keeps the dialog open, with the typed texts still
    // there to correct.
    return;
  }
  // Both factors are stored together and only when the pair passes. If one of the two is out of
  // range, neither changes.
  hc_ = h;
  vc_ = v;
  QDialog::done(Accepted);
}

TKachel_Dlg::TKachel_Dlg(QWidget* parent) : QDialog(parent) {
  setObjectName("TKachel_Dlg");
  setWindowTitle(tr("Кол-во"));
  setModal(true);
  // Gives each spin edit its range, step, number of decimal places and starting value.
  auto spin = [](const char* name, float lo, float hi, float step, int decimals, float value) {
    auto* s = new TMySpinEdit;
    s->setObjectName(name);
    s->SetMinValue(lo);
    s->SetMaxValue(hi);
    s->SetIncrement(step);
    s->SetNachkommaStellen(decimals);
    s->SetValue(value);
    s->setFixedWidth(70);
    return s;
  };
  KachelX = spin("KachelX", 1, 20, 1, 0, 1);
  KachelY = spin("KachelY", 1, 20, 1, 0, 1);
  // The gap runs from 0 to 50 in steps of 0.1 with one decimal place. The copy counts run from 1
  // to 20 in whole steps.
  Abstand = spin("Abstand", 0, 50, 0.1f, 1, 0);

  auto* count = new QGroupBox(tr("Число рисунковn"));
  auto* grid = new QGridLayout(count);
  auto* x = new QLabel("X:");
  x->setBuddy(KachelX);
  auto* y = new QLabel("Y:");
  y->setBuddy(KachelY);
  grid->addWidget(x, 0, 0);
  grid->addWidget(KachelX, 0, 1);
  grid->addWidget(y, 1, 0);
  grid->addWidget(KachelY, 1, 1);
  auto* gap = new QGroupBox(tr("Зазор между ними"));
  auto* gapRow = new QHBoxLayout(gap);
  gapRow->addWidget(Abstand);
  gapRow->addWidget(new QLabel(tr("мм")));
  gapRow->addStretch();

  auto* top = new QVBoxLayout(this);
  top->addWidget(count);
  top->addWidget(gap);
  top->addLayout(OkCancelRow(this, OKBtn, CancelBtn, false));
  top->setSizeConstraint(QLayout::SetFixedSize);
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
}

int TKachel_Dlg::tilesAcross() {
  // The spin value is rounded to the nearest whole number and kept within 1 to 20, so 2.6 gives 3
  // and 25 gives 20.
  return std::clamp(static_cast<int>(std::lround(KachelX->Value())), 1, 20);
}
int TKachel_Dlg::tilesDown() {
  return std::clamp(static_cast<int>(std::lround(KachelY->Value())), 1, 20);
}
double TKachel_Dlg::gapMm() {
  // The gap is clamped to the range 0 to 50 but is not rounded.
  return std::clamp(static_cast<double>(Abstand->Value()), 0.0, 50.0);
}

void TKachel_Dlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  CentreOnScreen(this);
}

}  // namespace kuprova::ui
