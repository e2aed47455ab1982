// Selecting and deselecting many elements at once must leave the same selection and repaint the
// same elements as doing it one element at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "core/document/document.h"
#include "core/document/element_ops.h"
#include "core/view/bounds.h"

namespace kuprova {
namespace {

// Which elements were invalidated, by address, how many times each.
struct Recorder : Invalidator {
  std::map<const Element*, int> calls;
  void InvalidateElement(const Element& e) override { ++calls[&e]; }
};

ElementList RandomList(std::mt19937& rng) {
  ElementList list;
  const int n = 1 + static_cast<int>(rng() % 60);
  for (int i = 0; i < n; ++i) {
    const auto at = [&] { return static_cast<std::int16_t>(rng() % 2000); };
    Element e = rng() % 2 ? NewPad({at(), static_cast<std::int16_t>(-at())}, 30, 10,
                                   rng() % 2 ? kCopper1 : kCopper2, 1)
                          : NewTrack(20, kCopper1);
    if (e.kind == kTrack)
      for (int k = 0; k < 3; ++k) AppendVertex(e, {at(), static_cast<std::int16_t>(-at())});
    // Nested groups from a few ids, so that groups share inner ids but not outermost ones.
    const int depth = static_cast<int>(rng() % 3);
    for (int d = 0; d < depth; ++d) AppendGroupId(e, static_cast<std::int16_t>(rng() % 5));
    e.selected = rng() % 4 == 0 ? 1 : 0;
    list.push_back(std::move(e));
  }
  return list;
}

std::vector<std::uint8_t> Selection(const ElementList& list) {
  std::vector<std::uint8_t> s;
  for (const Element& e : list) s.push_back(e.selected);
  return s;
}

// Indices of the elements invalidated at least once.
std::vector<std::size_t> Touched(const ElementList& list, const Recorder& r) {
  std::vector<std::size_t> out;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (r.calls.count(&list[i])) out.push_back(i);
  return out;
}

TEST(SelectMany, SameAsOneAtATime) {
  std::mt19937 rng(3);
  for (int round = 0; round < 500; ++round) {
    const ElementList start = RandomList(rng);
    std::vector<std::size_t> indices;
    for (std::size_t i = 0; i < start.size(); ++i)
      if (rng() % 3 == 0) indices.push_back(i);
    const bool flag = rng() % 2;

    ElementList one = start, many = start;
    Recorder oneInv, manyInv;
    for (std::size_t i : indices) SelectWithGroup(one, i, flag, &oneInv);
    SelectWithGroups(many, indices, flag, &manyInv);
    ASSERT_EQ(Selection(many), Selection(one)) << "round " << round;
    ASSERT_EQ(Touched(many, manyInv), Touched(one, oneInv)) << "round " << round;

    ElementList allOne = start, allMany = start;
    Recorder allOneInv, allManyInv;
    for (std::size_t i = 0; i < allOne.size(); ++i) SelectWithGroup(allOne, i, false, &allOneInv);
    DeselectAll(allMany, &allManyInv);
    ASSERT_EQ(Selection(allMany), Selection(allOne)) << "round " << round;
    ASSERT_EQ(Touched(allMany, allManyInv), Touched(allOne, allOneInv)) << "round " << round;
  }
}

// The rubber band takes the same elements with their groups as selecting each element it meets.
TEST(SelectMany, RubberBandSameAsOneAtATime) {
  std::mt19937 rng(5);
  const LayerView layers;
  for (int round = 0; round < 200; ++round) {
    ElementList band = RandomList(rng);
    ElementList one = band;
    const Vertex a{static_cast<std::int16_t>(rng() % 2000),
                   static_cast<std::int16_t>(-(rng() % 2000))};
    const Vertex b{static_cast<std::int16_t>(rng() % 2000),
                   static_cast<std::int16_t>(-(rng() % 2000))};
    Recorder bandInv;
    const int taken = SelectInRect(band, layers, a, b, &bandInv);
    int oneTaken = 0;
    for (std::size_t i = 0; i < one.size(); ++i) {
      ElementList probe{one[i]};
      probe[0].groups.clear();
      probe[0].selected = 0;
      if (SelectInRect(probe, layers, a, b) == 0) continue;
      SelectWithGroup(one, i, true);
      ++oneTaken;
    }
    ASSERT_EQ(taken, oneTaken) << "round " << round;
    ASSERT_EQ(Selection(band), Selection(one)) << "round " << round;
  }
}

bool SameLists(const ElementList& a, const ElementList& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const Element &x = a[i], &y = b[i];
    if (x.kind != y.kind || x.layer != y.layer || x.x1 != y.x1 || x.y1 != y.y1 ||
        x.selected != y.selected || x.filled != y.filled || x.hasGroupList != y.hasGroupList ||
        x.vertices != y.vertices || x.groups != y.groups)
      return false;
  }
  return true;
}

// Deleting copies only the survivors; the lists and the repainted elements are those of a snapshot
// followed by the removal.
TEST(SelectMany, DeleteSameAsSnapshotThenRemove) {
  std::mt19937 rng(9);
  for (int round = 0; round < 200; ++round) {
    Document fast, plain;
    fast.elements = plain.elements = RandomList(rng);
    Recorder fastInv, plainInv;
    fast.invalidator = &fastInv;
    std::vector<std::size_t> selected;
    for (std::size_t i = 0; i < fast.elements.size(); ++i)
      if (fast.elements[i].selected) selected.push_back(i);
    fast.DeleteSelected();
    plain.TakeUndoSnapshot();
    RemoveSelected(plain.elements);
    ASSERT_TRUE(SameLists(fast.elements, plain.elements)) << "round " << round;
    ASSERT_TRUE(SameLists(fast.undoSnapshot, plain.undoSnapshot)) << "round " << round;
    // The deleted elements were repainted, each once, and only they.
    ASSERT_EQ(fastInv.calls.size(), selected.size());
    for (const auto& [element, count] : fastInv.calls) ASSERT_EQ(count, 1);
  }
}

}  // namespace
}  // namespace kuprova
