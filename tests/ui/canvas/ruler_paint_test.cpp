#include <gtest/gtest.h>

#include <QImage>

#include "core/view/ruler.h"
#include "ui/canvas/qt_canvas.h"

namespace kuprova {
namespace {

bool Dark(QRgb c) {
  return qGray(c) < 100;
}

TEST(RulerPaint, TicksAndLabelsInPixels) {
  QImage image(400, kHorizontalRulerHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter p(&image);
    QtCanvas c(p);
    // 10 px per mm, not scrolled: tick i at 24 + 10 i.
    PaintHorizontalRuler(c, false, 0.1, 16000, 0, 400, kHorizontalRulerHeight);
  }
  // Long tick at 10 mm (x = 124) from y 19 up to 6, short tick at 13 mm up to 15.
  EXPECT_EQ(image.pixel(124, 10) | 0xff000000, qRgb(128, 128, 128));
  EXPECT_EQ(image.pixel(154, 16) | 0xff000000, qRgb(128, 128, 128));
  EXPECT_EQ(image.pixel(154, 12) | 0xff000000, qRgb(255, 255, 255));
  // The label "10" right of its tick, in black.
  int ink = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 126; x < 142; ++x) ink += Dark(image.pixel(x, y));
  EXPECT_GT(ink, 10);
  // Nothing in the corner above the vertical ruler, though tick 0 lies at its edge.
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 24; ++x) EXPECT_EQ(image.pixel(x, y) | 0xff000000, qRgb(255, 255, 255));
}

}  // namespace
}  // namespace kuprova
