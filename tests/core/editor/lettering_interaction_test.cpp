// The lettering tools' frames and presses in the mouse interaction.
#include <gtest/gtest.h>

#include "core/view/stroke_font.h"
#include "tests/core/editor/fake_host.h"

namespace kuprova {
namespace {

// Places stroke text for real; for the system font it records where the text would go.
struct LetteringHost : FakeHost {
  WidePoint textExtent{800, -300};
  StrokeTextSettings stroke;
  Document* doc = nullptr;
  std::vector<Vertex> textsPlaced;
  WidePoint TextFrameExtent() override { return textExtent; }
  WidePoint StrokeTextFrameExtent() override { return StrokeTextExtent(stroke); }
  void PlaceText(Vertex p) override { textsPlaced.push_back(p); }
  void PlaceStrokeText(Vertex p) override { kuprova::PlaceStrokeText(*doc, 1, stroke, p); }
};

class LetteringInteraction : public ::testing::Test {
 protected:
  void SetUp() override { host.doc = &doc; }
  void Use(Tool t) {
    state.tool = t;
    state.gesture = false;
  }
  // Moves to pixel (x, y) and presses there; at zoom position 10 that is logical (10x, -10y),
  // snapped to the 2.54 mm grid.
  void MoveAndPress(int x, int y) {
    ui.MouseMove({}, {x, y});
    ui.MouseDown(MouseButton::kLeft, {}, {x, y});
    ui.MouseUp(MouseButton::kLeft, {}, {x, y});
  }

  Document doc;  // 160 x 100 mm
  EditorState state;
  LayerView layers{1, {true, true, true, true, true}};
  LetteringHost host;
  Interaction ui{doc, state, layers, host};
};

TEST_F(LetteringInteraction, TextFrameKeepsTheTextOnTheBoard) {
  Use(Tool::kText);
  struct Case {
    int px, py;
    Vertex placed;
  };
  const Case cases[] = {
      {102, 102, {1016, -1016}},    // well inside: the snapped point
      {1580, 102, {15200, -1016}},  // near the right edge: moved left to end on it
      {102, 995, {1016, -9700}},    // near the bottom edge: moved up
      {1580, 995, {15200, -9700}},  // both
  };
  for (const Case& c : cases) {
    MoveAndPress(c.px, c.py);
    ASSERT_FALSE(host.textsPlaced.empty());
    EXPECT_EQ(host.textsPlaced.back(), c.placed) << c.px << "," << c.py;
    EXPECT_EQ(ui.overlay().FigureCount(), 0u) << "the frame goes before the text is placed";
  }
}

TEST_F(LetteringInteraction, StrokeTextFrameClampsAtTheTopAndRight) {
  Use(Tool::kStrokeText);
  host.stroke.text = "LL";  // frame 601 x 496 at 5 mm
  MoveAndPress(1590, 3);
  ASSERT_EQ(doc.elements.size(), 2u);
  // Frame at x = 16000 - 601, y = -496: the first "L" starts at its top left.
  EXPECT_EQ(doc.elements[0].vertices.front(), (Vertex{16000 - 601, -496 + 440}));
  MoveAndPress(500, 500);
  EXPECT_EQ(doc.elements.size(), 4u);
}

TEST_F(LetteringInteraction, ThePressAfterADoubleClickDoesNothing) {
  Use(Tool::kText);
  ui.MouseMove({}, {100, 100});
  ui.SkipNextPress();
  ui.MouseDown(MouseButton::kLeft, {}, {100, 100});
  EXPECT_TRUE(host.textsPlaced.empty());
  ui.MouseDown(MouseButton::kLeft, {}, {100, 100});
  EXPECT_EQ(host.textsPlaced.size(), 1u);
}

TEST_F(LetteringInteraction, RightPressLeavesForThePointerTool) {
  Use(Tool::kStrokeText);
  host.stroke.text = "A";
  ui.MouseMove({}, {100, 100});
  EXPECT_EQ(ui.overlay().FigureCount(), 1u);
  ui.MouseDown(MouseButton::kRight, {}, {100, 100});
  EXPECT_EQ(host.pointerSwitches, 1);
  EXPECT_EQ(ui.overlay().FigureCount(), 0u);
  EXPECT_TRUE(doc.elements.empty());
}

}  // namespace
}  // namespace kuprova
