/*
 * Checks the renderer by comparing exact RecordingCanvas call strings. It covers pad shapes with
 * their holes, colours by active side and selection, drawing per element kind, track markers, area
 * fill, print drawing and rotated text extents. The comparisons include pen and brush state calls,
 * so reordering them fails these tests even when the picture is unchanged.
 */
#include "core/view/renderer.h"

#include <gtest/gtest.h>

#include "core/document/element_ops.h"
#include "core/view/recording_canvas.h"

namespace kuprova {
namespace {

using Calls = std::vector<std::string>;

// Shapes 1–3 fit the 2R square. Shapes 4–6 double the width and 7–9 double the height, each as
// round, octagonal or square. Octagon corners lie k from the centre lines: 900,-962 is the left
// edge at y = -1000 + 38.
TEST(Renderer, PadFiguresHaveTheirCoordinates) {
  // Centre (1000, -1000), R = 100 (k = 38, corners Round(150) = 150), hole r = 30.
  struct Case {
    int shape;
    const char* figure;
  };
  const Case cases[] = {
      {1, "Ellipse 900,-900,1100,-1100"},
      {2,
       "Polygon 900,-962 962,-900 1038,-900 1100,-962 1100,-1038 1038,-1100 962,-1100 "
       "900,-1038"},
      {3, "Rectangle 900,-900,1100,-1100"},
      {4, "RoundRect 800,-900,1200,-1100,150,150"},
      {5,
       "Polygon 800,-962 862,-900 1138,-900 1200,-962 1200,-1038 1138,-1100 862,-1100 "
       "800,-1038"},
      {6, "Rectangle 800,-900,1200,-1100"},
      {7, "RoundRect 900,-800,1100,-1200,150,150"},
      {8,
       "Polygon 900,-862 962,-800 1038,-800 1100,-862 1100,-1138 1038,-1200 962,-1200 "
       "900,-1138"},
      {9, "Rectangle 900,-800,1100,-1200"},
  };
  for (const Case& c : cases) {
    RecordingCanvas rec;
    DrawPadShape(rec, kBlack, kWhite, 1000, -1000, 100, 30, c.shape);
    // The body is drawn in the first colour with the pen cleared. The hole follows in the second
    // colour, and the pen style is restored last.
    const Calls expected{"PenWidth 0",
                         "PenStyle clear",
                         "PenColour 0,0,0",
                         "BrushColour 0,0,0",
                         c.figure,
                         "PenColour 255,255,255",
                         "BrushColour 255,255,255",
                         "Ellipse 970,-970,1030,-1030",
                         "PenStyle solid"};
    EXPECT_EQ(rec.calls, expected) << "shape " << c.shape;
  }
  // A foreign shape draws only the hole.
  RecordingCanvas rec;
  // Shape 12 matches none of 1..9.
  DrawPadShape(rec, kBlack, kWhite, 0, 0, 100, 30, 12);
  EXPECT_EQ(rec.Figures(), (Calls{"Ellipse -30,30,30,-30"}));
}

// Colour depends on the active side, not the active layer within it. With active 2, layer 1 is
// still black. Layers 5–7 keep a fixed colour whatever side is active. Selection overrides
// everything with magenta.
TEST(Renderer, ColoursBySideAndSelection) {
  struct Case {
    int layer;
    int active;
    bool selected;
    Colour colour;
  };
  const Case cases[] = {
      {1, 1, false, kBlack},  {2, 1, false, kRed},    {3, 1, false, kGrey}, {4, 1, false, kSilver},
      {3, 3, false, kBlack},  {4, 4, false, kRed},    {1, 3, false, kGrey}, {2, 4, false, kSilver},
      {1, 2, false, kBlack},  {5, 1, false, kBlack},  {6, 3, false, kRed},  {7, 1, false, kRed},
      {3, 1, true, kMagenta}, {6, 1, true, kMagenta},
  };
  for (const Case& c : cases) {
    Element e = NewTrack(10, c.layer);
    e.selected = c.selected;
    EXPECT_EQ(ElementColourOf(e, c.active), c.colour)
        << "layer " << c.layer << " active " << c.active << " selected " << c.selected;
  }
}

TEST(Renderer, DrawElementByKind) {
  RecordingCanvas rec;
  Element line;
  line.kind = kLine;
  line.layer = 1;
  line.x1 = 10, line.y1 = -20, line.x2 = 300, line.y2 = -20, line.width = 50;
  DrawElement(rec, 1, line);
  EXPECT_EQ(rec.calls, (Calls{"PenColour 0,0,0", "BrushColour 0,0,0", "BrushStyle solid",
                              "PenWidth 50", "MoveTo 10,-20", "LineTo 300,-20"}));

  rec.Clear();
  Element ring = NewRing({500, -500}, 100, 40, 3, 1);
  // A ring is a stroked circle with a clear brush. The pen width is 100 − 40 = 60, and the circle
  // radius is (100 + 40) / 2 = 70, giving 430..570 around the centre 500.
  DrawElement(rec, 1, ring);
  EXPECT_EQ(rec.calls,
            (Calls{"PenColour 128,128,128", "BrushColour 128,128,128", "BrushStyle solid",
                   "PenStyle solid", "PenWidth 60", "BrushStyle clear", "Ellipse 430,-430,570,-570",
                   "BrushStyle solid", "PenStyle solid"}));

  rec.Clear();
  Element text = NewText({100, -100}, "R1", 2, {200, -150}, -40, 90);
  DrawElement(rec, 1, text);
  // The text is red because it is on layer 2. The font takes the size -40 and the rotation 90
  // given to NewText.
  EXPECT_EQ(rec.calls,
            (Calls{"PenColour 255,0,0", "BrushColour 255,0,0", "BrushStyle solid",
                   "BrushStyle clear", "Font Arial -40 bold 255,0,0 90", "TextOut 100,-100 R1"}));

  // A pad's body in the element colour, the hole white.
  rec.Clear();
  DrawElement(rec, 3, NewPad({0, 0}, 50, 20, 1, 3));
  EXPECT_EQ(rec.Figures(), (Calls{"Rectangle -50,50,50,-50", "Ellipse -20,20,20,-20"}));
  // Index 5 is the body colour inside DrawPadShape. It is grey because layer 1 is the inactive
  // side when 3 is active.
  EXPECT_EQ(rec.calls[5], "PenColour 128,128,128");

  // Kinds outside 1..6 draw nothing beyond the colour.
  rec.Clear();
  Element foreign;
  foreign.kind = 8;
  DrawElement(rec, 1, foreign);
  EXPECT_TRUE(rec.Figures().empty());
}

// A repeated last vertex still gets its own marker. Half width 15 is raised to a marker radius of
// 20.
TEST(Renderer, AreasTracksAndMarkers) {
  Element track = NewTrack(30, 1);
  AppendVertex(track, {0, 0});
  AppendVertex(track, {100, 0});
  AppendVertex(track, {100, 0});
  track.selected = 1;
  RecordingCanvas rec;
  DrawElement(rec, 1, track);
  // Ungrouped and selected: markers of radius 20 (15 raised).
  EXPECT_EQ(rec.Figures(),
            (Calls{"MoveTo 0,0", "LineTo 100,0", "LineTo 100,0", "Ellipse -20,20,20,-20",
                   "Ellipse 80,20,120,-20", "Ellipse 80,20,120,-20"}));
  // Grouped: no markers.
  AppendGroupId(track, 3);
  rec.Clear();
  DrawElement(rec, 1, track);
  EXPECT_EQ(rec.Figures().size(), 3u);

  // A selected track with one vertex: one marker, no line; width 100 gives radius 50.
  Element single = NewTrack(100, 1);
  AppendVertex(single, {10, 10});
  single.selected = 1;
  rec.Clear();
  DrawElement(rec, 1, single);
  // Radius 50 around (10,10) gives -40..60.
  EXPECT_EQ(rec.Figures(), (Calls{"Ellipse -40,60,60,-40"}));

  // Areas: open while under construction, filled afterwards; fewer than 2 vertices: nothing.
  Element area = NewArea(40, 1);
  AppendVertex(area, {0, 0});
  rec.Clear();
  area.selected = 1;
  DrawElement(rec, 1, area);
  // With one vertex nothing is drawn, even when the area is selected.
  EXPECT_TRUE(rec.Figures().empty());
  area.selected = 0;
  AppendVertex(area, {100, 0});
  AppendVertex(area, {100, -100});
  area.filled = 0;
  rec.Clear();
  DrawElement(rec, 1, area);
  // An unfilled area is drawn as an open polyline, not closed back to the first vertex.
  EXPECT_EQ(rec.Figures(), (Calls{"MoveTo 0,0", "LineTo 100,0", "LineTo 100,-100"}));
  area.filled = 1;
  rec.Clear();
  DrawElement(rec, 1, area);
  EXPECT_EQ(rec.Figures(), (Calls{"Polygon 0,0 100,0 100,-100"}));
  // The outline pen takes the area's width.
  EXPECT_EQ(rec.calls[3], "PenWidth 40");

  // The offset drawing moves the figure but leaves the markers on the stored vertices.
  track.groups.clear();
  rec.Clear();
  // The figure is shifted by (5,-7), but the first marker still sits at the stored (0,0).
  DrawVertexElement(rec, track, 5, -7);
  EXPECT_EQ(rec.Figures()[0], "MoveTo 5,-7");
  EXPECT_EQ(rec.Figures()[3], "Ellipse -20,20,20,-20");
}

TEST(Renderer, PrintDrawing) {
  Element pad = NewPad({0, 0}, 100, 30, 3, 1);
  pad.selected = 1;
  RecordingCanvas rec;
  DrawElementForPrint(rec, 3, kBlue, kRed, false, pad);
  // The layer 3 pad is drawn in the first print colour, and the selection does not recolour it.
  EXPECT_EQ(rec.calls[0], "PenColour 0,0,255");
  EXPECT_EQ(rec.Figures(), (Calls{"Ellipse -100,100,100,-100", "Ellipse -30,30,30,-30"}));
  EXPECT_EQ(pad.selected, 1);

  rec.Clear();
  DrawElementForPrint(rec, 3, kBlue, kRed, true, pad);
  // With the flag set, the pad is drawn 25 larger. The hole is drawn as a zero-size ellipse in the
  // pad colour instead of a contrasting one.
  EXPECT_EQ(rec.Figures(), (Calls{"Ellipse -125,125,125,-125", "Ellipse 0,0,0,0"}));
  EXPECT_EQ(rec.calls[7], "PenColour 0,0,255");  // the "hole" in the pad colour

  // Component print takes the other colour, and a selected track shows no markers on paper.
  Element track = NewTrack(10, 2);
  AppendVertex(track, {0, 0});
  AppendVertex(track, {10, 0});
  track.selected = 1;
  rec.Clear();
  DrawElementForPrint(rec, 1, kBlue, kRed, false, track);
  EXPECT_EQ(rec.calls[0], "PenColour 255,0,0");
  // Only MoveTo and LineTo are drawn; there are no markers.
  EXPECT_EQ(rec.Figures().size(), 2u);
  // No brush style of its own.
  for (const std::string& c : rec.calls) EXPECT_NE(c.rfind("BrushStyle", 0), 0u) << c;
}

TEST(Renderer, TextExtentByRotation) {
  const TextSize s{300, 100};
  // Each quarter turn swaps width and height and changes the signs. An angle that is not a
  // multiple of 90 gives (0,0).
  EXPECT_EQ(RotatedTextExtent(s, 0), (Vertex{300, -100}));
  EXPECT_EQ(RotatedTextExtent(s, 90), (Vertex{-100, -300}));
  EXPECT_EQ(RotatedTextExtent(s, 180), (Vertex{-300, 100}));
  EXPECT_EQ(RotatedTextExtent(s, 270), (Vertex{100, 300}));
  EXPECT_EQ(RotatedTextExtent(s, 45), (Vertex{0, 0}));
  RecordingCanvas rec;
  EXPECT_EQ(TextExtent(rec, "ABCDE", -100, 90), (Vertex{-100, -300}));
  // The font is set without rotation to measure the text, and the rotation is applied to the
  // measured size afterwards.
  EXPECT_EQ(rec.calls.back(), "Font Arial -100 bold 0,0,0 0");
}

}  // namespace
}  // namespace kuprova
