/*
 * Drives the value panels through a fake host that imitates the four spin edits and checks several
 * behaviours: how typed values become current settings, how the two pad edits bound each other,
 * how a menu choice is applied to the selection, and how user entries in the three value menus are
 * sorted, checked, removed, saved and loaded. The fake calls the panel's change handler whenever
 * an edit's text really changes, as the real edit does, so a single write can set off further
 * handlers. Panels builds state, document, fake and panels together and puts in the start values.
 */
#include "core/editor/value_lists.h"

#include <gtest/gtest.h>

#include <map>

#include "core/editor/spin_value.h"
#include "tests/core/editor/memory_profile.h"

namespace kuprova {
namespace {

// The four spin edits as the panels see them: text, limits and decimals, and the change event
// that runs the edit's handler whenever the text changes (SE_Raster has none).
class FakeEdits : public PanelHost {
 public:
  // One spin edit: shown text, lower and upper limits, and decimals used when a value is written
  // into it.
  struct Edit {
    std::string text;
    float min, max;
    int decimals;
  };
  Edit edits[4] = {
      {"0", 0.0f, 99.9f, 1}, {"0", 0.0f, 99.9f, 1}, {"0", 0.1f, 99.9f, 1}, {"0", 0.64f, 99.99f, 2}};
  // Must be set before any write to an edit, because Put calls the panel handlers through it.
  ValuePanels* panels = nullptr;
  // The order of HandlerDone calls, so tests can check which handlers ran and in what order.
  std::vector<PanelEdit> handlersDone;
  int repaints = 0;

  Edit& at(PanelEdit e) { return edits[static_cast<int>(e)]; }
  // Typing a text, as the user does.
  void Type(PanelEdit e, std::string text) { Put(e, std::move(text)); }

  std::string Text(PanelEdit e) override { return at(e).text; }
  // Commas become stops first, so "1,5" reads as 1.5; any text the parser rejects reads as 0.
  float Value(PanelEdit e) override { return ParseSpinText(CommasToStops(at(e).text)); }
  // Clamps to this edit's own limits and formats with its decimals; for example, 2.5 in the hole
  // edit with a maximum of 1.9 shows "1.9".
  void SetValue(PanelEdit e, float v) override {
    Put(e, FormatSpinValue(ClampSpinValue(v, at(e).min, at(e).max), at(e).decimals));
  }
  void SetMinValue(PanelEdit e, float v) override { at(e).min = v; }
  void SetMaxValue(PanelEdit e, float v) override { at(e).max = v; }
  void HandlerDone(PanelEdit e) override { handlersDone.push_back(e); }
  void EraseFeedbackAndRepaint() override { ++repaints; }

 private:
  // Writing the same text again fires nothing. The grid edit has no change handler, so tests call
  // SE_RasterChange themselves to stand for leaving that edit.
  void Put(PanelEdit e, std::string text) {
    if (at(e).text == text) return;
    at(e).text = std::move(text);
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
  }
};

// Keeps a copy of each invalidated element, so a test can compare the element before and after a
// change.
class RecordingInvalidator : public Invalidator {
 public:
  std::vector<Element> calls;
  void InvalidateElement(const Element& e) override { calls.push_back(e); }
};

// The member order matters: the panels take references to state, doc and edits, which are
// therefore built first.
struct Panels {
  EditorState state;
  Document doc;
  FakeEdits edits;
  ValuePanels panels{state, doc, edits};
  // As the main window starts: 1.0, 0.8, 2.0 and 2.54 shown, the pad edits limiting each other.
  Panels() {
    edits.panels = &panels;
    edits.SetValue(PanelEdit::kBreite, 1.0f);
    edits.SetValue(PanelEdit::kInnen, 0.8f);
    edits.SetValue(PanelEdit::kAussen, 2.0f);
    edits.SetValue(PanelEdit::kRaster, 2.54f);
    // The start values ran handlers; clearing the log lets each test see only its own calls.
    edits.handlersDone.clear();
  }

