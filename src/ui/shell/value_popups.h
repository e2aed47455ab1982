// The value panels of the tool panel: the handlers of SE_Breite, SE_Innen, SE_Aussen and
// SE_Raster, their highlight while focused, and the context menus LinienPopup, LA_Popup and
// RasterPopup with the user's value lists.
#pragma once

#include <QObject>

#include "core/editor/value_lists.h"

class QFrame;
class QMenu;
class QSettings;

namespace kuprova::ui {

class TForm1;
class TMySpinEdit;

class TValuePopups : public QObject, private PanelHost {
  Q_OBJECT
 public:
  // The edits sit on their panels (L_Panel, LA_Panel, R_Panel), which open the menus on a right
  // click.
  TValuePopups(TForm1* form, TMySpinEdit* breite, TMySpinEdit* innen, TMySpinEdit* aussen,
               TMySpinEdit* raster);

  ValuePanels& Panels() { return panels_; }

  // Any of the four edits got the focus: yellow, and a raised inner bevel on its panel.
  void SE_Enter(TMySpinEdit* edit);

  void LoadValueLists(QSettings& ini);
  void SaveValueLists(QSettings& ini) const;

  QMenu* LinienPopup = nullptr;
  QMenu* LA_Popup = nullptr;
  QMenu* RasterPopup = nullptr;

 private:
  QMenu* MakeMenu(QFrame* panel, ValueMenu& model, void (ValuePanels::*prepare)());
  // Rebuilds the menu's actions from the model, which was just prepared for opening.
  void Fill(QMenu* menu, ValueMenu& model);
  TMySpinEdit* Edit(PanelEdit e) const { return edits_[static_cast<int>(e)]; }

  std::string Text(PanelEdit e) override;
  float Value(PanelEdit e) override;
  void SetValue(PanelEdit e, float v) override;
  void SetMinValue(PanelEdit e, float v) override;
  void SetMaxValue(PanelEdit e, float v) override;
  void HandlerDone(PanelEdit e) override;
  void EraseFeedbackAndRepaint() override;

  TForm1* form_;
  TMySpinEdit* edits_[4];
  ValuePanels panels_;
};

}  // namespace kuprova::ui
