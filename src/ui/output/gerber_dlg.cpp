/*
 * Builds the Gerber export dialog. Six radio buttons pick the side and layer, three check boxes
 * hold the options, and Save and Finish accept or reject. Clicking a layer resets the mirroring
 * and numbering boxes to that layer's defaults from DefaultGerberOptions, while the drill-marking
 * box keeps whatever the user set. After the dialog closes, options() reads the chosen layer and
 * the boxes back. The layout fixes the dialog's size, and the dialog is re-centred on its screen
 * each time it is shown.
 */
#include "ui/output/gerber_dlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

namespace kuprova {

namespace {

// A null colour leaves the style's own text colour; any other value sets the text colour through a
// style sheet.
QRadioButton* Radio(const QString& caption, const char* name, const char* colour) {
  auto* b = new QRadioButton(caption);
  b->setObjectName(name);
  if (colour) b->setStyleSheet(QStringLiteral("color: %1").arg(colour));
  return b;
}

// Large bold blue digit that spans the three rows of one side's buttons.
QLabel* SideNumber(const QString& digit) {
  auto* l = new QLabel(digit);
  QFont f = l->font();
  f.setPointSize(24);
  f.setBold(true);
  l->setFont(f);
  l->setStyleSheet("color: blue");
  l->setAlignment(Qt::AlignCenter);
  return l;
}

QCheckBox* Check(const QString& caption, const char* name, bool checked) {
  auto* c = new QCheckBox(caption);
  c->setObjectName(name);
  c->setChecked(checked);
  return c;
}

}  // namespace

TGerberDlg::TGerberDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("TGerberDlg");
  setWindowTitle(tr("Экспорт в формате Гербера"));
  setModal(true);

  const char* kPrintColour = "darkred";
  const char* kStopColour = "green";
  // The ampersand marks the Alt mnemonic. The two sides use different letters (Р/и, М/о, Б/е), so
  // each of the six buttons has its own shortcut.
  K1 = Radio(tr("Стор.&Рисунка"), "K1", nullptr);
  B1 = Radio(tr("Стор.&Монтажа"), "B1", kPrintColour);
  LStop1 = Radio(tr("&Без паек"), "LStop1", kStopColour);
  K2 = Radio(tr("Стор.Р&исунка"), "K2", nullptr);
  B2 = Radio(tr("Стор.М&онтажа"), "B2", kPrintColour);
  LStop2 = Radio(tr("Б&ез паек"), "LStop2", kStopColour);
  // K1 is also the answer chosenLayer gives when none of the other five is checked.
  K1->setChecked(true);

  // One group holds the buttons of both sides, so exactly one of the six stays checked.
  auto* group = new QButtonGroup(this);
  const std::pair<QRadioButton*, GerberLayer> buttons[] = {
      {K1, GerberLayer::kK1}, {B1, GerberLayer::kB1}, {LStop1, GerberLayer::kLStop1},
      {K2, GerberLayer::kK2}, {B2, GerberLayer::kB2}, {LStop2, GerberLayer::kLStop2}};
  for (const auto& [button, layer] : buttons) {
    group->addButton(button);
    // The layer is copied into a plain variable so the lambda captures a value rather than the
    // structured binding.
    const GerberLayer l = layer;
    // clicked is emitted on user clicks, not on setChecked. The initial check of K1 therefore does
    // not reset the option boxes.
    connect(button, &QRadioButton::clicked, this, [this, l] { LayerClick(l); });
  }

  auto* exportBox = new QGroupBox(tr("Экспорт"));
  auto* grid = new QGridLayout(exportBox);
  grid->addWidget(SideNumber("1"), 0, 0, 3, 1);
  grid->addWidget(K1, 0, 1);
  grid->addWidget(B1, 1, 1);
  grid->addWidget(LStop1, 2, 1);
  auto* line = new QFrame;
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  // This separator spans both columns between side 1 (rows 0–2) and side 2 (rows 4–6).
  grid->addWidget(line, 3, 0, 1, 2);
  grid->addWidget(SideNumber("2"), 4, 0, 3, 1);
  grid->addWidget(K2, 4, 1);
  grid->addWidget(B2, 5, 1);
  grid->addWidget(LStop2, 6, 1);

  Spiegeln = Check(tr("&Зеркально"), "Spiegeln", true);
  Umriss = Check(tr("&Нумерация плат"), "Umriss", true);
  Koernen = Check(tr("&Разметка сверловки"), "Koernen", false);
  auto* optionBox = new QGroupBox(tr("Опции"));
  auto* options = new QVBoxLayout(optionBox);
  options->addWidget(Spiegeln);
  options->addWidget(Umriss);
  options->addWidget(Koernen);

  auto* note = new QLabel(tr("Экспортирование чертежа в форма- те RS-274X"));
  note->setWordWrap(true);
  note->setStyleSheet("color: navy");
  // The width cap makes the note wrap into a narrow column above the buttons.
  note->setMaximumWidth(140);

  OKBtn = new QPushButton(tr("Сохранить"));
  OKBtn->setObjectName("OKBtn");
  // As the default button, Save is triggered by Enter.
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton(tr("&Закончить"));
  CancelBtn->setObjectName("CancelBtn");
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

  auto* right = new QVBoxLayout;
  right->addWidget(note);
  right->addStretch();
  right->addWidget(OKBtn);
  right->addWidget(CancelBtn);
  auto* left = new QVBoxLayout;
  left->addWidget(exportBox);
  left->addWidget(optionBox);
  auto* top = new QHBoxLayout(this);
  top->addLayout(left);
  top->addLayout(right);
  // A fixed dialog border: the size the layout asks for, no resizing.
  top->setSizeConstraint(QLayout::SetFixedSize);
}

void TGerberDlg::LayerClick(GerberLayer layer) {
  // Only Spiegeln and Umriss follow the layer; Koernen keeps its state.
  const GerberOptions o = DefaultGerberOptions(layer);
  Spiegeln->setChecked(o.Spiegeln);
  Umriss->setChecked(o.Umriss);
}

GerberLayer TGerberDlg::chosenLayer() const {
  // K1 is never tested; it is what remains when none of the other five is checked.
  if (B1->isChecked()) return GerberLayer::kB1;
  if (LStop1->isChecked()) return GerberLayer::kLStop1;
  if (K2->isChecked()) return GerberLayer::kK2;
  if (B2->isChecked()) return GerberLayer::kB2;
  if (LStop2->isChecked()) return GerberLayer::kLStop2;
  return GerberLayer::kK1;
}

GerberOptions TGerberDlg::options() const {
  GerberOptions o;
  o.layer = chosenLayer();
  o.Spiegeln = Spiegeln->isChecked();
  o.Umriss = Umriss->isChecked();
  o.Koernen = Koernen->isChecked();
  return o;
}

// Centred on the screen rather than over the main window.
void TGerberDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // This runs on every show, after the base class, so a reopened dialog is centred again.
  // availableGeometry leaves out the screen's panels and task bars.
  if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

}  // namespace kuprova
