#include "core/editor/interaction.h"

#include <gtest/gtest.h>

#include "tests/core/editor/fake_host.h"

namespace kuprova {
namespace {

class InteractionTest : public ::testing::Test {
 protected:
  void Use(Tool t) {
    state.tool = t;
    state.gesture = false;
  }
  void Left(int x, int y, KeyState k = {}) {
    ui.MouseDown(MouseButton::kLeft, k, {x, y});
    ui.MouseUp(MouseButton::kLeft, k, {x, y});
  }
  void Right(int x, int y) { ui.MouseDown(MouseButton::kRight, {}, {x, y}); }
  void Move(int x, int y, KeyState k = {}) { ui.MouseMove(k, {x, y}); }
  void Drag(int x0, int y0, int x1, int y1, KeyState k = {}) {
    ui.MouseDown(MouseButton::kLeft, k, {x0, y0});
    k.leftButton = true;
    Move((x0 + x1) / 2, (y0 + y1) / 2, k);
    Move(x1, y1, k);
    k.leftButton = false;
    ui.MouseUp(MouseButton::kLeft, k, {x1, y1});
  }
  std::vector<Vertex> Vertices(std::size_t i) const { return doc.elements.at(i).vertices; }

  Document doc;
  EditorState state;
  LayerView layers{1, {true, true, true, true, true}};
  FakeHost host;
  Interaction ui{doc, state, layers, host};
};

TEST_F(InteractionTest, TrackPiecesGetAFortyFiveDegreeCornerUnlessShiftOrCtrl) {
  Use(Tool::kTrack);
  Left(25, 25);   // (254, -254) on the grid
  Move(127, 76);  // (1270, -762): dx 1016, dy -508
  Left(127, 76);
  host.shiftNow = true;
  Move(127, 20);   // hidden band drawn again with Shift: straight
  Move(152, 127);  // still straight: what counts is the state when the band was shown
  host.shiftNow = false;
  Left(152, 127);  // (1524, -1270)
  Move(200, 200);
  Left(201, 203, {.ctrl = true});  // off the grid with Ctrl
  Right(201, 203);
  ASSERT_EQ(doc.elements.size(), 1u);
  // The last piece gets the corner of the band last shown, which ran to (2032, -2032).
  EXPECT_EQ(
      Vertices(0),
      (std::vector<Vertex>{
          {254, -254}, {762, -254}, {1270, -762}, {1524, -1270}, {1524, -1524}, {2010, -2030}}));
  EXPECT_FALSE(state.gesture);
  EXPECT_FALSE(host.confined);
  EXPECT_EQ(doc.undoSnapshot.size(), 0u);  // snapshot taken before the track existed
}

TEST_F(InteractionTest, TrackEndedWithOneVertexIsDroppedWithTwoKept) {
  Use(Tool::kTrack);
  Left(25, 25);
  Right(25, 25);
  EXPECT_TRUE(doc.elements.empty());
  Left(25, 25);
  Move(51, 25);
  Left(51, 25);
  Right(51, 25);
  EXPECT_EQ(doc.elements.size(), 1u);
  Right(51, 25);  // nothing under construction: back to the pointer tool
  EXPECT_EQ(host.pointerSwitches, 1);
}

TEST_F(InteractionTest, AreasCloseOnTheFirstVertexOrByRightClickAndDegenerateOnesGo) {
  Use(Tool::kArea);
  Left(25, 25);
  Move(76, 25);
  Left(76, 25);
  Move(76, 76);
  Left(76, 76);
  Move(25, 25);
  Left(25, 25);  // on the first vertex: finished without a right click
  ASSERT_EQ(doc.elements.size(), 1u);
  EXPECT_FALSE(state.gesture);
  // The last leg's corner is the previous vertex, so it is not repeated.
  EXPECT_EQ(Vertices(0), (std::vector<Vertex>{{254, -254}, {762, -254}, {762, -762}, {254, -254}}));
  EXPECT_EQ(doc.elements[0].filled, 1);

  Left(127, 25);
  Move(178, 25);
  Left(178, 25);
  Move(178, 76);
  Left(178, 76);
  Right(178, 76);  // appends the first vertex itself
  ASSERT_EQ(doc.elements.size(), 2u);
  EXPECT_EQ(Vertices(1).back(), Vertices(1).front());

  Left(25, 127);  // all on one horizontal line
  Move(76, 127);
  Left(76, 127);
  Right(76, 127);
  EXPECT_EQ(doc.elements.size(), 2u);
}

TEST_F(InteractionTest, SelectByClickShiftClickAndRectangle) {
  doc.elements = {NewPad({254, -254}, 70, 40, 1, 1), NewPad({1016, -254}, 70, 40, 1, 1),
                  NewPad({254, -1016}, 70, 40, 3, 1)};
  Use(Tool::kPointer);
  Left(25, 25);
  EXPECT_EQ(doc.elements[0].selected, 1);
  Left(102, 25);  // another element without Shift: the old one is let go
  EXPECT_EQ(doc.elements[0].selected, 0);
  EXPECT_EQ(doc.elements[1].selected, 1);
  Left(25, 25, {.shift = true});
  Left(102, 25, {.shift = true});  // Shift-click on a selected element deselects it
  EXPECT_EQ(doc.elements[0].selected, 1);
  EXPECT_EQ(doc.elements[1].selected, 0);
  Left(400, 400);  // on nothing: deselect all
  EXPECT_EQ(doc.elements[0].selected, 0);
  Drag(5, 5, 120, 120);  // the rectangle takes both pads of side 1, not the one on side 2
  EXPECT_EQ(doc.elements[0].selected, 1);
  EXPECT_EQ(doc.elements[1].selected, 1);
  EXPECT_EQ(doc.elements[2].selected, 0);
  EXPECT_GT(host.takeOvers, 0);
}

TEST_F(InteractionTest, MovingIsClampedAtTheBoardEdges) {
  doc.boardWidth = 2000;
  doc.boardHeight = 2000;
  doc.elements = {NewPad({254, -254}, 70, 40, 1, 1), NewPad({762, -508}, 70, 40, 1, 1)};
  doc.elements[0].selected = doc.elements[1].selected = 1;
  Use(Tool::kPointer);
  Drag(25, 25, 5, 5);  // 508 left and up: stops where the leftmost pad meets the edge
  EXPECT_EQ(doc.elements[0].x1, 70);
  EXPECT_EQ(doc.elements[0].y1, -70);
  EXPECT_EQ(doc.elements[1].x1, 578);
  ui.MouseDown(MouseButton::kLeft, {}, {7, 7});
  Move(400, 400, {.leftButton = true});
  ui.MouseUp(MouseButton::kLeft, {}, {400, 400});
  EXPECT_EQ(doc.elements[1].x1, 2000 - 70);   // right edge
  EXPECT_EQ(doc.elements[1].y1, -2000 + 70);  // bottom edge
  EXPECT_EQ(doc.elements[0].y1, -70 - 1606);
  doc.Undo();
  EXPECT_EQ(doc.elements[1].x1, 578);
}

TEST_F(InteractionTest, NodeDragKeepsGridRelation) {
  Element t = NewTrack(20, 1);
  AppendVertex(t, {254, -254});   // on the grid
  AppendVertex(t, {1000, -260});  // off it
  doc.elements = {t};
  doc.elements[0].selected = 1;
  Use(Tool::kPointer);
  Drag(25, 25, 51, 51);  // a vertex on the grid stays on it
  EXPECT_EQ(Vertices(0)[0], (Vertex{508, -508}));
  Drag(100, 26, 126, 26);  // one off the grid moves by snapped offsets, keeping its distance
  EXPECT_EQ(Vertices(0)[1], (Vertex{1254, -260}));
  Drag(125, 26, 128, 27, {.ctrl = true});  // raw offsets with Ctrl: it follows the pointer
  EXPECT_EQ(Vertices(0)[1], (Vertex{1280, -270}));
  EXPECT_FALSE(ui.nodeDrag());

  // A vertex of a grouped track moves the whole selection instead.
  AppendGroupId(doc.elements[0], 1);
  Drag(51, 51, 76, 51);
  EXPECT_EQ(Vertices(0)[0], (Vertex{762, -508}));
  EXPECT_EQ(Vertices(0)[1], (Vertex{1534, -270}));
}

TEST_F(InteractionTest, ZoomToolClicksDragsAndRightClicks) {
  Use(Tool::kZoom);
  Drag(100, 100, 104, 130);  // 4 pixels wide: a click at the release point
  EXPECT_EQ(host.zoomPosition, 20);
  EXPECT_EQ(host.centred, (Vertex{1040, 1300}));
  host.zoomPosition = 10;
  Drag(100, 100, 300, 200);  // 2000 x 1000 units: fit 800/2000, 600/1000 → 40
  EXPECT_EQ(host.zoomPosition, 40);
  EXPECT_EQ(host.centred, (Vertex{2000, 1500}));
  Right(10, 10);
  EXPECT_EQ(host.zoomPosition, 20);
  host.zoomPosition = 1;
  Right(10, 10);
  EXPECT_EQ(host.zoomPosition, 1);
}

TEST_F(InteractionTest, RightClickMenusAndHints) {
  Element t = NewTrack(20, 1);
  for (Vertex v : {Vertex{254, -254}, Vertex{762, -254}, Vertex{762, -762}}) AppendVertex(t, v);
  doc.elements = {t};
  Use(Tool::kPointer);
  Right(25, 25);
  EXPECT_EQ(host.drawingMenus, 1);  // vertices count only on selected elements
  doc.elements[0].selected = 1;
  Right(25, 25);
  EXPECT_EQ(host.vertexMenus, 1);
  EXPECT_TRUE(host.removeEnabled);
  EXPECT_EQ(ui.nodeIndex(), 0);
  Move(10, 10);
  EXPECT_EQ(host.hint, "|Выделение,Перемещение,Копирование,Вырезка,Вставка,Удаление объектов");
  Use(Tool::kTrack);
  Move(10, 10);
  EXPECT_EQ(host.hint, "|Установить * на начало линии, нажать левую кнопку");
}

TEST_F(InteractionTest, DeleteKeyTakesBackTheLastVertexAndFeedbackIsErasedInPairs) {
  Use(Tool::kTrack);
  Left(25, 25);
  Move(51, 25);
  Left(51, 25);
  Move(51, 51);
  Left(51, 51);
  Move(76, 76);
  ui.EraseFeedback();  // the Delete key deletes the selection first, which erases the band
  ui.DeleteLastVertex(true);
  EXPECT_EQ(Vertices(0).size(), 2u);
  EXPECT_EQ(ui.anchor(), (Vertex{508, -254}));
  EXPECT_TRUE(ui.feedback().trackRubberBand);
  ui.EraseFeedback();
  const FeedbackState& f = ui.feedback();
  EXPECT_FALSE(f.trackRubberBand || f.cursorDot || f.padOutline || f.moveOutline || f.rubberRect);
  // Every figure drawn was drawn again to erase it: nothing is left to paint over the layout.
  EXPECT_EQ(ui.overlay().FigureCount(), 0u);
  EXPECT_GT(host.feedbackChanges, 0);
  // A save in between ends the figure: the next press starts a new track.
  ui.EndFigure();
  Left(127, 127);
  EXPECT_EQ(doc.elements.size(), 2u);
  // On a track of one vertex there is nothing to take back, but the band stays shown.
  Move(152, 152);
  ASSERT_TRUE(ui.feedback().trackRubberBand);
  ui.EraseFeedback();
  ui.DeleteLastVertex(true);
  EXPECT_EQ(Vertices(1).size(), 1u);
  EXPECT_TRUE(ui.feedback().trackRubberBand);
}

TEST_F(InteractionTest, AnAreaIsAnOpenOutlineUntilItIsFinished) {
  Use(Tool::kArea);
  Left(25, 25);
  Move(76, 25);
  Left(76, 25);
  Move(76, 76);
  Left(76, 76);
  EXPECT_EQ(doc.elements[0].filled, 0);
  Right(76, 76);
  EXPECT_EQ(doc.elements[0].filled, 1);

  Left(127, 25);  // left unfinished by a command: filled like every other area
  Move(178, 25);
  Left(178, 25);
  ui.EndFigure();
  EXPECT_EQ(doc.elements[1].filled, 1);
  EXPECT_FALSE(state.gesture);
}

TEST_F(InteractionTest, ARightPressDuringADragLeavesNoFigureBehind) {
  doc.elements = {NewPad({254, -254}, 70, 40, 1, 1)};
  Use(Tool::kPointer);
  ui.MouseDown(MouseButton::kLeft, {}, {25, 25});
  Move(76, 76, {.leftButton = true});
  ASSERT_TRUE(ui.feedback().moveOutline);
  Right(76, 76);  // the menu that opens takes the left release
  EXPECT_EQ(ui.overlay().FigureCount(), 0u);
  EXPECT_FALSE(state.gesture);
  EXPECT_EQ(doc.elements[0].x1, 254);  // nothing moved
}

}  // namespace
}  // namespace kuprova
