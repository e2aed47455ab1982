#include "ui/shell/layer_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>

#include "core/view/layer_view.h"
#include "ui/shell/glyphs.h"

namespace kuprova::ui {

TP_Layer::TP_Layer(QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint) {
  setObjectName("P_Layer");
  setWindowTitle(tr("Стороны платы"));
  setFixedSize(141, 130);
  // A window does not inherit its owner's font; the layout below is measured for this one.
  QFont f("MS Sans Serif");
  f.setPixelSize(11);
  setFont(f);
  auto* panel = new QFrame(this);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setGeometry(4, 4, 133, 96);
  const char* captions[4] = {QT_TR_NOOP("Ст.&Рисунка"), QT_TR_NOOP("Ст.&Монтажа"),
                             QT_TR_NOOP("Ст.Р&исунка"), QT_TR_NOOP("Ст.М&онтажа")};
  auto* radios = new QButtonGroup(this);
  for (int n = 1; n <= 4; ++n) {
    const int y = 4 + (n - 1) * 22 + (n > 2 ? 4 : 0);
    active_[n - 1] = new QRadioButton(panel);
    active_[n - 1]->setObjectName(QString("ActiveLayer%1").arg(n));
    active_[n - 1]->setGeometry(26, y, 18, 20);
    radios->addButton(active_[n - 1], n);
    layer_[n - 1] = new QCheckBox(tr(captions[n - 1]), panel);
    layer_[n - 1]->setObjectName(QString("Layer%1").arg(n));
    layer_[n - 1]->setGeometry(44, y, 88, 20);
    // Component print is drawn in red; its check boxes say so.
    if (n % 2 == 0) layer_[n - 1]->setStyleSheet("color: maroon");
    connect(layer_[n - 1], &QCheckBox::toggled, this,
            [this, n](bool checked) { emit ViewPopupLayerClick(n, checked); });
    connect(active_[n - 1], &QRadioButton::toggled, this, [this, n](bool on) {
      if (on) emit ActiveLayerClick(n);
    });
  }
  // The captions were measured for the program's own texts in its own font; a longer caption
  // (a translation, a wider font) widens the panel and the window instead of being cut off.
  int extra = 0;
  for (QCheckBox* c : layer_) extra = std::max(extra, c->sizeHint().width() - 88);
  if (extra > 0) {
    for (QCheckBox* c : layer_) c->resize(88 + extra, 20);
    panel->resize(133 + extra, 96);
    setFixedSize(141 + extra, 130);
  }
  for (int side = 1; side <= 2; ++side) {
    auto* label = new QLabel(QString::number(side), panel);
    QFont f = label->font();
    f.setPixelSize(28);
    f.setBold(true);
    label->setFont(f);
    label->setGeometry(6, 4 + (side - 1) * 48, 20, 42);
  }
  // Bevel lines lead from the labels up to their columns.
  auto* show = new QLabel(tr("Показать"), this);
  show->setGeometry(70, 112, 70, 14);
  auto* act = new QLabel(tr("Активная"), this);
  act->setGeometry(4, 112, 56, 14);
  auto* bevel1 = new QFrame(this);
  bevel1->setFrameStyle(QFrame::VLine | QFrame::Sunken);
  bevel1->setGeometry(52, 100, 2, 12);
  auto* bevel2 = new QFrame(this);
  bevel2->setFrameStyle(QFrame::VLine | QFrame::Sunken);
  bevel2->setGeometry(34, 100, 2, 12);
  Show(LayerView{1, {true, true, true, false, false}});
}

void TP_Layer::Show(const LayerView& layers) {
  for (int n = 1; n <= 4; ++n)
    if (layer_[n - 1]->isChecked() != layers.visible[n])
      layer_[n - 1]->setChecked(layers.visible[n]);
  const int a = layers.activeLayer;
  if (a >= 1 && a <= 4 && !active_[a - 1]->isChecked()) active_[a - 1]->setChecked(true);
}

TLA_Form::TLA_Form(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName("LA_Form");
  setFixedSize(252, 28);
  for (int k = 1; k <= 9; ++k) {
    auto* b = new QToolButton(this);
    b->setObjectName(QString("SpeedButton%1").arg(k));
    b->setGeometry((k - 1) * 28, 0, 28, 28);
    b->setIcon(PadShapeGlyph(k));
    b->setIconSize(QSize(20, 20));
    b->setAutoRaise(false);
    connect(b, &QToolButton::clicked, this, [this, k] { SpeedButton1Click(k); });
  }
}

void TLA_Form::SpeedButton1Click(int k) {
  choice_ = k;
  accept();
}

}  // namespace kuprova::ui
