#include "core/editor/value_lists.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/document/messages.h"
#include "core/editor/spin_value.h"
#include "core/view/geometry.h"

namespace kuprova {

namespace {

// A shown value in logical units. The edits take four characters, but a pasted "9e30" parses
// too; such a value is held inside the integer range before rounding, and the 16-bit field then
// wraps as stored fields do.
std::int16_t ToLogical(float v, double factor) {
  double d = static_cast<double>(v) * factor;
  if (std::isnan(d)) d = 0.0;
  d = std::clamp(d, -1e9, 1e9);
  return static_cast<std::int16_t>(Round(d));
}

// The limits that one pad edit sets for the other keep the hole 0.1 mm inside the outer edge.
float Plus(float v, double d) {
  return static_cast<float>(static_cast<double>(v) + d);
}

// The fixed limits of the pad edits: the outer size ends at 99.9, the hole starts at 0.
constexpr float kPadSizeMax = 99.9f;

// A spin edit whose two limits are equal has no limits at all: a hole of 99.8 would free the
// outer size (down to 0 and below, and the hole after it), an outer size of 0.1 or less the
// hole. The limit one pad edit sets for the other therefore stays a hundredth inside the other
// limit of that edit.
float OuterMinimum(float hole) {
  const float m = Plus(hole, 0.1);
  return m == kPadSizeMax ? Plus(kPadSizeMax, -0.01) : m;
}

float HoleMaximum(float outer) {
  return std::max(Plus(outer, -0.1), 0.01f);
}

MenuItem Fixed(const char* name, const char* caption, std::int32_t tag, ItemRole role) {
  MenuItem m;
  m.name = name;
  m.caption = caption;
  m.tag = tag;
  m.role = role;
  return m;
}

MenuItem ValueEntry(std::string caption, std::int32_t tag) {
  MenuItem m;
  m.caption = std::move(caption);
  m.tag = tag;
  return m;
}

// Every menu ends in its separator, its add item and its remove item.
void AppendTail(ValueMenu& m, const char* prefix) {
  const std::string p(prefix);
  m.items.push_back(Fixed((p + "Trenner").c_str(), "-", -1, ItemRole::kSeparator));
  m.items.push_back(
      Fixed((p + "Hinzufuegen").c_str(), KUPROVA_TR("core", "Добавить"), 0, ItemRole::kAdd));
  m.items.push_back(
      Fixed((p + "Entfernen").c_str(), KUPROVA_TR("core", "Удалить"), 0, ItemRole::kRemove));
}

std::size_t SeparatorIndex(const ValueMenu& m) {
  return m.items.size() - 3;
}
MenuItem& AddItem(ValueMenu& m) {
  return m.items[m.items.size() - 2];
}
MenuItem& RemoveItem(ValueMenu& m) {
  return m.items[m.items.size() - 1];
}

bool PadMatches(const MenuItem& item, const EditorState& state) {
  const PadDiameters d = PadEntryDiameters(item.caption);
  return d.inner / 2 == state.padInnerRadius && d.outer / 2 == state.padOuterRadius;
}

// Before the first item at or after `from` whose tag is greater than the new one or negative
// (the separator), so that the entries stay in ascending order.
std::size_t TagInsertPosition(const ValueMenu& m, std::size_t from, std::int32_t tag) {
  std::size_t i = from;
  while (i < m.items.size() && !(m.items[i].tag > tag || m.items[i].tag < 0)) ++i;
  return i;
}

void InsertAt(ValueMenu& m, std::size_t index, MenuItem item) {
  m.items.insert(m.items.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
}

std::string Key(char letter, std::size_t n) {
  return letter + std::to_string(n);
}

int GridTag(const EditorState& state) {
  return Round(std::clamp(state.gridStep, -1e9, 1e9));
}

}  // namespace

// ---------------------------------------------------------------- applying to the selection

void ApplyToSelection(Document& doc, const EditorState& state, ApplyWhat what) {
  for (Element& e : doc.elements) {
    if (!e.selected) continue;
    std::int16_t* field = nullptr;
    switch (what) {
      case ApplyWhat::kWidth:
        if (e.kind == kTrack || e.kind == kArea || e.kind == kLine) field = &e.width;
        break;
      case ApplyWhat::kOuterSize:
        if (e.kind == kPad || e.kind == kRing) field = &e.x2;
        break;
      case ApplyWhat::kInnerSize:
        if (e.kind == kPad || e.kind == kRing) field = &e.y2;
        break;
      case ApplyWhat::kShape:
        break;
    }
    const bool shape = what == ApplyWhat::kShape && e.kind == kPad;
    if (!field && !shape) continue;
    // Before: the old extent must go from the screen; after: the new one must come.
    if (doc.invalidator) doc.invalidator->InvalidateElement(e);
    switch (what) {
      case ApplyWhat::kWidth:
        *field = state.trackWidth;
        break;
      case ApplyWhat::kOuterSize:
        *field = state.padOuterRadius;
        break;
      case ApplyWhat::kInnerSize:
        *field = state.padInnerRadius;
        break;
      case ApplyWhat::kShape:
        e.shape = state.padShape;
        break;
    }
    if (doc.invalidator) doc.invalidator->InvalidateElement(e);
    doc.MarkChanged();
  }
}

// ---------------------------------------------------------------- the menus as data

ValueMenu MakeLinienPopup() {
  ValueMenu m;
  m.name = "LinienPopup";
  AppendTail(m, "L_");
  return m;
}

ValueMenu MakeLAPopup() {
  ValueMenu m;
  m.name = "LA_Popup";
  AppendTail(m, "LA_");
  return m;
}

ValueMenu MakeRasterPopup() {
  ValueMenu m;
  m.name = "RasterPopup";
  m.firstValue = 5;
  m.items.push_back(
      Fixed("N0635mm1401", KUPROVA_TR("core", "0.635 мм (1/4 RM)"), 64, ItemRole::kFixedGrid));
  m.items.push_back(
      Fixed("r127", KUPROVA_TR("core", "  1.27 мм (1/2 RM)"), 127, ItemRole::kFixedGrid));
  m.items.push_back(Fixed("R254", KUPROVA_TR("core", "  2.54 мм (RM)"), 254, ItemRole::kFixedGrid));
  m.items.push_back(
      Fixed("R635", KUPROVA_TR("core", "  5.08 мм (2 RM)"), 508, ItemRole::kFixedGrid));
  m.items.push_back(Fixed("N17", "-", 0, ItemRole::kSeparator));
  AppendTail(m, "R_");
  return m;
}

PadDiameters PadEntryDiameters(std::string_view caption) {
  // The captions are "outer x inner мм" with three-character numbers, so the diameters stand at
  // characters 1..3 and 7..9. A number of four characters (10.0 and more) would be cut there;
  // such captions are split at " x " instead, which reads the same for all the others.
  std::string_view outer, inner;
  const std::size_t x = caption.find(" x ");
  if (x != std::string_view::npos) {
    outer = caption.substr(0, x);
    inner = caption.substr(x + 3);
    inner = inner.substr(0, inner.find(' '));
  } else {
    outer = caption.substr(0, 3);
    if (caption.size() > 6) inner = caption.substr(6, 3);
  }
  auto read = [](std::string_view s) {
    return static_cast<int>(ToLogical(ParseSpinText(CommasToStops(s)), 100.0));
  };
  return {read(outer), read(inner)};
}

// ---------------------------------------------------------------- settings

int ReadProfileInt(ProfileStore& ini, std::string_view section, std::string_view key,
                   int fallback) {
  const std::string s = ini.ReadString(section, key);
  const char* begin = s.data();
  if (!s.empty() && s.front() == '+') ++begin;
  int v = 0;
  const auto [end, ec] = std::from_chars(begin, s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size() || begin == end) return fallback;
  return v;
}

// ---------------------------------------------------------------- the panels

ValuePanels::ValuePanels(EditorState& state, Document& doc, PanelHost& host)
    : LinienPopup(MakeLinienPopup()),
      LA_Popup(MakeLAPopup()),
      RasterPopup(MakeRasterPopup()),
      state_(state),
      doc_(doc),
      host_(host) {}

void ValuePanels::SE_BreiteChange() {
  state_.trackWidth = ToLogical(host_.Value(PanelEdit::kBreite), 100.0);
  ApplyToSelection(doc_, state_, ApplyWhat::kWidth);
  host_.HandlerDone(PanelEdit::kBreite);
}

void ValuePanels::SE_InnenChange() {
  const float v = host_.Value(PanelEdit::kInnen);
  state_.padInnerRadius = ToLogical(v, 50.0);
  ApplyToSelection(doc_, state_, ApplyWhat::kInnerSize);
  host_.SetMinValue(PanelEdit::kAussen, OuterMinimum(v));
  host_.HandlerDone(PanelEdit::kInnen);
}

void ValuePanels::SE_AussenChange() {
  const float v = host_.Value(PanelEdit::kAussen);
  state_.padOuterRadius = ToLogical(v, 50.0);
  ApplyToSelection(doc_, state_, ApplyWhat::kOuterSize);
  host_.SetMaxValue(PanelEdit::kInnen, HoleMaximum(v));
  host_.HandlerDone(PanelEdit::kAussen);
}

void ValuePanels::SE_RasterChange() {
  SetGrid(static_cast<double>(host_.Value(PanelEdit::kRaster)) * 100.0);
  host_.HandlerDone(PanelEdit::kRaster);
}

void ValuePanels::SetGrid(double step) {
  state_.gridStep = step;
  host_.SetValue(PanelEdit::kRaster, static_cast<float>(step / 100.0));
  host_.EraseFeedbackAndRepaint();
}

namespace {

// Opening a width or pad menu: the entries that match the current value get the check mark,
// "Удалить" needs one, "Добавить" none, and the separator shows only below some entry.
template <typename Matches>
void MarkEntries(ValueMenu& m, Matches matches) {
  bool any = false;
  for (std::size_t i = 0; i < SeparatorIndex(m); ++i) {
    m.items[i].checked = matches(m.items[i]);
    any = any || m.items[i].checked;
  }
  RemoveItem(m).enabled = any;
  AddItem(m).enabled = !any;
  m.items[SeparatorIndex(m)].visible = SeparatorIndex(m) != 0;
}

}  // namespace

void ValuePanels::LinienPopupPopup() {
  MarkEntries(LinienPopup, [this](const MenuItem& it) { return it.tag == state_.trackWidth; });
}

void ValuePanels::LA_PopupPopup() {
  MarkEntries(LA_Popup, [this](const MenuItem& it) { return PadMatches(it, state_); });
}

void ValuePanels::RasterPopupPopup() {
  ValueMenu& m = RasterPopup;
  const int grid = GridTag(state_);
  bool any = false;
  bool anyValue = false;
  for (std::size_t i = 0; i < SeparatorIndex(m); ++i) {
    m.items[i].checked = m.items[i].role != ItemRole::kSeparator && m.items[i].tag == grid;
    any = any || m.items[i].checked;
    anyValue = anyValue || (m.items[i].checked && i >= m.firstValue);
  }
  // Only the user's own entries can be removed; a check on a fixed entry still means the value
  // is in the menu already.
  RemoveItem(m).enabled = anyValue;
  AddItem(m).enabled = !any;
  m.items[SeparatorIndex(m)].visible = SeparatorIndex(m) != m.firstValue;
}

void ValuePanels::L_HinzufuegenClick() {
  MenuItem item =
      ValueEntry(msg::Fill(msg::kMillimetres, {host_.Text(PanelEdit::kBreite)}), state_.trackWidth);
  InsertAt(LinienPopup, TagInsertPosition(LinienPopup, 0, item.tag), std::move(item));
}

void ValuePanels::R_HinzufuegenClick() {
  MenuItem item = ValueEntry(msg::Fill(msg::kMillimetres, {"  " + host_.Text(PanelEdit::kRaster)}),
                             GridTag(state_));
  InsertAt(RasterPopup, TagInsertPosition(RasterPopup, RasterPopup.firstValue, item.tag),
           std::move(item));
}

void ValuePanels::LA_HinzufuegenClick() {
  MenuItem item = ValueEntry(msg::Fill(msg::kPadMillimetres, {host_.Text(PanelEdit::kAussen),
                                                              host_.Text(PanelEdit::kInnen)}),
                             0);
  const PadDiameters d = PadEntryDiameters(item.caption);
  std::size_t i = 0;
  for (; i < LA_Popup.items.size(); ++i) {
    const MenuItem& at = LA_Popup.items[i];
    if (at.tag < 0) break;
    const PadDiameters a = PadEntryDiameters(at.caption);
    if (a.outer > d.outer || (a.outer == d.outer && a.inner > d.inner)) break;
  }
  InsertAt(LA_Popup, i, std::move(item));
}

void ValuePanels::L_EntfernenClick() {
  auto& items = LinienPopup.items;
  for (std::size_t i = 0; i < SeparatorIndex(LinienPopup); ++i)
    if (items[i].tag == state_.trackWidth) {
      items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
}

void ValuePanels::LA_EntfernenClick() {
  auto& items = LA_Popup.items;
  for (std::size_t i = 0; i < SeparatorIndex(LA_Popup); ++i)
    if (PadMatches(items[i], state_)) {
      items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
}

void ValuePanels::R_EntfernenClick() {
  auto& items = RasterPopup.items;
  const int grid = GridTag(state_);
  for (std::size_t i = RasterPopup.firstValue; i < SeparatorIndex(RasterPopup); ++i)
    if (items[i].tag == grid) {
      items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
}

void ValuePanels::Click(ValueMenu& menu, std::size_t index) {
  if (index >= menu.items.size()) return;
  const bool linien = &menu == &LinienPopup;
  const bool la = &menu == &LA_Popup;
  switch (menu.items[index].role) {
    case ItemRole::kValue:
    case ItemRole::kFixedGrid:
      ChooseEntry(menu, index);
      break;
    case ItemRole::kAdd:
      linien ? L_HinzufuegenClick() : la ? LA_HinzufuegenClick() : R_HinzufuegenClick();
      break;
    case ItemRole::kRemove:
      linien ? L_EntfernenClick() : la ? LA_EntfernenClick() : R_EntfernenClick();
      break;
    case ItemRole::kSeparator:
      break;
  }
}

void ValuePanels::ChooseEntry(const ValueMenu& menu, std::size_t index) {
  const MenuItem& item = menu.items[index];
  if (&menu == &LinienPopup) {
    host_.SetValue(PanelEdit::kBreite, static_cast<float>(item.tag / 100.0));
    SE_BreiteChange();
  } else if (&menu == &LA_Popup) {
    // The outer value goes first, so it is held by the limit the old hole set: choosing
    // 0.6 x 0.3 while 2.0 x 0.8 is shown ends at 0.9 x 0.3.
    const PadDiameters d = PadEntryDiameters(item.caption);
    host_.SetValue(PanelEdit::kAussen, static_cast<float>(d.outer / 100.0));
    host_.SetValue(PanelEdit::kInnen, static_cast<float>(d.inner / 100.0));
    SE_AussenChange();
    SE_InnenChange();
  } else {
    SetGrid(item.tag);
  }
}

void ValuePanels::LoadValueLists(ProfileStore& ini) {
  // A gap in the numbering ends the list; an index past the entries read so far still lands
  // before the separator.
  auto loadTagged = [&ini](ValueMenu& m, const char* section, const std::string& prefix) {
    for (std::size_t n = m.firstValue;; ++n) {
      const int tag = ReadProfileInt(ini, section, Key('T', n), -1);
      if (tag == -1) break;
      if (tag < 0) continue;
      MenuItem item = ValueEntry(prefix + ini.ReadString(section, Key('S', n)), tag);
      InsertAt(m, std::min(n, SeparatorIndex(m)), std::move(item));
    }
  };
  loadTagged(LinienPopup, "L_POPUP", "");
  // The profile functions trim the caption; grid captions always start with two blanks.
  loadTagged(RasterPopup, "R_POPUP", "  ");
  for (std::size_t n = 0;; ++n) {
    std::string caption = ini.ReadString("LA_POPUP", Key('S', n));
    if (caption.empty()) break;
    InsertAt(LA_Popup, std::min(n, SeparatorIndex(LA_Popup)), ValueEntry(std::move(caption), 0));
  }
}

void ValuePanels::SaveValueLists(ProfileStore& ini) const {
  auto save = [&ini](const ValueMenu& m, const char* section, bool tags) {
    ini.EraseSection(section);
    for (std::size_t n = m.firstValue; n < m.items.size() && m.items[n].tag >= 0; ++n) {
      if (tags) ini.WriteString(section, Key('T', n), std::to_string(m.items[n].tag));
      ini.WriteString(section, Key('S', n), m.items[n].caption);
    }
  };
  save(LinienPopup, "L_POPUP", true);
  save(RasterPopup, "R_POPUP", true);
  save(LA_Popup, "LA_POPUP", false);
}

}  // namespace kuprova
