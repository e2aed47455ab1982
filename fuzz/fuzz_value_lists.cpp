// The value lists read back from LAYOUT.INI (track widths, pad sizes, grids) on arbitrary text:
// loading, opening each menu, choosing each entry and saving must never crash or hang, the
// drawing parameters stay in their ranges, and what is saved is read back the same.
//
// Input: lines of text. The lines fill the keys of L_POPUP (T0, S0, T1, S1, ...) until a line
// starting with '[' moves on to R_POPUP (T5, S5, ...), then to LA_POPUP (S0, S1, ...).
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

#include "core/editor/spin_value.h"
#include "core/editor/value_lists.h"
#include "tests/core/editor/memory_profile.h"

using namespace kuprova;

namespace {

// The four spin edits with their limits and decimals; a changed text runs the edit's handler.
class Edits : public PanelHost {
 public:
  struct Edit {
    std::string text;
    float min, max;
    int decimals;
  };
  Edit edits[4] = {{"1.0", 0.0f, 99.9f, 1},
                   {"0.8", 0.0f, 99.9f, 1},
                   {"2.0", 0.1f, 99.9f, 1},
                   {"2.54", 0.64f, 99.99f, 2}};
  ValuePanels* panels = nullptr;
  int depth = 0;

  Edit& at(PanelEdit e) { return edits[static_cast<int>(e)]; }
  std::string Text(PanelEdit e) override { return at(e).text; }
  float Value(PanelEdit e) override { return ParseSpinText(CommasToStops(at(e).text)); }
  void SetValue(PanelEdit e, float v) override {
    const std::string text =
        FormatSpinValue(ClampSpinValue(v, at(e).min, at(e).max), at(e).decimals);
    if (at(e).text == text) return;
    at(e).text = text;
    // The handlers set each other's limits and values; they must settle quickly.
    if (++depth > 16) std::abort();
    switch (e) {
      case PanelEdit::kBreite:
        panels->SE_BreiteChange();
        break;
      case PanelEdit::kInnen:
        panels->SE_InnenChange();
        break;
      case PanelEdit::kAussen:
        panels->SE_AussenChange();
        break;
      case PanelEdit::kRaster:
        break;
    }
    --depth;
  }
  void SetMinValue(PanelEdit e, float v) override { at(e).min = v; }
  void SetMaxValue(PanelEdit e, float v) override { at(e).max = v; }
  void HandlerDone(PanelEdit) override {}
  void EraseFeedbackAndRepaint() override {}
};

void Fill(MemoryProfile& ini, const std::uint8_t* data, std::size_t size) {
  const char* sections[] = {"L_POPUP", "R_POPUP", "LA_POPUP"};
  int section = 0;
  std::size_t n = 0;
  bool caption = false;
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  while (!rest.empty()) {
    const std::size_t nl = rest.find('\n');
    const std::string_view line = rest.substr(0, nl);
    rest = nl == std::string_view::npos ? std::string_view() : rest.substr(nl + 1);
    if (!line.empty() && line[0] == '[') {
      if (++section > 2) return;
      n = section == 1 ? 5 : 0;
      caption = section == 2;
      continue;
    }
    const char letter = caption ? 'S' : 'T';
    ini.WriteString(sections[section], std::string(1, letter) + std::to_string(n), line);
    if (section == 2 || caption) ++n;
    if (section != 2) caption = !caption;
  }
}

bool SameMenus(const ValuePanels& a, const ValuePanels& b) {
  const ValueMenu* ma[] = {&a.LinienPopup, &a.LA_Popup, &a.RasterPopup};
  const ValueMenu* mb[] = {&b.LinienPopup, &b.LA_Popup, &b.RasterPopup};
  for (int m = 0; m < 3; ++m) {
    if (ma[m]->items.size() != mb[m]->items.size()) return false;
    for (std::size_t i = 0; i < ma[m]->items.size(); ++i)
      if (ma[m]->items[i].caption != mb[m]->items[i].caption ||
          ma[m]->items[i].tag != mb[m]->items[i].tag)
        return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 4096) return 0;
  MemoryProfile ini;
  Fill(ini, data, size);
  EditorState state;
  Document doc;
  doc.elements.push_back(NewPad({100, -100}, 100, 40, kCopper1, 1));
  doc.elements.back().selected = 1;
  Edits edits;
  ValuePanels panels(state, doc, edits);
  edits.panels = &panels;
  panels.LoadValueLists(ini);

  MemoryProfile saved;
  panels.SaveValueLists(saved);
  {
    Edits again;
    EditorState s2;
    Document d2;
    ValuePanels back(s2, d2, again);
    again.panels = &back;
    back.LoadValueLists(saved);
    if (!SameMenus(panels, back)) std::abort();  // what is saved is read back the same
  }

  // Every entry chosen in turn, each menu opened before: the parameters stay usable.
  panels.LinienPopupPopup();
  panels.LA_PopupPopup();
  panels.RasterPopupPopup();
  for (ValueMenu* m : {&panels.LinienPopup, &panels.LA_Popup, &panels.RasterPopup}) {
    for (std::size_t i = 0; i < m->items.size() && i < 64; ++i) {
      if (m->items[i].role != ItemRole::kValue && m->items[i].role != ItemRole::kFixedGrid)
        continue;
      panels.Click(*m, i);
      if (std::isnan(state.gridStep) || state.gridStep < 0) std::abort();
      if (state.trackWidth < 0 || state.padOuterRadius < 0 || state.padInnerRadius < 0)
        std::abort();
    }
  }
  return 0;
}
