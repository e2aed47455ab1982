#include "ui/canvas/qt_canvas.h"

#include <gtest/gtest.h>

#include <QImage>

#include "core/document/element_ops.h"
#include "core/document/layout_file.h"
#include "core/view/feedback.h"
#include "core/view/layout_painter.h"
#include "core/view/renderer.h"
#include "ui/canvas/print_page.h"

namespace kuprova {
namespace {

constexpr QRgb kBackground = 0xffffff80;  // board yellow

// A 200 x 200 image showing logical 0..2000, -2000..0 at z = 0.1.
struct Board {
  QImage image{200, 200, QImage::Format_RGB32};
  Board() { image.fill(kBackground); }
  template <typename F>
  void Paint(F draw) {
    QPainter p(&image);
    p.setTransform(QtCanvas::BoardTransform(0.1));
    QtCanvas c(p);
    draw(c);
  }
  QRgb At(int x, int y) const { return image.pixel(x, y) | 0xff000000; }
};

TEST(QtCanvas, ZeroLengthPieceIsARoundDot) {
  Board b;
  b.Paint([](QtCanvas& c) {
    c.SetPenColour(kBlack);
    c.SetPenWidth(200);  // 20 pixels
    c.MoveTo(1000, -1000);
    c.LineTo(1000, -1000);
  });
  EXPECT_EQ(b.At(100, 100), qRgb(0, 0, 0));
  EXPECT_EQ(b.At(108, 100), qRgb(0, 0, 0));
  // Round, not square: the corner of the enclosing square stays free.
  EXPECT_EQ(b.At(108, 108), kBackground);
  EXPECT_EQ(b.At(115, 100), kBackground);
}

TEST(QtCanvas, PadBodyAndHole) {
  Board b;
  b.Paint([](QtCanvas& c) {
    DrawElement(c, 1, NewPad({1000, -1000}, 300, 100, 1, 6));  // 120 x 60 px, hole 20 px
  });
  EXPECT_EQ(b.At(100, 100), qRgb(255, 255, 255));
  EXPECT_EQ(b.At(100 - 50, 100 + 20), qRgb(0, 0, 0));
  EXPECT_EQ(b.At(100 + 55, 100 - 25), qRgb(0, 0, 0));
  EXPECT_EQ(b.At(100, 100 + 35), kBackground);
  EXPECT_EQ(b.At(100 + 65, 100), kBackground);
}

TEST(QtCanvas, WidePenKeepsItsLogicalWidthThinPenOnePixel) {
  Board b;
  b.Paint([](QtCanvas& c) {
    c.SetPenColour(kRed);
    c.SetPenWidth(100);  // 10 px
    c.MoveTo(200, -500);
    c.LineTo(1800, -500);
    c.SetPenWidth(0);
    c.MoveTo(200, -1500);
    c.LineTo(1800, -1500);
  });
  EXPECT_EQ(b.At(100, 46), qRgb(255, 0, 0));
  EXPECT_EQ(b.At(100, 54), qRgb(255, 0, 0));
  EXPECT_EQ(b.At(100, 57), kBackground);
  EXPECT_EQ(b.At(100, 150), qRgb(255, 0, 0));
  EXPECT_EQ(b.At(100, 149), kBackground);
  EXPECT_EQ(b.At(100, 151), kBackground);
  // A negative width is ignored.
  Board n;
  n.Paint([](QtCanvas& c) {
    c.SetPenColour(kBlack);
    c.SetPenWidth(100);
    c.SetPenWidth(-30);
    c.MoveTo(200, -500);
    c.LineTo(1800, -500);
  });
  EXPECT_EQ(n.At(100, 54), qRgb(0, 0, 0));
}

TEST(QtCanvas, NotXorTwiceRestoresTheImage) {
  Board b;
  b.Paint([](QtCanvas& c) {
    DrawElement(c, 1, NewPad({700, -700}, 200, 60, 1, 2));
    c.SetPenWidth(50);
    c.MoveTo(100, -100);
    c.LineTo(1500, -100);
  });
  const QImage before = b.image.copy();
  auto feedback = [](QtCanvas& c) {
    c.SetPenMix(PenMix::kNotXor);
    c.SetPenColour(kBlack);
    c.SetPenWidth(80);
    // A bent rubber band: the join must not cancel itself.
    c.MoveTo(300, -1200);
    c.LineTo(900, -1200);
    c.LineTo(1400, -700);
    c.SetPenMix(PenMix::kCopy);
  };
  b.Paint(feedback);
  EXPECT_NE(b.image, before);
  EXPECT_EQ(b.At(60, 120), qRgb(0, 0, 0x7f));  // inverted yellow
  EXPECT_EQ(b.At(90, 120), qRgb(0, 0, 0x7f));  // at the join
  b.Paint(feedback);
  EXPECT_EQ(b.image, before);
}

// Every feedback figure drawn a second time with the same inputs leaves the picture as it was.
TEST(QtCanvas, FeedbackFiguresEraseThemselves) {
  Document d;
  ReadLayout(KUPROVA_EXAMPLES_DIR "/demo.LAY", d);
  for (Element& e : d.elements) e.selected = e.x1 > 5000 ? 1 : 0;
  const double z = 0.1;
  QImage image(1001, 801, QImage::Format_RGB32);
  QPainter p(&image);
  p.setTransform(QtCanvas::BoardTransform(z));
  QtCanvas c(p);
  PaintLayout(c, d, LayerView{}, z, kNoClip);
  c.Flush();
  const QImage before = image.copy();

  FeedbackState s;
  Rect sel{};
  SelectionBounds(d.elements, sel);
  auto figures = [&] {
    bool straight = false;
    DrawTrackRubberBand(c, s, 1, 60, {1000, -6000}, {3000, -7000}, straight, false);
    DrawCursorDot(c, s, 3, 100, {3000, -7000});
    DrawPadOutline(c, s, 2, {4000, -7000}, 120, 50, 5, false);
    Vertex frame{9500, -500};
    DrawTextFrame(c, s, 1, frame, TextExtent(c, "HELLO", -300, 0), d.boardWidth, d.boardHeight);
    DrawMoveOutline(c, s, d.elements, false, {0, 0}, {-300, -300}, sel, d.boardWidth,
                    d.boardHeight);
    DrawRubberRect(c, s, {500, -500}, {2500, -2500});
    c.Flush();
  };
  figures();
  EXPECT_NE(image, before);
  EXPECT_TRUE(s.trackRubberBand && s.cursorDot && s.padOutline && s.textFrame && s.moveOutline &&
              s.rubberRect);
  figures();
  EXPECT_EQ(image, before);
  EXPECT_FALSE(s.trackRubberBand || s.cursorDot || s.padOutline || s.textFrame || s.moveOutline ||
               s.rubberRect);
}

// Every text rotation lands inside the cell the extent describes, and fills it well.
TEST(QtCanvas, RotatedTextFillsItsCell) {
  for (int rotation : {0, 90, 180, 270}) {
    QImage image(400, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    Vertex extent;
    {
      QPainter p(&image);
      p.setTransform(QtCanvas::BoardTransform(0.1));
      QtCanvas c(p);
      extent = TextExtent(c, "KUPROVA", -300, rotation);
      Element t = NewText({2000, -2000}, "KUPROVA", 1, {0, 0}, -300, rotation);
      DrawElement(c, 1, t);
    }
    // The cell in pixels, from (200, 200) by the extent.
    const int x0 = std::min(200, 200 + extent.x / 10), x1 = std::max(200, 200 + extent.x / 10);
    const int y0 = std::min(200, 200 - extent.y / 10), y1 = std::max(200, 200 - extent.y / 10);
    int inside = 0, outside = 0;
    for (int y = 0; y < 400; ++y)
      for (int x = 0; x < 400; ++x) {
        if (qRed(image.pixel(x, y)) > 128) continue;
        const bool in = x >= x0 - 1 && x <= x1 + 1 && y >= y0 - 1 && y <= y1 + 1;
        (in ? inside : outside)++;
      }
    EXPECT_GT(inside, 400) << rotation;
    EXPECT_EQ(outside, 0) << rotation;
    // The ink spans most of the reading direction.
    EXPECT_GT(std::max(x1 - x0, y1 - y0), 100) << rotation;
  }
}

// A text printed on a page mirrored left to right keeps readable glyphs: it fills the mirror
// image of its cell, and at rotations 0 and 180 it is the very text an unmirrored page shows
// there.
TEST(QtCanvas, MirroredPrintKeepsTextsReadable) {
  auto print = [](bool mirror, const Element& e) {
    QImage image(400, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    PrintSettings settings;
    settings.mirror = mirror;
    // 0.1 pixel per unit; mirrored, x = 4000 is the left edge.
    const SheetMapping m{1, 1, mirror ? -10 : 10, -10};
    const SheetOrigin origin{mirror ? 4000 : 0, 0};
    p.setWorldTransform(QtSheetWindow::Transform(m, origin.x, origin.y));
    {
      QtCanvas c(p);
      QtSheetWindow window(p, c, m);
      DrawSheet(c, window, ElementList{e}, 4000, 4000, settings, origin);
    }
    return image;
  };
  for (int rotation : {0, 90, 180, 270}) {
    Vertex extent;
    {
      QImage scratch(10, 10, QImage::Format_RGB32);
      QPainter p(&scratch);
      p.setTransform(QtCanvas::BoardTransform(0.1));
      QtCanvas c(p);
      extent = TextExtent(c, "KUPROVA", -300, rotation);
    }
    const Element plain = NewText(
        {2000, -2000}, "KUPROVA", 1,
        {static_cast<std::int16_t>(2000 + extent.x), static_cast<std::int16_t>(-2000 + extent.y)},
        -300, rotation);
    // The same cell on the page: its x range mirrored about x = 2000.
    const Element mirrored =
        NewText({static_cast<std::int16_t>(2000 - extent.x), -2000}, "KUPROVA", 1,
                {2000, static_cast<std::int16_t>(-2000 + extent.y)}, -300, rotation);
    const QImage reference = print(false, plain);
    const QImage image = print(true, mirrored);
    const int x0 = std::min(200, 200 + extent.x / 10), x1 = std::max(200, 200 + extent.x / 10);
    const int y0 = std::min(200, 200 - extent.y / 10), y1 = std::max(200, 200 - extent.y / 10);
    int inside = 0, outside = 0;
    for (int y = 0; y < 400; ++y)
      for (int x = 0; x < 400; ++x) {
        if (qRed(image.pixel(x, y)) > 128) continue;
        const bool in = x >= x0 - 1 && x <= x1 + 1 && y >= y0 - 1 && y <= y1 + 1;
        (in ? inside : outside)++;
      }
    EXPECT_GT(inside, 400) << rotation;
    EXPECT_EQ(outside, 0) << rotation;
    if (rotation == 0 || rotation == 180) {
      EXPECT_EQ(image, reference) << rotation;
    }
  }
}

TEST(QtCanvas, TextExtentScalesWithTheHeight) {
  QImage image(10, 10, QImage::Format_RGB32);
  QPainter p(&image);
  QtCanvas c(p);
  c.SetFont(TextFont(-100, kBlack));
  const TextSize small = c.TextExtent("R12");
  c.SetFont(TextFont(-1000, kBlack));
  const TextSize large = c.TextExtent("R12");
  EXPECT_NEAR(large.width, 10 * small.width, 10);
  EXPECT_GT(small.height, 100);  // the cell holds more than the character height
  // A positive height is the cell itself.
  c.SetFont(TextFont(300, kBlack));
  EXPECT_NEAR(c.TextExtent("R12").height, 300, 1);
}

}  // namespace
}  // namespace kuprova
