// The value panels of the tool panel (track width, pad sizes, grid) and the value lists the user
// collects in their context menus: the handlers of the four spin edits, the menus as data, their
// check marks, adding, removing and choosing entries, and keeping the lists in LAYOUT.INI.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/document/document.h"
#include "core/editor/editor_state.h"

namespace kuprova {

// ---------------------------------------------------------------- applying to the selection

enum class ApplyWhat : std::uint8_t { kWidth, kOuterSize, kInnerSize, kShape };

// Gives the selected elements the current value: widths to tracks, areas and lines; sizes to pads
// and rings; the shape to pads. Each element touched is invalidated before and after; this is a
// parameter change, not an edit, so there is no undo snapshot.
void ApplyToSelection(Document& doc, const EditorState& state, ApplyWhat what);

// ---------------------------------------------------------------- the spin edits

enum class PanelEdit : std::uint8_t { kBreite, kInnen, kAussen, kRaster };

// What the panel handlers need from the four spin edits and the drawing area. The ui implements
// it over the real controls; tests over a model of them.
class PanelHost {
 public:
  virtual ~PanelHost() = default;
  virtual std::string Text(PanelEdit e) = 0;
  // Reads as the spin edit does: a comma standing in the text becomes a full stop first.
  virtual float Value(PanelEdit e) = 0;
  // Clamps and writes the text; when the text changes, the edit's change handler runs (through
  // the edit's change event, as for typing).
  virtual void SetValue(PanelEdit e, float v) = 0;
  virtual void SetMinValue(PanelEdit e, float v) = 0;
  virtual void SetMaxValue(PanelEdit e, float v) = 0;
  // Every change handler ends here: an edit that no longer has the focus loses its highlight.
  virtual void HandlerDone(PanelEdit e) = 0;
  virtual void EraseFeedbackAndRepaint() = 0;
};

// ---------------------------------------------------------------- the menus as data

enum class ItemRole : std::uint8_t { kValue, kFixedGrid, kSeparator, kAdd, kRemove };

struct MenuItem {
  std::string name;  // fixed items only: L_Trenner, R254, ...
  std::string caption;
  // Track widths and grid steps carry their value here; separators -1, everything else 0.
  std::int32_t tag = 0;
  ItemRole role = ItemRole::kValue;
  bool checked = false;
  bool enabled = true;
  bool visible = true;
};

struct ValueMenu {
  std::string name;  // LinienPopup, LA_Popup, RasterPopup
  // 0, or 5 for the grid menu, whose fixed grid entries come first.
  std::size_t firstValue = 0;
  std::vector<MenuItem> items;
};

ValueMenu MakeLinienPopup();
ValueMenu MakeLAPopup();
ValueMenu MakeRasterPopup();

// The diameters of a pad entry in logical units, read back from its caption ("2.0 x 0.8 мм").
struct PadDiameters {
  int outer = 0;
  int inner = 0;
};
PadDiameters PadEntryDiameters(std::string_view caption);

// ---------------------------------------------------------------- settings

// LAYOUT.INI as the value lists see it. Values come back as the profile functions handed them:
// without leading and trailing blanks, empty when the key is missing.
class ProfileStore {
 public:
  virtual ~ProfileStore() = default;
  virtual std::string ReadString(std::string_view section, std::string_view key) = 0;
  virtual void WriteString(std::string_view section, std::string_view key,
                           std::string_view value) = 0;
  virtual void EraseSection(std::string_view section) = 0;
};

// An integer value, or `fallback` when the key is missing or holds no whole decimal number.
int ReadProfileInt(ProfileStore& ini, std::string_view section, std::string_view key, int fallback);

// ---------------------------------------------------------------- the panels

class ValuePanels {
 public:
  ValuePanels(EditorState& state, Document& doc, PanelHost& host);

  // Change handlers of the spin edits (typing, stepping and leaving); SE_RasterChange runs on
  // leaving only.
  void SE_BreiteChange();
  void SE_InnenChange();
  void SE_AussenChange();
  void SE_RasterChange();

  // Stores the step (logical units, not rounded), shows it in SE_Raster and redraws the grid.
  void SetGrid(double step);

  // Run before each menu opens: check marks, enabling and the separators' visibility.
  void LinienPopupPopup();
  void LA_PopupPopup();
  void RasterPopupPopup();

  void L_HinzufuegenClick();
  void L_EntfernenClick();
  void LA_HinzufuegenClick();
  void LA_EntfernenClick();
  void R_HinzufuegenClick();
  void R_EntfernenClick();

  // A click on item `index` of `menu` (one of the three below): chooses a value entry or runs a
  // fixed item's command. Separators do nothing.
  void Click(ValueMenu& menu, std::size_t index);

  // The three sections L_POPUP, R_POPUP, LA_POPUP, in this order.
  void LoadValueLists(ProfileStore& ini);
  void SaveValueLists(ProfileStore& ini) const;

  ValueMenu LinienPopup;
  ValueMenu LA_Popup;
  ValueMenu RasterPopup;

 private:
  void ChooseEntry(const ValueMenu& menu, std::size_t index);

  EditorState& state_;
  Document& doc_;
  PanelHost& host_;
};

}  // namespace kuprova
