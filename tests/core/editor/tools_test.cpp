/*
 * Tests switching editor tools, halving diameters into radii, and planning which current values to
 * take over from the selected elements. The plan works in diameters: pads store their sizes as
 * radii, so a pad built with 150 and 50 reports 300 and 100. A value is taken over only when every
 * selected element that carries it agrees on it.
 */
#include "core/editor/tools.h"

#include <gtest/gtest.h>

namespace kuprova {
namespace {

Element Track(int width) {
  // A track with no vertices is enough, because only its width and selection are read.
  Element e = NewTrack(width, kCopper1);
  e.selected = 1;
  return e;
}

// Builds a selected pad or ring at the origin, with sizes given as radii and the shape as the last
// argument.
Element Pad(int outer, int inner, int shape, int kind = kPad) {
  Element e = kind == kPad ? NewPad({0, 0}, outer, inner, kCopper1, shape)
                           : NewRing({0, 0}, outer, inner, kCopper1, shape);
  e.selected = 1;
  return e;
}

TEST(Tools, OnlyThePointerKeepsTheSelection) {
  // Tools 0 to 7 are tried in turn. Each switch ends a running gesture, and only tool 0 leaves the
  // selection as it was.
  for (int t = 0; t <= 7; ++t) {
    Document doc;
    doc.elements = {Pad(100, 40, 1)};
    EditorState state;
    state.gesture = true;
    SelectTool(state, doc, static_cast<Tool>(t));
    EXPECT_EQ(static_cast<int>(state.tool), t);
    EXPECT_FALSE(state.gesture);
    EXPECT_EQ(doc.elements[0].selected, t == 0 ? 1 : 0) << "tool " << t;
  }
}

TEST(Tools, RadiusFromDiameterRoundsHalvesToEven) {
  EXPECT_EQ(RadiusFromDiameter(200), 100);
  // Exact halves go to the even neighbour: 81 gives 40.5, which becomes 40, while 83 gives 41.5,
  // which becomes 42.
  EXPECT_EQ(RadiusFromDiameter(81), 40);  // 40.5
  EXPECT_EQ(RadiusFromDiameter(83), 42);  // 41.5
  EXPECT_EQ(RadiusFromDiameter(0), 0);
}

TEST(Tools, TakeOverFollowsWhatTheSelectionShares) {
  // The default state's radii 100 and 40 give the plan's fallback diameters of 200 and 80.
  EditorState state;  // width 100, radii 100/40, shape 1
  struct Case {
    const char* name;
    ElementList list;
    std::optional<int> width, outer, inner;
    bool blank;
    int shape;
  };
  // Unselected elements are ignored, so this pad's sizes and shape 7 must not show up in the plan.
  Element unselected = Pad(300, 150, 7);
  unselected.selected = 0;
  Element text = NewText({0, 0}, "A", kCopper1, {10, 10}, 300, 0);
  text.selected = 1;
  // An empty optional means the selection disagrees. Disagreeing shapes blank the shape glyph and
  // keep the state's shape 1. A ring's shape does not count, so ring 9 plus pad 5 gives 5, and
  // texts contribute nothing.
  const Case cases[] = {
      {"nothing selected", {unselected}, 100, 200, 80, false, 1},
      {"one track of 33", {Track(33)}, 33, 200, 80, false, 1},
      {"tracks differ", {Track(33), Track(40)}, std::nullopt, 200, 80, false, 1},
      {"one pad of shape 5", {Pad(150, 50, 5)}, 100, 300, 100, false, 5},
      {"pads of two shapes", {Pad(150, 50, 5), Pad(150, 60, 2)}, 100, 300, std::nullopt, true, 1},
      {"ring and pad agree", {Pad(150, 50, 5), Pad(150, 50, 9, kRing)}, 100, 300, 100, false, 5},
      {"texts give nothing", {text}, 100, 200, 80, false, 1},
  };
  for (const Case& c : cases) {
    const TakeOverPlan plan = PlanTakeOver(state, c.list);
    EXPECT_EQ(plan.trackWidth, c.width) << c.name;
    EXPECT_EQ(plan.outerDiameter, c.outer) << c.name;
    EXPECT_EQ(plan.innerDiameter, c.inner) << c.name;
    EXPECT_EQ(plan.blankShapeGlyph, c.blank) << c.name;
    EXPECT_EQ(plan.padShape, c.shape) << c.name;
  }
}

}  // namespace
}  // namespace kuprova
