// Wide lines drawn into images by the span filler, against QPainter's own round-capped,
// round-joined strokes of the same pieces.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <vector>

#include "ui/canvas/qt_canvas.h"

namespace kuprova {
namespace {

constexpr QRgb kPaper = 0xffffff80;

double DistanceToPiece(QPointF p, QPointF a, QPointF b) {
  const QPointF d = b - a;
  const double len2 = QPointF::dotProduct(d, d);
  const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / len2, 0.0, 1.0) : 0.0;
  const QPointF q = p - a - t * d;
  return std::hypot(q.x(), q.y());
}

struct Piece {
  double zoom;
  int width;
  std::vector<CanvasPoint> points;
};

Piece RandomPiece(std::mt19937& rng) {
  static const double kZooms[] = {0.03, 0.1, 0.37, 1.0};
  Piece p{kZooms[rng() % 4], 0, {}};
  // From just over a pixel to 40 pixels wide.
  p.width = static_cast<int>(std::lround((1.2 + rng() % 400 / 10.0) / p.zoom));
  const int n = 1 + static_cast<int>(rng() % 8);
  std::uniform_real_distribution<double> at(-10, 210);
  for (int i = 0; i < n; ++i) {
    CanvasPoint q{static_cast<int>(at(rng) / p.zoom), static_cast<int>(-at(rng) / p.zoom)};
    if (i > 0 && rng() % 6 == 0) q = p.points.back();  // a piece of length zero
    p.points.push_back(q);
  }
  return p;
}

QImage Paper() {
  QImage image(200, 200, QImage::Format_RGB32);
  image.fill(kPaper);
  return image;
}

// The allowed difference: a pixel may differ only where its centre lies within one pixel of the
// exact outline (distance to the pieces equal to half the width), and fewer than one inked pixel
// in 500 may differ. Qt flattens its round caps and joins into curves and then lines, so its
// outline strays from the circle by a fraction of a pixel: on 1000 random polylines the worst
// pixel lay 0.82 pixels off the outline and one inked pixel in 1200 differed.
constexpr double kEdgeTolerance = 1.0;

TEST(FastStroke, MatchesQPainterStrokesUpToTheEdgePixels) {
  std::mt19937 rng(14);
  long long differing = 0, inked = 0;
  for (int round = 0; round < 400; ++round) {
    const Piece piece = RandomPiece(rng);
    const QTransform t = QtCanvas::BoardTransform(piece.zoom);
    QImage fast = Paper(), reference = Paper();
    {
      QPainter p(&fast);
      p.setTransform(t);
      QtCanvas c(p);
      c.SetPenColour(kBlack);
      c.SetPenWidth(piece.width);
      c.MoveTo(piece.points[0].x, piece.points[0].y);
      if (piece.points.size() == 1) c.LineTo(piece.points[0].x, piece.points[0].y);
      for (std::size_t i = 1; i < piece.points.size(); ++i)
        c.LineTo(piece.points[i].x, piece.points[i].y);
    }
    QPolygonF device;
    for (const CanvasPoint& q : piece.points) device << t.map(QPointF(q.x, q.y));
    {
      QPainter p(&reference);
      p.setTransform(t);
      QPen pen(Qt::black);
      pen.setWidthF(piece.width);
      pen.setCapStyle(Qt::RoundCap);
      pen.setJoinStyle(Qt::RoundJoin);
      QPolygonF logical;
      for (const CanvasPoint& q : piece.points) logical << QPointF(q.x, q.y);
      const bool dot = std::all_of(logical.begin(), logical.end(),
                                   [&](const QPointF& q) { return q == logical.front(); });
      if (dot) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(logical.front(), piece.width / 2.0, piece.width / 2.0);
      } else {
        p.setPen(pen);
        p.drawPolyline(logical);
      }
    }
    const double r = piece.width / 2.0 * piece.zoom;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 200; ++x) {
        const QRgb a = fast.pixel(x, y), b = reference.pixel(x, y);
        ASSERT_TRUE(a == kPaper || a == qRgb(0, 0, 0));
        inked += b != kPaper;
        if (a == b) continue;
        ++differing;
        const QPointF centre(x + 0.5, y + 0.5);
        double d = DistanceToPiece(centre, device[0], device[0]);
        for (qsizetype i = 1; i < device.size(); ++i)
          d = std::min(d, DistanceToPiece(centre, device[i - 1], device[i]));
        ASSERT_LE(std::fabs(d - r), kEdgeTolerance)
            << "round " << round << " pixel " << x << "," << y << " r " << r << " d " << d;
      }
  }
  EXPECT_LT(differing * 500, inked) << differing << " of " << inked;
}

