/*
 * Tests the element list operations: outermost-group selection, grouping and ungrouping, group id
 * numbering and compaction, dropping tracks and areas with too few vertices, offsetting, text
 * length, deep copies, capacity limits and selection bounds. Grouped builds a pad or a track
 * carrying the given group ids. RecordingInvalidator counts the repaint requests an operation
 * makes.
 */
#include "core/document/element_ops.h"

#include <gtest/gtest.h>

#include "core/document/document.h"

namespace kuprova {
namespace {

Element Grouped(std::initializer_list<std::int16_t> ids, int kind = kPad) {
  Element e = kind == kPad ? NewPad({0, 0}, 50, 20, kCopper1, 1) : NewTrack(20, kCopper1);
  for (std::int16_t id : ids) AppendGroupId(e, id);
  return e;
}

std::vector<std::int16_t> Ids(const Element& e) {
  return e.groups;
}

struct RecordingInvalidator : Invalidator {
  int calls = 0;
  void InvalidateElement(const Element&) override { ++calls; }
};

// The outermost group is the last id: element 0 has {3, 7}, so every element carrying 7 is
// selected, elements 0, 1 and 4. Each newly selected element makes one invalidation call, three in
// all.
TEST(SelectWithGroup, SelectsWholeOutermostGroupOnly) {
  ElementList list{Grouped({3, 7}), Grouped({7}), Grouped({3}), Grouped({}), Grouped({2, 7})};
  RecordingInvalidator inv;
  SelectWithGroup(list, 0, true, &inv);
  EXPECT_EQ(list[0].selected, 1);
  EXPECT_EQ(list[1].selected, 1);
  EXPECT_EQ(list[2].selected, 0);  // inner id 3 alone does not count
  EXPECT_EQ(list[3].selected, 0);
  EXPECT_EQ(list[4].selected, 1);
  EXPECT_EQ(inv.calls, 3);
  SelectWithGroup(list, 1, true, &inv);  // already selected: nothing happens
  EXPECT_EQ(inv.calls, 3);
  DeselectAll(list, &inv);
  for (const Element& e : list) EXPECT_EQ(e.selected, 0);
}

// GroupSelection appends the next id only when the selected elements do not already share an
// outermost group. With 5 the highest id, the pair gets 6. Then [5] with an ungrouped element both
// get 7.
TEST(GroupSelection, GroupsOnlyMixedSelections) {
  ElementList list{Grouped({}), Grouped({}), Grouped({5}), Grouped({})};
  list[0].selected = list[1].selected = 1;
  GroupSelection(list);
  EXPECT_EQ(Ids(list[0]), std::vector<std::int16_t>({6}));
  EXPECT_EQ(Ids(list[1]), std::vector<std::int16_t>({6}));
  GroupSelection(list);  // both already share group 6
  EXPECT_EQ(Ids(list[0]), std::vector<std::int16_t>({6}));

  DeselectAll(list);
  list[2].selected = list[3].selected = 1;  // [5] with an ungrouped element
  GroupSelection(list);
  EXPECT_EQ(Ids(list[2]), std::vector<std::int16_t>({5, 7}));
  EXPECT_EQ(Ids(list[3]), std::vector<std::int16_t>({7}));

  DeselectAll(list);
  list[3].selected = 1;  // a single element is never grouped on its own
  UngroupSelection(list);
  GroupSelection(list);
  EXPECT_TRUE(list[3].groups.empty());
  UngroupSelection(list);  // nothing to remove
  EXPECT_TRUE(list[3].groups.empty());
}

// NextGroupId is the highest id plus one, or 1 with none. Compaction renumbers the ids in use in
// ascending order: 1, 3, 4, 6 and 9 become 1 to 5.
TEST(GroupIds, NextGroupIdAndCompacting) {
  ElementList none{Grouped({})};
  EXPECT_EQ(NextGroupId(none), 1);
  CompactGroupIds(none);
  EXPECT_TRUE(none[0].groups.empty());

  ElementList list{Grouped({1, 6}), Grouped({3}), Grouped({6}), Grouped({4, 9})};
  EXPECT_EQ(NextGroupId(list), 10);
  CompactGroupIds(list);  // in use {1, 3, 4, 6, 9}
  EXPECT_EQ(Ids(list[0]), std::vector<std::int16_t>({1, 4}));
  EXPECT_EQ(Ids(list[1]), std::vector<std::int16_t>({2}));
  EXPECT_EQ(Ids(list[2]), std::vector<std::int16_t>({4}));
  EXPECT_EQ(Ids(list[3]), std::vector<std::int16_t>({3, 5}));
}

TEST(DropDegenerate, RemovesTracksAndAreasBelowTwoVertices) {
  ElementList list;
  // Builds a track with 0 vertices, an area with 1, a track with 2 and a track with 1. Only the
  // two-vertex track and the pad remain.
  for (int n : {0, 1, 2, 1}) {
    Element t = n == 1 ? NewArea(10, kCopper1) : NewTrack(10, kCopper1);
    for (int i = 0; i < n; ++i) AppendVertex(t, {static_cast<std::int16_t>(i), 0});
    list.push_back(t);
  }
  list.push_back(NewPad({1, 1}, 10, 5, kCopper1, 1));
  DropDegenerate(list);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].vertices.size(), 2u);
  EXPECT_EQ(list[1].kind, kPad);
}

