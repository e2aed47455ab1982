#include "core/view/feedback.h"

#include <gtest/gtest.h>

#include "core/document/element_ops.h"
#include "core/view/recording_canvas.h"

namespace kuprova {
namespace {

using Calls = std::vector<std::string>;

TEST(Feedback, RubberBandCorner) {
  struct Case {
    Vertex pointer;
    Vertex corner;
  };
  // Anchor at the origin: first leg horizontal or vertical, second at 45 degrees.
  const Case cases[] = {
      {{300, -100}, {200, 0}}, {{100, -300}, {0, -200}}, {{-300, 100}, {-200, 0}},
      {{-100, 300}, {0, 200}}, {{300, 0}, {300, 0}},     {{200, -200}, {0, 0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RubberBandCorner({0, 0}, c.pointer, false), c.corner)
        << c.pointer.x << "," << c.pointer.y;
  EXPECT_EQ(RubberBandCorner({0, 0}, {300, -100}, true), (Vertex{300, -100}));
}

TEST(Feedback, RubberBandReadsShiftOnlyWhenDrawing) {
  FeedbackState s;
  RecordingCanvas rec;
  bool straight = false;
  EXPECT_EQ(DrawTrackRubberBand(rec, s, 2, 50, {0, 0}, {300, -100}, straight, true),
            (Vertex{300, -100}));
  EXPECT_TRUE(straight);
  EXPECT_TRUE(s.trackRubberBand);
  EXPECT_EQ(rec.calls, (Calls{"PenWidth 50", "PenMix notxor", "PenColour 255,0,0", "MoveTo 0,0",
                              "LineTo 300,-100", "LineTo 300,-100", "PenMix copy"}));
  // Erasing keeps the flag it was drawn with, so the same figure is drawn again.
  RecordingCanvas erase;
  DrawTrackRubberBand(erase, s, 2, 50, {0, 0}, {300, -100}, straight, false);
  EXPECT_TRUE(straight);
  EXPECT_FALSE(s.trackRubberBand);
  EXPECT_EQ(erase.calls, rec.calls);
}

TEST(Feedback, DotAndPadOutline) {
  FeedbackState s;
  RecordingCanvas rec;
  DrawCursorDot(rec, s, 1, 8, {10, -10});
  EXPECT_EQ(rec.calls, (Calls{"PenWidth 20", "PenMix notxor", "PenColour 0,0,0", "MoveTo 10,-10",
                              "LineTo 10,-10", "PenMix copy"}));
  EXPECT_TRUE(s.cursorDot);
  rec.Clear();
  DrawPadOutline(rec, s, 4, {0, 0}, 100, 30, 6, true);  // the ring tool shows a circle
  EXPECT_EQ(rec.Figures(), (Calls{"Ellipse -100,100,100,-100", "Ellipse -30,30,30,-30"}));
  EXPECT_EQ(rec.calls[2], "BrushStyle solid");
  EXPECT_EQ(rec.calls[8], "PenColour 255,0,0");  // hole in the feedback colour too
  EXPECT_EQ(rec.calls.back(), "PenMix copy");
  EXPECT_TRUE(s.padOutline);
}

TEST(Feedback, TextFrameClamps) {
  Vertex last{1, 2};
  // Board 1000 x 500; a frame of 300 x -100 at x 800 would cross the right edge.
  EXPECT_EQ(ClampTextFrame({800, -100}, {300, -100}, 1000, 500, last), (Vertex{700, -100}));
  EXPECT_EQ(last, (Vertex{700, -100}));
  EXPECT_EQ(ClampTextFrame({100, -450}, {300, -100}, 1000, 500, last), (Vertex{100, -400}));
  // Sums past 16 bits do not wrap: the frame still ends at the board edge.
  EXPECT_EQ(ClampTextFrame({32000, -100}, {1000, -100}, 1000, 500, last), (Vertex{0, -100}));
  // A frame whose moved point lies beyond the coordinates keeps the last good value.
  last = {100, -400};
  EXPECT_EQ(ClampTextFrame({500, -100}, {70000, -100}, 1000, 500, last), (Vertex{100, -400}));
  EXPECT_EQ(ClampStrokeTextFrame({500, -100}, {300, 40000}, 1000, last), (Vertex{100, -400}));
  // The stroke-text frame is clamped at the top edge instead.
  EXPECT_EQ(ClampStrokeTextFrame({100, -50}, {300, 100}, 1000, last), (Vertex{100, -100}));
  EXPECT_EQ(ClampStrokeTextFrame({100, -900}, {300, 100}, 1000, last), (Vertex{100, -900}));

  FeedbackState s;
  RecordingCanvas rec;
  Vertex pointer{900, -10};
  DrawTextFrame(rec, s, 1, pointer, {300, -100}, 1000, 500);
  EXPECT_EQ(pointer, (Vertex{700, -10}));
  EXPECT_EQ(s.lastGood, pointer);
  EXPECT_EQ(rec.calls, (Calls{"PenMix notxor", "BrushStyle clear", "PenColour 0,0,0",
                              "BrushColour 0,0,0", "PenWidth 20", "Rectangle 700,-10,1000,-110",
                              "PenMix copy", "BrushStyle solid"}));
  Vertex strokePointer{900, -10};
  DrawStrokeTextFrame(rec, s, 1, strokePointer, {300, 100}, 1000);
  EXPECT_EQ(strokePointer, (Vertex{700, -100}));
  EXPECT_TRUE(s.textFrame && s.strokeTextFrame);
}

TEST(Feedback, MoveOffsetClampsInOrder) {
  Vertex last{};
  // Selection from x 100..300, y -400..-200 on a 1000 x 500 board.
  const Rect sel{100, -400, 300, -200};
  EXPECT_EQ(ClampMoveOffset({0, 0}, {50, -50}, sel, 1000, 500, last), (Vertex{50, -50}));
  EXPECT_EQ(ClampMoveOffset({0, 0}, {-500, 0}, sel, 1000, 500, last), (Vertex{-100, 0}));
  EXPECT_EQ(ClampMoveOffset({0, 0}, {900, 0}, sel, 1000, 500, last), (Vertex{700, 0}));
  EXPECT_EQ(ClampMoveOffset({0, 0}, {0, 500}, sel, 1000, 500, last), (Vertex{0, 200}));
  EXPECT_EQ(ClampMoveOffset({0, 0}, {0, -500}, sel, 1000, 500, last), (Vertex{0, -100}));
  EXPECT_EQ(last, (Vertex{0, -100}));
  // A selection wider than the board: the right edge wins, being tested last.
  EXPECT_EQ(ClampMoveOffset({0, 0}, {0, 0}, Rect{-10, -10, 2000, -5}, 1000, 500, last),
            (Vertex{-1000, 0}));
  EXPECT_EQ(ClampMoveOffset({-30000, 0}, {30000, 0}, sel, 1000, 500, last), (Vertex{-1000, 0}));
}

TEST(Feedback, MoveOutlineDrawsTheSelectionOffset) {
  ElementList list;
  list.push_back(NewPad({100, -300}, 50, 20, 1, 1));
  list.push_back(NewRing({200, -300}, 50, 20, 1, 1));
  list.push_back(NewText({250, -250}, "A", 1, {280, -300}, -50, 0));
  list[0].selected = list[2].selected = 1;
  FeedbackState s;
  RecordingCanvas rec;
  const Rect sel{50, -350, 280, -250};
  EXPECT_EQ(DrawMoveOutline(rec, s, list, false, {0, 0}, {10, 10}, sel, 1000, 500),
            (Vertex{10, 10}));
  EXPECT_EQ(rec.Figures(), (Calls{"Ellipse 60,-240,160,-340", "Ellipse 90,-270,130,-310",
                                  "Rectangle 260,-240,290,-290"}));
  EXPECT_TRUE(s.moveOutline);
  EXPECT_EQ(s.dropOffset, Vertex{});
  // A macro drag shows every element and keeps the offset for the drop.
  rec.Clear();
  DrawMoveOutline(rec, s, list, true, {0, 0}, {10, 10}, sel, 1000, 500);
  EXPECT_EQ(rec.Figures()[2], "Ellipse 175,-255,245,-325");  // ring at radius 35
  EXPECT_EQ(s.dropOffset, (Vertex{10, 10}));
  EXPECT_EQ(list[1].x1, 200);
}

TEST(Feedback, RubberRect) {
  FeedbackState s;
  RecordingCanvas rec;
  DrawRubberRect(rec, s, {0, 0}, {100, -50});
  EXPECT_EQ(rec.calls, (Calls{"PenWidth 0", "PenStyle dot", "PenMix notxor", "PenColour 255,0,0",
                              "BrushStyle clear", "Rectangle 0,0,100,-50", "PenMix copy",
                              "PenStyle solid", "PenColour 0,0,0"}));
  DrawRubberRect(rec, s, {0, 0}, {100, -50});
  EXPECT_FALSE(s.rubberRect);
}

}  // namespace
}  // namespace kuprova
