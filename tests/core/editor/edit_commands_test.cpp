/*
 * Tests the edit commands on a Document's selection. Rotation and mirroring turn about a pivot
 * taken from the first selected element. Grid alignment moves each group by a single offset and
 * snaps other elements by kind. Vertices can be inserted and removed. The helpers build tracks,
 * lines and documents whose elements are all selected, and one test checks AlignSelectionToGrid
 * against a simple group-at-a-time model over random lists.
 */
#include "core/editor/edit_commands.h"

#include <gtest/gtest.h>

#include <random>

#include "core/view/view_transform.h"

namespace kuprova {
namespace {

// Builds a width-20 track on copper 1, appending the points in the order given.
Element TrackOf(std::initializer_list<Vertex> points) {
  Element t = NewTrack(20, kCopper1);
  for (Vertex p : points) AppendVertex(t, p);
  return t;
}

// Narrows the int coordinates to int16; the line has width 0.
Element Line(int x1, int y1, int x2, int y2) {
  return NewLine({static_cast<std::int16_t>(x1), static_cast<std::int16_t>(y1)},
                 {static_cast<std::int16_t>(x2), static_cast<std::int16_t>(y2)}, 0, kCopper1);
}

// Selects every element unless selectAll is false, so the commands act on the whole list.
Document With(std::initializer_list<Element> elements, bool selectAll = true) {
  Document doc;
  doc.elements = elements;
  if (selectAll)
    for (Element& e : doc.elements) e.selected = 1;
  return doc;
}

TEST(Rotate, TurnsAboutTheFirstSelectedElement) {
  // A single pad turns in place and its oblong shape turns with it.
  for (auto [before, after] : {std::pair{5, 8}, {4, 7}, {9, 6}, {2, 2}}) {
    Document doc = With({NewPad({300, -400}, 70, 40, kCopper1, before)});
    RotateSelection(doc);
    EXPECT_EQ(doc.elements[0].shape, after);
    // The centre stays at (300, -400), because a lone pad is its own pivot.
    EXPECT_EQ(doc.elements[0].x1, 300);
    EXPECT_EQ(doc.elements[0].y1, -400);
  }
  // Track first: everything turns about its first vertex (clockwise with y up).
  Document doc =
      With({TrackOf({{100, -100}, {300, -100}}), NewPad({100, -300}, 70, 40, kCopper1, 1)});
  RotateSelection(doc);
  // Pivot (100, -100): the vertex 200 to the right ends 200 below, at (100, -300), and the pad 200
  // below ends 200 to the left, at (-100, -100).
  EXPECT_EQ(doc.elements[0].vertices[1], (Vertex{100, -300}));
  EXPECT_EQ(doc.elements[1].x1, -100);
  EXPECT_EQ(doc.elements[1].y1, -100);
  // Pad first: the pad's centre is the pivot.
  Document padFirst =
      With({NewPad({100, -300}, 70, 40, kCopper1, 1), TrackOf({{100, -100}, {300, -100}})});
  RotateSelection(padFirst);
  // Pivot (100, -300): the vertex (100, -100), 200 above, ends 200 to the right, at (300, -300).
  EXPECT_EQ(padFirst.elements[1].vertices[0], (Vertex{300, -300}));
}

TEST(Rotate, TextComesBackAfterFourTurnsAndLinesKeepTheirEndsOrdered) {
  Document doc = With({NewText({0, 0}, "AB", kPrint1, {200, -100}, -267, 0)});
  const Element start = doc.elements[0];
  RotateSelection(doc);
  // The frame corner turns as (x, y) → (y, -x) about the text origin.
  EXPECT_EQ(doc.elements[0].rotation, 90);
  EXPECT_EQ(doc.elements[0].x2, -100);  // (200, -100) about (0, 0)
  EXPECT_EQ(doc.elements[0].y2, -200);
  for (int i = 0; i < 3; ++i) RotateSelection(doc);
  // Four quarter turns restore every stored field, including the rotation.
  EXPECT_TRUE(SameStoredContent(doc.elements[0], start));

  Document line = With({Line(0, 0, 0, -500)});
  RotateSelection(line);  // vertical → horizontal running left from the pivot: ends swap
  // The end (0, -500) maps to (-500, 0), which lies left of the pivot, so it becomes x1.
  EXPECT_EQ(line.elements[0].x1, -500);
  EXPECT_EQ(line.elements[0].x2, 0);
}

TEST(Mirror, AboutThePivotByKind) {
  Document doc = With({TrackOf({{100, -100}, {300, -200}}),
                       NewText({150, -50}, "T", kPrint1, {250, -90}, -267, 0),
                       NewPad({400, -300}, 70, 40, kCopper1, 6), Line(0, -10, 50, -10)});
  MirrorSelectionHorizontally(doc);  // about x = 100
  EXPECT_EQ(doc.elements[0].vertices[0], (Vertex{100, -100}));
  // 2·100 − 300 = −100; the first vertex is on the mirror line and stays put.
  EXPECT_EQ(doc.elements[0].vertices[1], (Vertex{-100, -200}));
  EXPECT_EQ(doc.elements[1].x1, -50);  // 2a - old x2
  EXPECT_EQ(doc.elements[1].x2, 50);   // 2a - old x1
  // 2·100 − 400 = −200; the shape code is unchanged by the mirror.
  EXPECT_EQ(doc.elements[2].x1, -200);
  EXPECT_EQ(doc.elements[2].shape, 6);
  // The ends 0 and 50 map to 200 and 150 and are swapped back into order.
  EXPECT_EQ(doc.elements[3].x1, 150);  // ends ordered left to right again
  EXPECT_EQ(doc.elements[3].x2, 200);

  MirrorSelectionVertically(doc);  // about y = -100
  // 2·(−100) − (−200) = 0.
  EXPECT_EQ(doc.elements[0].vertices[1], (Vertex{-100, 0}));
  EXPECT_EQ(doc.elements[1].y1, -110);  // 2b - old y2
  // 2·(−100) − (−50) = −150.
  EXPECT_EQ(doc.elements[1].y2, -150);
  // 2·(−100) − (−300) = 100.
  EXPECT_EQ(doc.elements[2].y1, 100);
}

TEST(Align, GroupsMoveRigidlyOthersSnapByKind) {
  Element a = NewPad({130, -130}, 70, 40, kCopper1, 1),
          b = NewPad({390, -130}, 70, 40, kCopper1, 1);
  AppendGroupId(a, 1);
  AppendGroupId(b, 1);
  Document doc = With({a, b, Line(130, -10, 390, -10), TrackOf({{260, -260}, {300, -300}})});
  // Pad a snaps from 130 to 254, an offset of 124, so b goes from 390 to 514. The track's first
  // vertex snaps from (260, -260) to (254, -254), and its second vertex moves by that same offset
  // of −6.
  AlignSelectionToGrid(doc, 254);
  EXPECT_EQ(doc.elements[0].x1, 254);  // the group moves by the first member's offset
  EXPECT_EQ(doc.elements[1].x1, 514);
  EXPECT_EQ(doc.elements[2].x1, 254);  // both ends snapped independently
  EXPECT_EQ(doc.elements[2].x2, 508);
  EXPECT_EQ(doc.elements[3].vertices[0], (Vertex{254, -254}));
  EXPECT_EQ(doc.elements[3].vertices[1], (Vertex{294, -294}));
  // Every element's align mark is cleared once the command ends.
  for (const Element& e : doc.elements) EXPECT_EQ(e.alignMark, 0);
}

// Align on many interleaved groups with partly selected members, against aligning one group at a
// time with a walk of the whole list per group (the plain reading of the command).
TEST(Align, ManyInterleavedGroupsAsOneGroupAtATime) {
  // A fixed seed makes each round's random list the same on every run.
  std::mt19937 rng(11);
  for (int round = 0; round < 100; ++round) {
    ElementList list;
    for (int i = 0; i < 40; ++i) {
      const auto at = [&] { return static_cast<std::int16_t>(rng() % 5000); };
      // Each element is a pad or a two-vertex track with zero to two group ids from 0 to 5; about
      // two thirds of them are selected.
      Element e = rng() % 2 ? NewPad({at(), static_cast<std::int16_t>(-at())}, 50, 20, 1, 1)
                            : TrackOf({{at(), static_cast<std::int16_t>(-at())}, {at(), -7}});
      for (int d = static_cast<int>(rng() % 3); d > 0; --d)
        AppendGroupId(e, static_cast<std::int16_t>(rng() % 6));
      e.selected = rng() % 3 ? 1 : 0;
      list.push_back(std::move(e));
    }
    Document doc;
    doc.elements = list;
    ElementList expected = doc.elements;
    // In the model, the align mark records which selected elements are still to be moved.
    for (Element& e : expected) e.alignMark = e.selected;
    // Returns the move that brings p onto the 254 grid.
    auto offset = [](Vertex p) {
      const Vertex s = SnapToGrid(p, 254);
      return Vertex{static_cast<std::int16_t>(s.x - p.x), static_cast<std::int16_t>(s.y - p.y)};
    };
    for (Element& e : expected) {
      if (!e.alignMark) continue;
      // The reference point is the first vertex for elements with a vertex list, and (x1, y1)
      // otherwise.
      const Vertex first = e.HasVertexList() ? e.vertices.front() : Vertex{e.x1, e.y1};
      if (e.IsGrouped()) {
        const Vertex d = offset(first);
        // Members are matched by outermost group; only members still marked move, each of them
        // once, by the first member's offset.
        const int g = e.OutermostGroup();
        for (Element& m : expected)
          if (m.alignMark && m.IsGrouped() && m.OutermostGroup() == g) {
            OffsetElement(m, d.x, d.y);
            m.alignMark = 0;
          }
      } else {
        const Vertex d = offset(first);
        OffsetElement(e, d.x, d.y);
        e.alignMark = 0;
      }
    }
    AlignSelectionToGrid(doc, 254);
    for (std::size_t i = 0; i < expected.size(); ++i) {
      // Only the positions are compared with the model.
      ASSERT_EQ(doc.elements[i].x1, expected[i].x1) << "round " << round << " element " << i;
      ASSERT_EQ(doc.elements[i].y1, expected[i].y1) << "round " << round << " element " << i;
      ASSERT_EQ(doc.elements[i].vertices, expected[i].vertices) << "round " << round;
    }
  }
}

TEST(Vertices, InsertAndRemoveWithoutSnapshot) {
  Document doc = With({TrackOf({{1000, -1000}, {1508, -1000}, {1508, -2000}})}, false);
  InsertVertex(doc, 0, 0, 254);  // (746, -746) snaps to (762, -762)
  EXPECT_EQ(doc.elements[0].vertices[0], (Vertex{762, -762}));
  InsertVertex(doc, 0, 3, 254);  // midpoint (1508, -1500) snaps to (1524, -1524)
  EXPECT_EQ(doc.elements[0].vertices[3], (Vertex{1524, -1524}));
  EXPECT_EQ(doc.elements[0].vertices.size(), 5u);
  // Removing vertex 0 brings back the track's original first vertex.
  RemoveVertex(doc, 0, 0);
  EXPECT_EQ(doc.elements[0].vertices[0], (Vertex{1000, -1000}));
  // Neither command took an undo snapshot.
  EXPECT_TRUE(doc.undoSnapshot.empty());

  Document two = With({TrackOf({{0, 0}, {10, 0}})}, false);
  RemoveVertex(two, 0, 1);
  // Removing a vertex from a two-vertex track leaves both vertices.
  EXPECT_EQ(two.elements[0].vertices.size(), 2u);
}

}  // namespace
}  // namespace kuprova