// Round pad bodies, drill holes (no outline) and vertex markers (a one-pixel outline of the fill's
// colour) are filled as discs; Qt fills its curve approximation and strokes the outline along it.
// Differences only within one pixel of the circle (the filler's radius: 0.05 px less without an
// outline, 0.4 px more with one), and fewer than one filled pixel in 40, since small markers are
// mostly edge. Measured on these 1000 circles: worst 0.86 px off, one filled pixel in 65.
TEST(FastStroke, DiscsMatchQPainterEllipsesUpToTheEdgePixels) {
  std::mt19937 rng(21);
  long long differing = 0, inked = 0;
  for (int round = 0; round < 1000; ++round) {
    const double zoom = std::array{0.03, 0.1, 0.37, 1.0}[rng() % 4];
    const bool outline = rng() % 2;
    const int radius = static_cast<int>(std::lround((0.3 + rng() % 300 / 10.0) / zoom));
    const int x = static_cast<int>((20 + rng() % 160) / zoom),
              y = -static_cast<int>((20 + rng() % 160) / zoom);
    const QTransform t = QtCanvas::BoardTransform(zoom);
    QImage fast = Paper(), reference = Paper();
    {
      QPainter p(&fast);
      p.setTransform(t);
      QtCanvas c(p);
      c.SetPenWidth(0);
      c.SetPenStyle(outline ? PenStyle::kSolid : PenStyle::kClear);
      c.SetPenColour(kBlue);
      c.SetBrushColour(kBlue);
      c.Ellipse(x - radius, y + radius, x + radius, y - radius);
    }
    {
      QPainter p(&reference);
      p.setTransform(t);
      if (outline) {
        QPen pen(QColor(0, 0, 255));
        pen.setWidth(0);
        pen.setCosmetic(true);
        pen.setCapStyle(Qt::FlatCap);
        p.setPen(pen);
      } else {
        p.setPen(Qt::NoPen);
      }
      p.setBrush(QColor(0, 0, 255));
      p.drawEllipse(QRectF(QPointF(x - radius, y - radius), QPointF(x + radius, y + radius)));
    }
    const QPointF centre = t.map(QPointF(x, y));
    const double r = radius * zoom + (outline ? 0.4 : -0.05);
    for (int py = 0; py < 200; ++py)
      for (int px = 0; px < 200; ++px) {
        const QRgb a = fast.pixel(px, py), b = reference.pixel(px, py);
        inked += b != kPaper;
        if (a == b) continue;
        ++differing;
        const double d = std::hypot(px + 0.5 - centre.x(), py + 0.5 - centre.y());
        ASSERT_LE(std::fabs(d - r), kEdgeTolerance)
            << "round " << round << " pixel " << px << "," << py << " r " << r << " d " << d;
      }
  }
  EXPECT_LT(differing * 40, inked) << differing << " of " << inked;
}

// The editor's picture is repainted in dirty rectangles and the render command paints strips:
// the filler keeps to the painter's clip, and the pieces come out the same as in one piece.
TEST(FastStroke, KeepsToThePaintersClip) {
  auto draw = [](QImage& image, const QRect* clip, int vpos) {
    QPainter p(&image);
    if (clip) p.setClipRect(*clip);
    p.setTransform(QtCanvas::BoardTransform(0.1, 0, vpos));
    QtCanvas c(p);
    c.SetPenColour(kRed);
    c.SetPenWidth(150);
    c.MoveTo(100, -100);
    c.LineTo(1900, -1700);
    c.LineTo(300, -1900);
    c.ClipTo(0, -1000, 1000, -2000);  // ClipTo narrows it further
    c.SetPenColour(kBlue);
    c.MoveTo(0, -1500);
    c.LineTo(2000, -1500);
  };
  QImage whole = Paper();
  draw(whole, nullptr, 0);
  const QRect dirty(40, 30, 90, 120);
  QImage part = Paper();
  draw(part, &dirty, 0);
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 200; ++x)
      ASSERT_EQ(part.pixel(x, y), dirty.contains(x, y) ? whole.pixel(x, y) : kPaper)
          << x << "," << y;
  // Strips of 70 rows, each scrolled down to its place.
  for (int top = 0; top < 200; top += 70) {
    QImage strip(200, 70, QImage::Format_RGB32);
    strip.fill(kPaper);
    draw(strip, nullptr, top);
    for (int y = 0; y < 70 && top + y < 200; ++y)
      for (int x = 0; x < 200; ++x) ASSERT_EQ(strip.pixel(x, y), whole.pixel(x, top + y));
  }
}

// Feedback uses the inverting mix: a wide polyline drawn twice leaves the picture as it was, and
// drawn once it inverts its joins once, not twice.
TEST(FastStroke, InvertingMixStaysExact) {
  QImage image = Paper();
  {
    QPainter p(&image);
    p.setTransform(QtCanvas::BoardTransform(0.1));
    QtCanvas c(p);
    c.SetPenColour(kBlack);
    c.SetPenWidth(120);
    c.MoveTo(200, -600);  // crossed by the feedback's second piece
    c.LineTo(1800, -600);
  }
  const QImage before = image.copy();
  auto feedback = [&] {
    QPainter p(&image);
    p.setTransform(QtCanvas::BoardTransform(0.1));
    QtCanvas c(p);
    c.SetPenMix(PenMix::kNotXor);
    c.SetPenColour(kBlack);
    c.SetPenWidth(200);
    c.MoveTo(100, -1000);
    c.LineTo(1000, -1000);
    c.LineTo(1000, -200);
    c.MoveTo(1500, -500);
    c.LineTo(1500, -500);
  };
  feedback();
  // The join at (1000, -1000) is inverted once: yellow paper shows as its inverse, blue.
  EXPECT_EQ(image.pixel(100, 100), qRgb(0, 0, 127));
  EXPECT_EQ(image.pixel(150, 50), qRgb(0, 0, 127));  // the dot
  feedback();
  EXPECT_EQ(image, before);
}

}  // namespace
}  // namespace kuprova
