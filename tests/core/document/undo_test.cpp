/*
 * Tests the one-level undo of Document. Undo exchanges the element list with the stored snapshot,
 * so a second Undo redoes the change. DeleteSelected takes the snapshot before it deletes.
 * TakeUndoSnapshot marks areas as filled in its copy, and it keeps the old snapshot while
 * undoSuppressed is set.
 */
#include <gtest/gtest.h>

#include "core/document/document.h"

namespace kuprova {
namespace {

// Lists match when they have the same length and each pair of elements passes SameStoredContent;
// the selection flag is checked separately in the test.
bool SameList(const ElementList& a, const ElementList& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!SameStoredContent(a[i], b[i])) return false;
  return true;
}

TEST(Undo, IsItsOwnRedoAndKeepsTheSelection) {
  Document doc;
  doc.elements = {NewPad({1, -1}, 50, 20, kCopper1, 1), NewPad({9, -9}, 50, 20, kCopper1, 1)};
  doc.elements[1].selected = 1;
  const ElementList before = doc.elements;
  doc.DeleteSelected();
  ASSERT_EQ(doc.elements.size(), 1u);
  const ElementList after = doc.elements;
  doc.Undo();
  EXPECT_TRUE(SameList(doc.elements, before));
  // The restored second pad is still selected, as it was before the deletion.
  EXPECT_EQ(doc.elements[1].selected, 1);
  doc.Undo();
  EXPECT_TRUE(SameList(doc.elements, after));
}

TEST(Undo, FreshDocumentUndoEmptiesAndRestores) {
  Document doc;
  doc.elements = {NewPad({1, -1}, 50, 20, kCopper1, 1)};
  doc.Undo();  // the snapshot of a fresh start is empty
  EXPECT_TRUE(doc.elements.empty());
  doc.Undo();
  EXPECT_EQ(doc.elements.size(), 1u);
}

TEST(Undo, SuppressionKeepsTheSnapshotAndSnapshotsFillAreas) {
  Document doc;
  Element area = NewArea(10, kCopper1);
  AppendVertex(area, {0, 0});
  AppendVertex(area, {10, 0});
  area.filled = 0;  // being drawn
  doc.elements = {area};
  doc.TakeUndoSnapshot();
  // The copy is marked filled even though the live area is still open (filled 0).
  EXPECT_EQ(doc.undoSnapshot[0].filled, 1);
  doc.undoSuppressed = true;
  doc.elements.push_back(NewTrack(10, kCopper1));
  doc.TakeUndoSnapshot();
  // While undo is suppressed, the one-element snapshot stays, although the list now holds two
  // elements.
  EXPECT_EQ(doc.undoSnapshot.size(), 1u);
  doc.undoSuppressed = false;
  doc.DeleteSelected();  // nothing selected, but the snapshot is still taken
  // With suppression off, the snapshot again follows the list, even when nothing is deleted.
  EXPECT_EQ(doc.undoSnapshot.size(), 2u);
}

}  // namespace
}  // namespace kuprova
