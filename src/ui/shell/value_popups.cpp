#include "ui/shell/value_popups.h"

#include <QApplication>
#include <QFrame>
#include <QMenu>

#include "ui/controls/my_spin.h"
#include "ui/i18n/core_texts.h"
#include "ui/shell/ini_profile.h"
#include "ui/shell/main_window.h"

namespace kuprova::ui {

namespace {

QFrame* PanelOf(QWidget* edit) {
  return qobject_cast<QFrame*>(edit->parentWidget());
}

void SetBase(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(QPalette::Base, c);
  w->setPalette(p);
}

// The panels are raised; a raised inner bevel doubles that edge.
constexpr int kInnerBevelNone = 1;
constexpr int kInnerBevelRaised = 2;

}  // namespace

TValuePopups::TValuePopups(TForm1* form, TMySpinEdit* breite, TMySpinEdit* innen,
                           TMySpinEdit* aussen, TMySpinEdit* raster)
    : QObject(form),
      form_(form),
      edits_{breite, innen, aussen, raster},
      panels_(form->state(), form->doc(), *this) {
  setObjectName("ValuePopups");
  // Typing, stepping and being set all change the text; leaving applies the value once more.
  connect(breite, &QLineEdit::textChanged, this, [this] { panels_.SE_BreiteChange(); });
  connect(breite, &TMySpinEdit::Exited, this, [this] { panels_.SE_BreiteChange(); });
  connect(innen, &QLineEdit::textChanged, this, [this] { panels_.SE_InnenChange(); });
  connect(innen, &TMySpinEdit::Exited, this, [this] { panels_.SE_InnenChange(); });
  connect(aussen, &QLineEdit::textChanged, this, [this] { panels_.SE_AussenChange(); });
  connect(aussen, &TMySpinEdit::Exited, this, [this] { panels_.SE_AussenChange(); });
  // A grid step half typed would redraw the whole grid at every key.
  connect(raster, &TMySpinEdit::Exited, this, [this] { panels_.SE_RasterChange(); });
  for (TMySpinEdit* e : edits_) connect(e, &TMySpinEdit::Entered, this, [this, e] { SE_Enter(e); });

  LinienPopup = MakeMenu(PanelOf(breite), panels_.LinienPopup, &ValuePanels::LinienPopupPopup);
  LA_Popup = MakeMenu(PanelOf(innen), panels_.LA_Popup, &ValuePanels::LA_PopupPopup);
  RasterPopup = MakeMenu(PanelOf(raster), panels_.RasterPopup, &ValuePanels::RasterPopupPopup);
}

QMenu* TValuePopups::MakeMenu(QFrame* panel, ValueMenu& model, void (ValuePanels::*prepare)()) {
  auto* menu = new QMenu(form_);
  menu->setObjectName(QString::fromStdString(model.name));
  connect(menu, &QMenu::aboutToShow, this, [this, menu, &model, prepare] {
    (panels_.*prepare)();
    Fill(menu, model);
  });
  panel->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(panel, &QWidget::customContextMenuRequested, menu,
          [panel, menu](const QPoint& pos) { menu->popup(panel->mapToGlobal(pos)); });
  return menu;
}

void TValuePopups::Fill(QMenu* menu, ValueMenu& model) {
  menu->clear();
  for (std::size_t i = 0; i < model.items.size(); ++i) {
    const MenuItem& item = model.items[i];
    // A separator with a text is drawn as a section title; the model's "-" is only a marker.
    const bool separator = item.role == ItemRole::kSeparator;
    QAction* a = separator ? menu->addSeparator() : menu->addAction(TrCore(item.caption));
    a->setObjectName(QString::fromStdString(item.name));
    // Only a checked item shows a mark; the style would draw an empty box for the others.
    a->setCheckable(item.checked);
    a->setChecked(item.checked);
    a->setEnabled(item.enabled);
    a->setVisible(item.visible);
    // The menu is filled anew at every opening, so the index holds while it is open.
    connect(a, &QAction::triggered, this, [this, &model, i] { panels_.Click(model, i); });
  }
}

void TValuePopups::SE_Enter(TMySpinEdit* edit) {
  SetBase(edit, Qt::yellow);
  if (QFrame* panel = PanelOf(edit)) panel->setLineWidth(kInnerBevelRaised);
}

void TValuePopups::HandlerDone(PanelEdit e) {
  TMySpinEdit* edit = Edit(e);
  // The form's active control: it stays the edit while another program has the focus.
  if (edit->window()->focusWidget() == edit) return;
  SetBase(edit, QApplication::palette(edit).color(QPalette::Base));
  if (QFrame* panel = PanelOf(edit)) panel->setLineWidth(kInnerBevelNone);
}

void TValuePopups::LoadValueLists(QSettings& ini) {
  IniProfile profile(ini);
  panels_.LoadValueLists(profile);
}

void TValuePopups::SaveValueLists(QSettings& ini) const {
  IniProfile profile(ini);
  panels_.SaveValueLists(profile);
}

std::string TValuePopups::Text(PanelEdit e) {
  return Edit(e)->text().toStdString();
}

float TValuePopups::Value(PanelEdit e) {
  return Edit(e)->Value();
}

void TValuePopups::SetValue(PanelEdit e, float v) {
  Edit(e)->SetValue(v);
}

void TValuePopups::SetMinValue(PanelEdit e, float v) {
  Edit(e)->SetMinValue(v);
}

void TValuePopups::SetMaxValue(PanelEdit e, float v) {
  Edit(e)->SetMaxValue(v);
}

void TValuePopups::EraseFeedbackAndRepaint() {
  form_->EraseFeedbackAndRepaint();
}

}  // namespace kuprova::ui
