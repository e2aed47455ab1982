/*
 * Tests text elements: conversion between the dialog's height and the font height at a given ppi,
 * placing a text with the current height and rotation, cutting long texts, and editing an existing
 * text. A measuring canvas gives fixed character sizes, so every expected box corner can be worked
 * out by hand from the font height.
 */
#include "core/editor/text_placement.h"

#include <gtest/gtest.h>

#include "core/document/element_ops.h"
#include "core/view/recording_canvas.h"

namespace kuprova {
namespace {

// A canvas that measures every character 10 % of the font height wide and the cell 120 % high,
// so that boxes can be checked by hand.
class MeasuringCanvas : public RecordingCanvas {
 public:
  // For height -400, each character is 40 wide and the cell is 480 high, whatever the characters
  // are.
  TextSize TextExtent(std::string_view text) override {
    const int em = std::abs(font_.height);
    return {static_cast<int>(text.size()) * em / 10, em * 12 / 10};
  }
  // The font is kept so that TextExtent can use its height, and the recording base still sees the
  // call.
  void SetFont(const Font& f) override {
    font_ = f;
    RecordingCanvas::SetFont(f);
  }

 private:
  Font font_;
};

TEST(TextPlacement, HeightFromTheDialog) {
  struct Case {
    int h100;
    int ppi;
    int height;
  };
  const Case cases[] = {
      {300, 96, -400}, {100, 96, -133}, {9990, 96, -13320}, {500, 120, -833}, {9990, 300, -32768}};
  for (const Case& c : cases)
    EXPECT_EQ(TextHeightFromDialog(c.h100, c.ppi), c.height) << c.h100 << " at " << c.ppi;
  // The reverse conversion gives 400 times 72 over 96, which is 300, shown as 3.0.
  EXPECT_DOUBLE_EQ(DialogHeightFromText(-400, 96), 3.0);
}

TEST(TextPlacement, PlacesWithCurrentHeightAndRotation) {
  Document doc;
  // A pad is placed first, so the new text has to be appended at index 1 rather than replace
  // anything.
  doc.elements.push_back(NewPad({0, 0}, 50, 20, 1, 1));
  EditorState state;
  state.textHeight = -400;
  state.textRotation = 90;
  MeasuringCanvas c;
  PlaceText(doc, state, 2, c, {1000, -2000}, "Text");
  ASSERT_EQ(doc.elements.size(), 2u);
  const Element& t = doc.elements[1];
  EXPECT_EQ(t.kind, kText);
  EXPECT_EQ(t.layer, 2);
  EXPECT_EQ(t.width, -400);
  EXPECT_EQ(t.rotation, 90);
  EXPECT_EQ(t.text(), "Text");
  // 4 characters of 40 wide, 480 high, turned by 90 degrees: (-t, -w).
  EXPECT_EQ((Vertex{t.x1, t.y1}), (Vertex{1000, -2000}));
  // The width is 4 times 40, which is 160, and the height is 480; with 90 degrees, x drops by the
  // height and y by the width.
  EXPECT_EQ((Vertex{t.x2, t.y2}), (Vertex{1000 - 480, -2000 - 160}));
  // A single undo removes the text, so placing it counts as one undo step.
  doc.Undo();
  EXPECT_EQ(doc.elements.size(), 1u);
}

TEST(TextPlacement, LongTextKeepsFifteenBytes) {
  Document doc;
  EditorState state;
  MeasuringCanvas c;
  // 20 characters are cut to their first 15 bytes.
  PlaceText(doc, state, 1, c, {0, 0}, "0123456789ABCDEFGHIJ");
  EXPECT_EQ(doc.elements.at(0).text(), "0123456789ABCDE");
}

TEST(TextPlacement, EditingTurnsTheBoxAroundPointOne) {
  Document doc;
  EditorState state;
  state.textHeight = -400;
  MeasuringCanvas c;
  PlaceText(doc, state, 1, c, {500, -500}, "AB");
  const Element& t = doc.elements[0];
  // With no rotation, the corner lies the width to the right and the height below: 2 times 40 is
  // 80, and the height is 480.
  EXPECT_EQ((Vertex{t.x2, t.y2}), (Vertex{500 + 80, -500 - 480}));

  TextEdit edit = TextEditOf(t, 96);
  EXPECT_EQ(edit.text, "AB");
  EXPECT_DOUBLE_EQ(edit.heightMm, 3.0);
  EXPECT_EQ(edit.rotation, 0);
  edit.rotation = 90;
  // The edit turns the box about its first point, which stays at (500, -500), while the second
  // corner swaps to (-height, -width).
  ApplyTextEdit(doc, state, 0, c, edit, 96);
  EXPECT_EQ((Vertex{t.x1, t.y1}), (Vertex{500, -500}));
  EXPECT_EQ((Vertex{t.x2, t.y2}), (Vertex{500 - 480, -500 - 80}));
  EXPECT_EQ(state.textRotation, 90);
  EXPECT_EQ(state.textHeight, -400) << "the current height stays";

  edit.heightMm = 6.0;
  edit.text = "ABCD";
  // 6.0 at 96 ppi gives height -800, so each character is 80 wide and the cell 960 high; four
  // characters make 320, and at 90 degrees the corner lies 960 left and 320 down.
  ApplyTextEdit(doc, state, 0, c, edit, 96);
  EXPECT_EQ(t.width, -800);
  EXPECT_EQ(t.text(), "ABCD");
  EXPECT_EQ((Vertex{t.x2, t.y2}), (Vertex{500 - 960, -500 - 320}));
}

TEST(TextPlacement, BoxCornerStopsAtTheSixteenBitEnds) {
  // The offset is added to the point and each coordinate is held to the 16-bit range: 1000-70000
  // would be -69000, giving -32768, and -1000+50000 would be 49000, giving 32767.
  EXPECT_EQ(TextCorner({1000, -1000}, {-70000, 50000}), (Vertex{-32768, 32767}));
  EXPECT_EQ(TextCorner({1000, -1000}, {500, -200}), (Vertex{1500, -1200}));
}

}  // namespace
}  // namespace kuprova
