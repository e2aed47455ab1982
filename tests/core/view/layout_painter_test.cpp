#include "core/view/layout_painter.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/document/element_ops.h"
#include "core/view/recording_canvas.h"
#include "core/view/view_transform.h"

namespace kuprova {
namespace {

using Calls = std::vector<std::string>;

int CountPrefix(const Calls& calls, const std::string& prefix) {
  return static_cast<int>(std::count_if(
      calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
}

TEST(LayoutPainter, BoardFrameAndGridDensity) {
  RecordingCanvas rec;
  // z = 0.1: p = 10; 254 grid: 3 horizontal lines (up to 999 / 254), 3 vertical.
  PaintBoard(rec, 1000, 1000, 0.1, 254, kNoClip);
  EXPECT_EQ(rec.calls[6], "Rectangle 0,0,1010,-1010");
  const Calls grid(rec.calls.begin() + 9, rec.calls.end());
  EXPECT_EQ(grid,
            (Calls{"MoveTo 10,-254", "LineTo 1000,-254", "MoveTo 10,-508", "LineTo 1000,-508",
                   "MoveTo 10,-762", "LineTo 1000,-762", "MoveTo 254,-10", "LineTo 254,-1000",
                   "MoveTo 508,-10", "LineTo 508,-1000", "MoveTo 762,-10", "LineTo 762,-1000"}));
  EXPECT_EQ(rec.calls[7], "PenColour 192,192,192");
  EXPECT_EQ(rec.calls[8], "PenWidth 10");

  // The 0.635 mm grid: drawn at p = 10 (63.5 > 40), lines at Round(63.5 i), none on the edge.
  rec.Clear();
  PaintBoard(rec, 254, 127, 0.1, 64, kNoClip);
  EXPECT_EQ(rec.Figures(), (Calls{"Rectangle 0,0,264,-137", "MoveTo 10,-64", "LineTo 254,-64",
                                  "MoveTo 64,-10", "LineTo 64,-127", "MoveTo 127,-10",
                                  "LineTo 127,-127", "MoveTo 190,-10", "LineTo 190,-127"}));
  // At z = 0.03 (p = 33) the fine grid is left out, the 2.54 mm grid stays.
  rec.Clear();
  PaintBoard(rec, 16000, 10000, 0.03, 64, kNoClip);
  EXPECT_EQ(rec.Figures().size(), 1u);
  rec.Clear();
  PaintBoard(rec, 16000, 10000, 0.03, 254, kNoClip);
  EXPECT_GT(rec.Figures().size(), 1u);

  // Grid lines wholly outside the clip are skipped.
  rec.Clear();
  PaintBoard(rec, 16000, 10000, 0.1, 254, Rect{0, -600, 600, 0});
  EXPECT_EQ(CountPrefix(rec.calls, "MoveTo"), 4);
}

// Board sizes from damaged files reach the 32-bit limits: the frame is clamped, never overflows
// (the sanitizer build catches the overflow), and the surface size saturates.
TEST(LayoutPainter, BoardSizesAtTheLimits) {
  RecordingCanvas rec;
  PaintBoard(rec, INT32_MAX, INT32_MAX, 1.0, 254, Rect{0, -600, 600, 0});
  EXPECT_EQ(rec.Figures().front(), "Rectangle 0,0,2147483647,-2147483648");
  EXPECT_EQ(CountPrefix(rec.calls, "MoveTo"), 4);
  rec.Clear();
  PaintBoard(rec, INT32_MIN, INT32_MIN, 0.01, 254, kNoClip);
  EXPECT_EQ(rec.Figures(), (Calls{"Rectangle 0,0,-2147483548,2147483548"}));
  EXPECT_EQ(SurfaceSizeFor(1.0, INT32_MAX, INT32_MIN), (SurfaceSize{INT32_MAX, -2147483647}));
}

TEST(LayoutPainter, LayerOrderAndPadsLast) {
  EXPECT_EQ(LayerOrder(1), (std::array<int, 6>{3, 4, 1, 2, 5, 6}));
  EXPECT_EQ(LayerOrder(2), (std::array<int, 6>{3, 4, 1, 2, 5, 6}));
  EXPECT_EQ(LayerOrder(4), (std::array<int, 6>{1, 2, 3, 4, 5, 6}));

  ElementList list;
  list.push_back(NewPad({100, -100}, 50, 10, 1, 3));              // layer 1 pad
  list.push_back(NewRing({200, -200}, 50, 10, 1, 1));             // layer 1 ring, after it
  list.push_back(NewPad({300, -300}, 50, 10, 3, 3));              // side 2
  list.push_back(NewRing({400, -400}, 50, 10, 6, 1));             // macro layer
  list.push_back(NewText({0, 0}, "X", 2, {100, -100}, -100, 0));  // print of side 1
  RecordingCanvas rec;
  LayerView v;
  DrawLayout(rec, list, v, kNoClip);
  auto figures = [](const RecordingCanvas& r) {
    Calls out;
    for (const std::string& c : r.Figures())
      if (c.rfind("Ellipse -", 0) != 0 && c.find(",10,") == std::string::npos) out.push_back(c);
    return out;
  };
  // Side 2 first, then layer 1 with the ring before the pad, then layer 2, then layer 6.
  EXPECT_EQ(figures(rec),
            (Calls{"Rectangle 250,-250,350,-350", "Ellipse 290,-290,310,-310",
                   "Ellipse 170,-170,230,-230", "Rectangle 50,-50,150,-150",
                   "Ellipse 90,-90,110,-110", "TextOut 0,0 X", "Ellipse 370,-370,430,-430"}));

  // Side 2 active: side 1 goes first; hidden layers are skipped, layers 5 and 6 never.
  v.activeLayer = 3;
  v.visible[1] = false;
  v.visible[2] = false;
  rec.Clear();
  DrawLayout(rec, list, v, kNoClip);
  EXPECT_EQ(figures(rec), (Calls{"Rectangle 250,-250,350,-350", "Ellipse 290,-290,310,-310",
                                 "Ellipse 370,-370,430,-430"}));
}

TEST(LayoutPainter, ClipCullsBoardLayersOnly) {
  ElementList list;
  list.push_back(NewPad({100, -100}, 50, 10, 1, 3));
  list.push_back(NewPad({5000, -5000}, 50, 10, 1, 3));
  list.push_back(NewPad({9000, -9000}, 50, 10, 5, 3));
  RecordingCanvas rec;
  DrawLayout(rec, list, LayerView{}, Rect{4900, -5100, 5100, -4900});
  const Calls f = rec.Figures();
  EXPECT_EQ(CountPrefix(f, "Rectangle"), 2);
  EXPECT_EQ(f[0], "Rectangle 4950,-4950,5050,-5050");
  EXPECT_EQ(f[2], "Rectangle 8950,-8950,9050,-9050");
  // A box that only touches the clip is culled.
  rec.Clear();
  DrawLayout(rec, {list[0]}, LayerView{}, Rect{150, -200, 300, 0});
  EXPECT_TRUE(rec.Figures().empty());
}

TEST(LayoutPainter, PaintLayoutIsBoardThenElements) {
  Document doc;
  doc.boardWidth = 1000;
  doc.boardHeight = 500;
  doc.elements.push_back(NewPad({100, -100}, 50, 10, 1, 3));
  RecordingCanvas rec;
  PaintLayout(rec, doc, LayerView{}, 0.1, kNoClip);
  const Calls f = rec.Figures();
  EXPECT_EQ(f.front(), "Rectangle 0,0,1010,-510");
  EXPECT_EQ(f[f.size() - 2], "Rectangle 50,-50,150,-150");
}

}  // namespace
}  // namespace kuprova