  std::vector<std::string> Captions(const ValueMenu& m) const {
    std::vector<std::string> out;
    // Fixed items such as separators and commands are listed by their name, and user entries by
    // their caption.
    for (const MenuItem& i : m.items) out.push_back(i.name.empty() ? i.caption : i.name);
    return out;
  }
  std::size_t IndexOf(const ValueMenu& m, std::string_view name) const {
    for (std::size_t i = 0; i < m.items.size(); ++i)
      if (m.items[i].name == name || m.items[i].caption == name) return i;
    // Records a test failure but still returns 0, so the calling test can go on.
    ADD_FAILURE() << "no item " << name;
    return 0;
  }
  void Click(ValueMenu& m, std::string_view name) { panels.Click(m, IndexOf(m, name)); }
};

Element Selected(Element e) {
  e.selected = 1;
  return e;
}

TEST(ValuePanels, HandlersMakeTheShownValueCurrent) {
  Panels p;
  p.edits.Type(PanelEdit::kBreite, "0.5");
  // A typed 0.5 becomes width 50. The pad edits give diameters, so 1.5 becomes radius 75 and 0.7
  // becomes 35.
  EXPECT_EQ(p.state.trackWidth, 50);
  p.edits.Type(PanelEdit::kAussen, "1.5");
  EXPECT_EQ(p.state.padOuterRadius, 75);
  p.edits.Type(PanelEdit::kInnen, "0.7");
  EXPECT_EQ(p.state.padInnerRadius, 35);
  // The grid follows its edit only when the edit is left, and then unrounded.
  p.edits.Type(PanelEdit::kRaster, "0.64");
  // Typing alone leaves the grid at 254. After SE_RasterChange it becomes 64 taken straight from
  // the float 0.64f without rounding, so it is close to 64 but not equal, and one repaint is asked
  // for.
  EXPECT_EQ(p.state.gridStep, 254.0);
  p.panels.SE_RasterChange();
  EXPECT_NEAR(p.state.gridStep, 64.0, 1e-4);
  EXPECT_NE(p.state.gridStep, 64.0);
  EXPECT_EQ(p.edits.repaints, 1);
}

TEST(ValuePanels, PadEditsLimitEachOther) {
  Panels p;  // 2.0 outside, 0.8 inside
  // The hole may be at most the outer size minus 0.1: with 2.0 outside, 2.5 is held at 1.9, giving
  // radius 95.
  p.edits.SetValue(PanelEdit::kInnen, 2.5f);
  EXPECT_EQ(p.edits.Text(PanelEdit::kInnen), "1.9");
  EXPECT_EQ(p.state.padInnerRadius, 95);

  p.edits.Type(PanelEdit::kInnen, "0.8");
  // The outer size must be at least the hole plus 0.1: with 0.8 inside, 0.5 is raised to 0.9,
  // giving radius 45.
  p.edits.SetValue(PanelEdit::kAussen, 0.5f);
  EXPECT_EQ(p.edits.Text(PanelEdit::kAussen), "0.9");
  EXPECT_EQ(p.state.padOuterRadius, 45);
}

TEST(ValuePanels, PadLimitsNeverMeetAndLiftEachOther) {
  // Equal limits mean none: a hole of 99.8 (outer minimum 99.9 = its maximum), then an entry of
  // outer 0 gave an outer size of 0 and a hole of -0.1.
  Panels p;
  p.edits.Type(PanelEdit::kAussen, "99.9");
  p.edits.Type(PanelEdit::kInnen, "99.8");
  p.panels.LA_Popup.items.insert(p.panels.LA_Popup.items.begin(), MenuItem{{}, "0.0 x 0.0 мм"});
  p.panels.Click(p.panels.LA_Popup, 0);
  EXPECT_GT(p.state.padOuterRadius, p.state.padInnerRadius);
  EXPECT_GE(p.state.padInnerRadius, 0);
  // The outer radius stays at 99.9 halved, which is 4995.
  EXPECT_EQ(p.state.padOuterRadius, 4995);
  // An outer size of 0.1 holds the hole at 0.
  Panels q;
  q.edits.Type(PanelEdit::kInnen, "0.0");
  q.edits.Type(PanelEdit::kAussen, "0.1");
  // The hole limits would be 0.0 at both ends, which the clamp treats as no limits; the test still
  // expects 5.0 to end up as "0.0".
  q.edits.SetValue(PanelEdit::kInnen, 5.0f);
  EXPECT_EQ(q.edits.Text(PanelEdit::kInnen), "0.0");
  EXPECT_EQ(q.state.padInnerRadius, 0);
}

TEST(ValuePanels, ChoosingAPadEntryWritesTheOuterValueFirst) {
  Panels p;  // 0.8 inside holds the outer edit at 0.9 and more
  p.panels.LA_Popup.items.insert(p.panels.LA_Popup.items.begin(), MenuItem{{}, "0.6 x 0.3 мм"});
  p.edits.handlersDone.clear();

  p.panels.Click(p.panels.LA_Popup, 0);
  // After the pick, the outer minimum follows the new hole: 0.3 plus 0.1.
  EXPECT_EQ(p.edits.at(PanelEdit::kAussen).min, 0.4f);
  // The outer 0.6 was written while the hole was still 0.8 and was raised to 0.9. Lowering the
  // hole afterwards does not write the outer edit again.
  EXPECT_EQ(p.edits.Text(PanelEdit::kAussen), "0.9");
  EXPECT_EQ(p.edits.Text(PanelEdit::kInnen), "0.3");
  EXPECT_EQ(p.state.padOuterRadius, 45);
  EXPECT_EQ(p.state.padInnerRadius, 15);
  using E = PanelEdit;
  // Both texts changed, so their change events ran before the two explicit calls.
  EXPECT_EQ(p.edits.handlersDone, (std::vector<E>{E::kAussen, E::kInnen, E::kAussen, E::kInnen}));
}

TEST(ValuePanels, AppliesToTheSelectedElementsOfTheRightKinds) {
  Panels p;
  RecordingInvalidator inv;
  p.doc.invalidator = &inv;
  Element track = NewTrack(100, kCopper1);
  AppendVertex(track, {0, 0});
  AppendVertex(track, {500, 0});
  p.doc.elements = {Selected(track), Selected(NewText({0, 0}, "A", kCopper1, {10, 10}, 300, 0)),
                    Selected(NewPad({0, 0}, 100, 40, kCopper1, 1)),
                    Selected(NewRing({0, 0}, 100, 40, kCopper1, 1)), NewTrack(100, kCopper1)};
  p.panels.LinienPopup.items.insert(p.panels.LinienPopup.items.begin(), MenuItem{{}, "0.3 мм", 30});
  // The menu item's tag of 30 is what becomes the current width.
  p.panels.Click(p.panels.LinienPopup, 0);
  EXPECT_EQ(p.state.trackWidth, 30);
  EXPECT_EQ(p.doc.elements[0].width, 30);
  EXPECT_EQ(p.doc.elements[1].width, 300) << "texts keep their height";
  EXPECT_EQ(p.doc.elements[4].width, 100) << "not selected";
  // An empty undo snapshot shows that applying a menu value does not record an undo step.
  EXPECT_EQ(p.doc.undoSnapshot.size(), 0u);

  // The old extent and the new one are both repainted.
  inv.calls.clear();
  p.state.trackWidth = 45;
  ApplyToSelection(p.doc, p.state, ApplyWhat::kWidth);
  // Only the track takes a width, and it is invalidated once with its old extent and once with its
  // new one.
  ASSERT_EQ(inv.calls.size(), 2u);
  EXPECT_EQ(inv.calls[0].width, 30);
  EXPECT_EQ(inv.calls[1].width, 45);

  inv.calls.clear();
  p.state.padShape = 7;
  p.state.padOuterRadius = 120;
  p.state.padInnerRadius = 50;
  ApplyToSelection(p.doc, p.state, ApplyWhat::kShape);
  ApplyToSelection(p.doc, p.state, ApplyWhat::kOuterSize);
  ApplyToSelection(p.doc, p.state, ApplyWhat::kInnerSize);
  EXPECT_EQ(p.doc.elements[2].shape, 7);
  EXPECT_EQ(p.doc.elements[3].shape, 1) << "rings keep their shape";
  for (int i : {2, 3}) {
    EXPECT_EQ(p.doc.elements[i].x2, 120);
    EXPECT_EQ(p.doc.elements[i].y2, 50);
  }
  // Shape reaches only the pad (2 calls), while outer and inner size reach the pad and the ring (4
  // calls each). The sizes land in x2 and y2 as radii.
  EXPECT_EQ(inv.calls.size(), 2u + 4u + 4u);
}

TEST(ValueLists, AddedEntriesStayInOrderAndSurviveARestart) {
  Panels p;
  for (const char* w : {"2.0", "1.0", "1.5", "0.3"}) {
    p.edits.Type(PanelEdit::kBreite, w);
    // Adds the value now shown in the width edit as a user entry.
    p.panels.L_HinzufuegenClick();
  }
  for (const char* g : {"5.00", "0.80", "1.00"}) {
    p.edits.Type(PanelEdit::kRaster, g);
    p.panels.SE_RasterChange();
    p.panels.R_HinzufuegenClick();
  }
  const std::pair<const char*, const char*> pads[] = {
      {"2.0", "0.8"}, {"1.5", "0.6"}, {"2.0", "0.6"}, {"2.5", "1.0"}};
  for (auto [outer, inner] : pads) {
    // Setting the hole to 0.0 first drops the outer edit's minimum to 0.1, so any outer size can
    // be typed before the hole is set under it.
    p.edits.Type(PanelEdit::kInnen, "0.0");
    p.edits.Type(PanelEdit::kAussen, outer);
    p.edits.Type(PanelEdit::kInnen, inner);
    p.panels.LA_HinzufuegenClick();
  }
  using V = std::vector<std::string>;
  // Width entries are sorted by value whatever order they were added in, and they stand ahead of
  // the separator and the two commands.
  const V widths = {"0.3 мм",    "1.0 мм",        "1.5 мм",     "2.0 мм",
                    "L_Trenner", "L_Hinzufuegen", "L_Entfernen"};
  // Grid entries follow the five fixed items. Their captions have two leading blanks and two
  // decimals.
  const V grids = {"N0635mm1401", "r127",          "R254",       "R635",
                   "N17",         "  0.80 мм",     "  1.00 мм",  "  5.00 мм",
                   "R_Trenner",   "R_Hinzufuegen", "R_Entfernen"};
  // Pad entries are ordered by outer size, then by hole.
  const V sizes = {"1.5 x 0.6 мм", "2.0 x 0.6 мм",   "2.0 x 0.8 мм", "2.5 x 1.0 мм",
                   "LA_Trenner",   "LA_Hinzufuegen", "LA_Entfernen"};
  EXPECT_EQ(p.Captions(p.panels.LinienPopup), widths);
  EXPECT_EQ(p.Captions(p.panels.RasterPopup), grids);
  EXPECT_EQ(p.Captions(p.panels.LA_Popup), sizes);
  // The entry for 1.5 carries tag 150, and the grid entry 0.80 carries 80.
  EXPECT_EQ(p.panels.LinienPopup.items[2].tag, 150);
  EXPECT_EQ(p.panels.RasterPopup.items[5].tag, 80);

  MemoryProfile ini;
  ini.WriteString("L_POPUP", "T9", "999");  // stale: saving erases the section first
  p.panels.SaveValueLists(ini);
  // Four widths, each saved as a T key (tag) and an S key (caption), give 8 keys. The stale T9 is
  // gone.
  EXPECT_EQ(ini.sections["L_POPUP"].size(), 8u);
  EXPECT_EQ(ini.sections["L_POPUP"]["T2"], "150");
  // Grid keys count by menu position, so the first user entry after the five fixed items is number
  // 5.
  EXPECT_EQ(ini.sections["R_POPUP"]["T5"], "80");
  EXPECT_EQ(ini.sections["R_POPUP"]["S5"], "  0.80 мм");
  EXPECT_EQ(ini.sections["LA_POPUP"].size(), 4u) << "pad entries keep only their captions";

  Panels restarted;
  restarted.panels.LoadValueLists(ini);
  // The profile returns captions without their surrounding blanks, yet the grid captions come back
  // with their two leading blanks.
  EXPECT_EQ(restarted.Captions(restarted.panels.LinienPopup), widths);
  EXPECT_EQ(restarted.Captions(restarted.panels.RasterPopup), grids);
  EXPECT_EQ(restarted.Captions(restarted.panels.LA_Popup), sizes);
  // The tag of the "  5.00 мм" entry is read back as 500.
  EXPECT_EQ(restarted.panels.RasterPopup.items[7].tag, 500);
}

TEST(ValueLists, LoadingStopsAtTheFirstGap) {
  MemoryProfile ini;
  // Grid keys 5 and 6 load, but 8 does not, because loading stops at the first number with no
  // entry.
  for (const char* n : {"5", "6", "8"}) {
    ini.WriteString("R_POPUP", std::string("T") + n, "100");
    ini.WriteString("R_POPUP", std::string("S") + n, std::string("1.0") + n + " мм");
  }
  ini.WriteString("L_POPUP", "T0", "40");
  ini.WriteString("L_POPUP", "S0", "0.4 мм");
  // A tag with no number stops the width list after entry 0, so T2 is never read.
  ini.WriteString("L_POPUP", "T1", "abc");  // no number: as missing
  ini.WriteString("L_POPUP", "T2", "60");
  ini.WriteString("LA_POPUP", "S0", "2.0 x 0.8 мм");
  // A caption of blanks reads as empty through the profile and stops the pad list after its first
  // entry.
  ini.WriteString("LA_POPUP", "S1", "   ");
  ini.WriteString("LA_POPUP", "S2", "3.0 x 1.0 мм");
  Panels p;
  p.panels.LoadValueLists(ini);
  using V = std::vector<std::string>;
  EXPECT_EQ(p.Captions(p.panels.RasterPopup),
            (V{"N0635mm1401", "r127", "R254", "R635", "N17", "  1.05 мм", "  1.06 мм", "R_Trenner",
               "R_Hinzufuegen", "R_Entfernen"}));
  EXPECT_EQ(p.Captions(p.panels.LinienPopup),
            (V{"0.4 мм", "L_Trenner", "L_Hinzufuegen", "L_Entfernen"}));
  EXPECT_EQ(p.Captions(p.panels.LA_Popup),
            (V{"2.0 x 0.8 мм", "LA_Trenner", "LA_Hinzufuegen", "LA_Entfernen"}));
}

TEST(ValueLists, OpeningAMenuMarksTheCurrentValue) {
  Panels p;
  auto& l = p.panels.LinienPopup;
  // Opening the menu sets which items are visible, enabled and checked, based on the current
  // values.
  p.panels.LinienPopupPopup();
  EXPECT_FALSE(p.panels.LinienPopup.items[0].visible) << "separator with no entries";
  EXPECT_TRUE(l.items[p.IndexOf(l, "L_Hinzufuegen")].enabled);
  // Add is allowed only while the current value is not in the list, and Remove only while it is a
  // user entry.
  EXPECT_FALSE(l.items[p.IndexOf(l, "L_Entfernen")].enabled);

  p.panels.L_HinzufuegenClick();  // 1.0 мм
  p.panels.LinienPopupPopup();
  EXPECT_TRUE(l.items[0].checked);
  EXPECT_TRUE(l.items[1].visible);
  EXPECT_FALSE(l.items[p.IndexOf(l, "L_Hinzufuegen")].enabled);
  EXPECT_TRUE(l.items[p.IndexOf(l, "L_Entfernen")].enabled);

  // 0.64 typed into the grid edit: the step 64 is the fixed quarter grid.
  auto& r = p.panels.RasterPopup;
  p.edits.Type(PanelEdit::kRaster, "0.64");
  p.panels.SE_RasterChange();
  p.panels.RasterPopupPopup();
  // The last three items (the separator and the two commands) are skipped. Only the fixed
  // N0635mm1401 item matches step 64.
  for (std::size_t i = 0; i < r.items.size() - 3; ++i)
    EXPECT_EQ(r.items[i].checked, r.items[i].name == "N0635mm1401") << i;
  EXPECT_FALSE(r.items[p.IndexOf(r, "R_Hinzufuegen")].enabled);
  // A match with a fixed item disables both Add and Remove, and with no user entries the separator
  // stays hidden.
  EXPECT_FALSE(r.items[p.IndexOf(r, "R_Entfernen")].enabled) << "fixed entries stay";
  EXPECT_FALSE(r.items[p.IndexOf(r, "R_Trenner")].visible);

  // A fixed item is found by its caption. Choosing it sets step 508 and writes "5.08" into the
  // edit.
  p.panels.Click(r, p.IndexOf(r, "  5.08 мм (2 RM)"));
  EXPECT_EQ(p.state.gridStep, 508.0);
  EXPECT_EQ(p.edits.Text(PanelEdit::kRaster), "5.08");
  p.edits.Type(PanelEdit::kRaster, "3.00");
  p.panels.SE_RasterChange();
  p.panels.Click(r, p.IndexOf(r, "R_Hinzufuegen"));
  p.panels.RasterPopupPopup();
  // 3.00 is the only user entry, so it stands at index 5, right after the fixed items.
  EXPECT_TRUE(r.items[5].checked);
  EXPECT_TRUE(r.items[p.IndexOf(r, "R_Entfernen")].enabled);
  EXPECT_TRUE(r.items[p.IndexOf(r, "R_Trenner")].visible);

  // Pads: the check compares half the caption's diameters with the current radii.
  auto& la = p.panels.LA_Popup;
  p.panels.LA_HinzufuegenClick();  // 2.0 x 0.8 мм
  p.panels.LA_PopupPopup();
  EXPECT_TRUE(la.items[0].checked);
  // A hole of 0.9 is radius 45, while the entry's 0.8 halves to 40, so the entry is no longer
  // checked.
  p.edits.Type(PanelEdit::kInnen, "0.9");
  p.panels.LA_PopupPopup();
  EXPECT_FALSE(la.items[0].checked);
  EXPECT_TRUE(la.items[p.IndexOf(la, "LA_Hinzufuegen")].enabled);
}

TEST(ValueLists, RemovingTakesTheFirstMatchOnly) {
  MemoryProfile ini;
  // Duplicates only come from a settings file written by hand.
  const char* widths[][2] = {{"50", "0.5 мм"}, {"100", "1.0 мм"}, {"100", "1.0 мм"}};
  for (int n = 0; n < 3; ++n) {
    ini.WriteString("L_POPUP", "T" + std::to_string(n), widths[n][0]);
    ini.WriteString("L_POPUP", "S" + std::to_string(n), widths[n][1]);
  }
  ini.WriteString("R_POPUP", "T5", "254");
  ini.WriteString("R_POPUP", "S5", "2.54 мм");
  ini.WriteString("LA_POPUP", "S0", "1.0 x 0.5 мм");
  ini.WriteString("LA_POPUP", "S1", "2.0 x 0.8 мм");
  Panels p;
  p.panels.LoadValueLists(ini);
  // Each Remove takes out the entry that matches the current value: width 100, grid 254 and pad
  // 2.0 x 0.8.
  p.panels.L_EntfernenClick();
  p.panels.R_EntfernenClick();
  p.panels.LA_EntfernenClick();
  using V = std::vector<std::string>;
  EXPECT_EQ(p.Captions(p.panels.LinienPopup),
            (V{"0.5 мм", "1.0 мм", "L_Trenner", "L_Hinzufuegen", "L_Entfernen"}));
  // Five fixed items plus the separator and the two commands make 8; the fixed R254 is not
  // removable.
  EXPECT_EQ(p.panels.RasterPopup.items.size(), 8u) << "the user's 2.54 goes, R254 stays";
  EXPECT_EQ(p.panels.RasterPopup.items[2].name, "R254");
  EXPECT_EQ(p.Captions(p.panels.LA_Popup),
            (V{"1.0 x 0.5 мм", "LA_Trenner", "LA_Hinzufuegen", "LA_Entfernen"}));
}

TEST(ValueLists, PadCaptionsReadBack) {
  const struct {
    const char* caption;
    int outer, inner;
  } cases[] = {
      {"2.0 x 0.8 мм", 200, 80},
      {"0.6 x 0.3 мм", 60, 30},
      {"10.0 x 0.8 мм", 1000, 80},  // four characters do not fit the fixed fields
      {"2.0 x 12.5 мм", 200, 1250},
      {"1,5 x 0,5 мм", 150, 50},
      {"2.0", 200, 0},
      {"", 0, 0},
      {"junk", 0, 0},
  };
  for (const auto& c : cases) {
    // The caption's "outer x inner" is read in hundredths, with commas accepted as stops. A
    // missing hole gives 0, and text that cannot be read gives 0 for both.
    const PadDiameters d = PadEntryDiameters(c.caption);
    EXPECT_EQ(d.outer, c.outer) << c.caption;
    EXPECT_EQ(d.inner, c.inner) << c.caption;
  }
}

}  // namespace
}  // namespace kuprova