// Text moves both corners, while a pad moves only x1 and y1, since x2 and y2 hold its size.
// Coordinates wrap in 16 bits, and an unknown kind is left untouched.
TEST(OffsetElement, MovesGeometryAndWrapsIn16Bits) {
  Element text = NewText({10, -20}, "A", kPrint1, {110, -80}, 300, 0);
  OffsetElement(text, 5, -5);
  EXPECT_EQ(text.x1, 15);
  EXPECT_EQ(text.y1, -25);
  EXPECT_EQ(text.x2, 115);
  EXPECT_EQ(text.y2, -85);
  Element pad = NewPad({100, -100}, 70, 40, kCopper1, 4);
  OffsetElement(pad, 32767, 0);
  EXPECT_EQ(pad.x1, static_cast<std::int16_t>(100 + 32767));
  EXPECT_EQ(pad.x2, 70);
  EXPECT_EQ(pad.y2, 40);
  Element track = NewTrack(10, kCopper1);
  AppendVertex(track, {1, 2});
  AppendVertex(track, {3, 4});
  OffsetElement(track, 10, 10);
  EXPECT_EQ(track.vertices[1], (Vertex{13, 14}));
  Element foreign;
  foreign.kind = 9;
  foreign.x1 = 7;
  OffsetElement(foreign, 1, 1);
  EXPECT_EQ(foreign.x1, 7);
}

// The 18-character string is cut to its first 15 bytes. CopyElement resets filled to 1 and
// hasGroupList to true, and copies the vertices so the copy's changes never reach the source.
TEST(Element, TextIsCutTo15BytesAndCopiesAreDeep) {
  Element t = NewText({0, 0}, "0123456789ABCDEFGH", kPrint1, {0, 0}, 300, 90);
  EXPECT_EQ(t.text(), "0123456789ABCDE");
  Element area = NewArea(10, kCopper1);
  AppendVertex(area, {1, 1});
  area.filled = 0;
  area.hasGroupList = false;
  Element copy = CopyElement(area);
  EXPECT_EQ(copy.filled, 1);
  EXPECT_TRUE(copy.hasGroupList);
  copy.vertices[0].x = 5;
  EXPECT_EQ(area.vertices[0].x, 1);
}

// kListCapacity vertices fit; one more throws.
TEST(Lists, RefuseToGrowPastCapacity) {
  Element t = NewTrack(10, kCopper1);
  for (std::size_t i = 0; i < kListCapacity; ++i) AppendVertex(t, {0, 0});
  EXPECT_THROW(AppendVertex(t, {0, 0}), ListCapacityError);
}

// With nothing selected, the given rectangle stays as it was. With both pads selected, it becomes
// the union of their boxes.
TEST(SelectionBounds, UnitesSelectedBoxesOrKeepsTheGivenRect) {
  ElementList list{NewPad({100, -100}, 50, 20, kCopper1, 1),
                   NewPad({300, -300}, 50, 20, kCopper1, 4)};
  Rect r{1, 2, 3, 4};
  SelectionBounds(list, r);
  EXPECT_EQ(r, (Rect{1, 2, 3, 4}));
  list[0].selected = list[1].selected = 1;
  SelectionBounds(list, r);
  EXPECT_EQ(r, (Rect{50, -350, 400, -50}));
}

}  // namespace
}  // namespace kuprova
