// The mouse interaction when the list or the pen changes behind its back: a full list, the
// Delete key during a vertex drag, the width or layer changing while a rubber band is shown.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/editor/edit_commands.h"
#include "core/editor/interaction.h"
#include "tests/core/editor/fake_host.h"

namespace kuprova {
namespace {

class InteractionFaults : public ::testing::Test {
 protected:
  void Use(Tool t) {
    state.tool = t;
    state.gesture = false;
  }
  void Press(int x, int y) { ui.MouseDown(MouseButton::kLeft, {}, {x, y}); }
  void Release(int x, int y) { ui.MouseUp(MouseButton::kLeft, {}, {x, y}); }
  void Left(int x, int y) {
    Press(x, y);
    Release(x, y);
  }
  void Move(int x, int y, bool left = false) { ui.MouseMove({.leftButton = left}, {x, y}); }

  Document doc;
  EditorState state;
  LayerView layers{1, {true, true, true, true, true}};
  FakeHost host;
  Interaction ui{doc, state, layers, host};
};

Element Track(std::initializer_list<Vertex> points) {
  Element t = NewTrack(20, 1);
  for (Vertex p : points) AppendVertex(t, p);
  return t;
}

Element Area(std::initializer_list<Vertex> points) {
  Element a = NewArea(20, 1);
  for (Vertex p : points) AppendVertex(a, p);
  return a;
}

// When the list is full, the press of the area tool that should start an area fails; it must not
// leave the gesture flag set, or the next press continues an area that was finished long ago.
TEST_F(InteractionFaults, FailedAreaStartLeavesNoFigureUnderConstruction) {
  const Element finished = Area({{254, -254}, {1016, -254}, {1016, -1016}, {254, -254}});
  doc.elements.assign(kListCapacity - 1, NewPad({5000, -5000}, 70, 40, 1, 1));
  doc.elements.push_back(finished);
  Use(Tool::kArea);
  EXPECT_THROW(Press(127, 127), ListCapacityError);
  Release(127, 127);
  EXPECT_FALSE(state.gesture) << "no area was added, yet the area tool believes one is drawn";

  // Room again (the user deleted something): a new press must start a new area.
  doc.elements.erase(doc.elements.begin());
  Move(200, 127);
  Left(200, 127);
  const auto old = std::find_if(doc.elements.begin(), doc.elements.end(),
                                [](const Element& e) { return e.kind == kArea; });
  EXPECT_EQ(old->vertices, finished.vertices) << "the finished area got the new vertices";
}

// A press of the track or area tool confines the pointer; when the list is full the press fails,
// and the pointer must be free again for the error box.
TEST_F(InteractionFaults, AFailedPressReleasesThePointer) {
  for (Tool t : {Tool::kTrack, Tool::kArea}) {
    doc.elements.assign(kListCapacity, NewPad({5000, -5000}, 70, 40, 1, 1));
    Use(t);
    EXPECT_THROW(Press(127, 127), ListCapacityError);
    EXPECT_FALSE(host.confined);
    EXPECT_FALSE(state.gesture);
  }
  // A track under construction whose next vertex does not fit is ended as well.
  doc.elements.assign(kListCapacity - 1, NewPad({5000, -5000}, 70, 40, 1, 1));
  Use(Tool::kTrack);
  Left(25, 25);
  ASSERT_TRUE(host.confined);
  doc.elements.back().vertices.resize(kListCapacity, Vertex{254, -254});
  Move(76, 25);
  EXPECT_THROW(Press(76, 25), ListCapacityError);
  EXPECT_FALSE(host.confined);
  EXPECT_FALSE(state.gesture);
}

// Far below a large board the pointer's position used to wrap round to above it: a rubber band
// dragged downwards selected what lay above its anchor.
TEST_F(InteractionFaults, ARubberBandBeyondTheRangeSelectsWhatItCovers) {
  doc.boardWidth = doc.boardHeight = 30000;
  doc.elements = {NewPad({1000, -5000}, 70, 40, 1, 1), NewPad({1000, -25000}, 70, 40, 1, 1)};
  host.zoomPosition = 3;
  host.scroll = {0, 0, 900, 900};
  Use(Tool::kPointer);
  Press(10, 500);         // (333, -16667): empty board
  Move(600, 1000, true);  // y -33333
  Release(600, 1000);
  EXPECT_EQ(doc.elements[0].selected, 0);
  EXPECT_EQ(doc.elements[1].selected, 1);
}

// The Delete key during a vertex drag removes the dragged (selected) element; the drag must not
// carry on with whatever element now has its index.
TEST_F(InteractionFaults, DeleteDuringVertexDragLeavesOtherElementsAlone) {
  doc.elements = {Track({{254, -254}, {1016, -254}}), Track({{1016, -1016}, {2032, -1016}})};
  doc.elements[0].selected = 1;
  Use(Tool::kPointer);
  Press(25, 25);  // on the first vertex of the selected track: a vertex drag
  ASSERT_TRUE(ui.nodeDrag());
  doc.DeleteSelected();  // what the Delete key runs
  ASSERT_EQ(doc.elements.size(), 1u);
  Move(76, 76, true);
  Release(76, 76);
  EXPECT_EQ(doc.elements[0].vertices, (std::vector<Vertex>{{1016, -1016}, {2032, -1016}}))
      << "an unselected track that was never touched lost its first vertex";
  EXPECT_EQ(doc.elements[0].selected, 0);
}

// Erasing and repainting must leave the drawing area without feedback. A figure whose pen changed
// while it was shown (the width edit or the active layer changed during a track) is erased with
// the new pen; the original's repaint wiped such a trace, but the overlay keeps both figures and
// replays them on every paint from then on.
TEST_F(InteractionFaults, EraseAndRepaintLeavesNoFigureAfterThePenChanged) {
  for (int change = 0; change < 2; ++change) {
    SCOPED_TRACE(change == 0 ? "track width" : "active layer");
    Document d;
    EditorState s;
    LayerView l{1, {true, true, true, true, true}};
    FakeHost h;
    Interaction i{d, s, l, h};
    s.tool = Tool::kTrack;
    i.MouseDown(MouseButton::kLeft, {}, {25, 25});
    i.MouseUp(MouseButton::kLeft, {}, {25, 25});
    i.MouseMove({}, {76, 51});
    ASSERT_TRUE(i.feedback().trackRubberBand);
    if (change == 0)
      s.trackWidth = 200;  // what the width edit's change handler does
    else
      l.activeLayer = 2;  // what choosing the active layer does before it erases
    i.EraseFeedbackAndRepaint();
    EXPECT_FALSE(i.feedback().trackRubberBand);
    EXPECT_EQ(i.overlay().FigureCount(), 0u) << "figures painted over the layout after the repaint";
  }
}

}  // namespace
}  // namespace kuprova
