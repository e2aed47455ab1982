// Painting the large example board through QtCanvas, beside a bare QPainter loop that draws the
// same primitives with the same pens and brushes; repainting one element's rectangle; picking.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <variant>
#include <vector>

#include "core/document/layout_file.h"
#include "core/view/bounds.h"
#include "core/view/layout_painter.h"
#include "core/view/zoom.h"
#include "ui/canvas/qt_canvas.h"

namespace kuprova {
namespace {

// The size of the client area the views and clip rectangles are built for.
constexpr int kClientWidth = 1200;
constexpr int kClientHeight = 900;

// Read once, on its first call, and shared by every benchmark in this file.
const Document& Large() {
  static const Document doc = [] {
    Document d;
    ReadLayout(KUPROVA_EXAMPLES_DIR "/large.LAY", d);
    return d;
  }();
  return doc;
}

// zoom is the zoom factor; hpos and vpos are the scroll offsets in pixels, passed to
// BoardTransform and added to pixel rectangles before they become logical clips.
struct View {
  double zoom;
  int hpos;
  int vpos;
};

View FitView() {
  const Document& d = Large();
  return {ZoomFactorOf(ZoomToFitPosition(kClientWidth, kClientHeight, d.boardWidth, d.boardHeight)),
          0, 0};
}
// Zoom position 100, scrolled to the middle of the board.
View CloseView() {
  // With zoom factor 1.0 the client area is centred on pixel 15000,15000: hpos = 15000 - 600 =
  // 14400 and vpos = 15000 - 450 = 14550.
  return {1.0, 15000 - kClientWidth / 2, 15000 - kClientHeight / 2};
}

// The scrolled client rectangle turned into a logical clip, so PaintLayout can leave out elements
// outside the visible area.
Rect ClientClip(const View& v) {
  return LogicalClipOf({v.hpos, v.vpos, v.hpos + kClientWidth, v.vpos + kClientHeight}, v.zoom);
}

// clip limits which elements PaintLayout draws; dirty, when given, also limits the painter's
// pixels. The image is never cleared, so each call paints over the previous one.
void Paint(QImage& image, const View& v, const Rect& clip, const QRect* dirty = nullptr) {
  QPainter p(&image);
  if (dirty) p.setClipRect(*dirty);
  p.setTransform(QtCanvas::BoardTransform(v.zoom, v.hpos, v.vpos));
  QtCanvas c(p);
  PaintLayout(c, Large(), LayerView{}, v.zoom, clip);
}

// The primitives a repaint draws, each with the pen and brush it is drawn with, collected once
// through the canvas interface (consecutive line pieces as one polyline, as QtCanvas draws them).
struct Primitive {
  // points is used for polylines and polygons, box for the other kinds, and radius only for
  // rounded rectangles.
  enum Kind { kPolyline, kEllipse, kRect, kRoundRect, kPolygon } kind;
  QPen pen;
  QBrush brush;
  QPolygonF points;
  QRectF box;
  double radius = 0;
};

// Every change of pen or brush state calls Flush first, so a polyline being built is recorded with
// the pen that was current while it was drawn.
class Collector : public Canvas {
 public:
  // pixel is the logical size of one screen pixel, 1 / zoom, which decides below whether a pen
  // gets a width of 0.
  explicit Collector(double pixel) : pixel_(pixel) {}
  std::vector<Primitive> out;

  void SetPenColour(Colour c) override { Flush(), colour_ = c; }
  void SetPenWidth(int w) override {
    Flush();
    // A negative width leaves the previous width in force.
    if (w >= 0) width_ = w;
  }
  void SetPenStyle(PenStyle s) override { Flush(), style_ = s; }
  // Mix, font, text, dots and clipping are not recorded, so the bare loop draws none of them.
  void SetPenMix(PenMix) override {}
  void SetBrushColour(Colour c) override { Flush(), brushColour_ = c; }
  void SetBrushStyle(BrushStyle s) override { Flush(), brushStyle_ = s; }
  void SetFont(const Font&) override {}
  void MoveTo(int x, int y) override { Flush(), at_ = QPointF(x, y); }
  // Consecutive LineTo calls extend one path, which starts at the current position: MoveTo(0,0),
  // LineTo(5,0), LineTo(5,5) give one polyline of three points.
  void LineTo(int x, int y) override {
    if (path_.isEmpty()) path_.append(at_);
    at_ = QPointF(x, y);
    path_.append(at_);
  }
  void Dot(int, int) override {}
  void Ellipse(int l, int t, int r, int b) override { Add(Primitive::kEllipse, l, t, r, b); }
  void Rectangle(int l, int t, int r, int b) override { Add(Primitive::kRect, l, t, r, b); }
  void RoundRect(int l, int t, int r, int b, int cw, int) override {
    // Half the corner width becomes the radius of both corners; the corner height is not used.
    Add(Primitive::kRoundRect, l, t, r, b).radius = cw / 2.0;
  }
  void Polygon(std::span<const CanvasPoint> pts) override {
    Primitive& p = Add(Primitive::kPolygon, 0, 0, 0, 0);
    for (const CanvasPoint& q : pts) p.points.append(QPointF(q.x, q.y));
  }
  void TextOut(int, int, std::string_view) override {}
  TextSize TextExtent(std::string_view) override { return {}; }
  void ClipTo(int, int, int, int) override {}
  void ClearClip() override {}
  void Flush() {
    if (path_.size() >= 2) {
      // flush is false because Add would otherwise call Flush again while this path is being
      // recorded.
      Primitive& p = Add(Primitive::kPolyline, 0, 0, 0, 0, false);
      p.points = path_;
    }
    path_.clear();
  }

 private:
  Primitive& Add(Primitive::Kind k, int l, int t, int r, int b, bool flush = true) {
    if (flush) Flush();
    Primitive p{k,
                QPen(Qt::NoPen),
                QBrush(Qt::NoBrush),
                {},
                QRectF(QPointF(l, t), QPointF(r, b)).normalized()};
    if (style_ != PenStyle::kClear) {
      p.pen = QPen(QColor(colour_.r, colour_.g, colour_.b));
      // At a fit zoom of 0.05 one pixel is 20 units, so a width of 15 becomes a width-0 pen with
      // flat caps, while a width of 30 stays 30 units with round caps and joins.
      if (width_ <= pixel_) {
        p.pen.setWidth(0);
        p.pen.setCapStyle(Qt::FlatCap);
      } else {
        p.pen.setWidthF(width_);
        p.pen.setCapStyle(Qt::RoundCap);
        p.pen.setJoinStyle(Qt::RoundJoin);
      }
    }
    // Any style other than solid leaves the primitive with no brush.
    if (brushStyle_ == BrushStyle::kSolid)
      p.brush = QBrush(QColor(brushColour_.r, brushColour_.g, brushColour_.b));
    out.push_back(std::move(p));
    // The returned reference is only valid until the next push_back, so callers fill points or
    // radius at once.
    return out.back();
  }

  double pixel_;
  Colour colour_, brushColour_;
  int width_ = 0;
  PenStyle style_ = PenStyle::kSolid;
  BrushStyle brushStyle_ = BrushStyle::kSolid;
  QPointF at_;
  QPolygonF path_;
};

std::vector<Primitive> Collect(const View& v) {
  // The same PaintLayout call and clip as the canvas benchmark; the last Flush records a polyline
  // still being built when painting ends.
  Collector c(1 / v.zoom);
  PaintLayout(c, Large(), LayerView{}, v.zoom, ClientClip(v));
  c.Flush();
  return c.out;
}

void BareLoop(QImage& image, const View& v, const std::vector<Primitive>& prims) {
  QPainter p(&image);
  p.setTransform(QtCanvas::BoardTransform(v.zoom, v.hpos, v.vpos));
  for (const Primitive& q : prims) {
    p.setPen(q.pen);
    p.setBrush(q.brush);
    switch (q.kind) {
      case Primitive::kPolyline:
        p.drawPolyline(q.points);
        break;
      case Primitive::kEllipse:
        p.drawEllipse(q.box);
        break;
      case Primitive::kRect:
        p.drawRect(q.box);
        break;
      case Primitive::kRoundRect:
        // AbsoluteSize makes the radius a logical size rather than a percentage of the box.
        p.drawRoundedRect(q.box, q.radius, q.radius, Qt::AbsoluteSize);
        break;
      case Primitive::kPolygon:
        p.drawPolygon(q.points, Qt::WindingFill);
        break;
    }
  }
}

void RepaintCanvas(benchmark::State& state, View v) {
  QImage image(kClientWidth, kClientHeight, QImage::Format_RGB32);
  const Rect clip = ClientClip(v);
  for (auto _ : state) Paint(image, v, clip);
  // The primitive count is collected after the loop, so it adds nothing to the timed work.
  state.counters["primitives"] = static_cast<double>(Collect(v).size());
}

void RepaintBare(benchmark::State& state, View v) {
  QImage image(kClientWidth, kClientHeight, QImage::Format_RGB32);
  // The primitives are collected before the loop, so only the QPainter calls are timed.
  const std::vector<Primitive> prims = Collect(v);
  for (auto _ : state) BareLoop(image, v, prims);
  state.counters["primitives"] = static_cast<double>(prims.size());
}

// One pad in the middle of the board, repainted as InvalidateElement asks.
void RepaintOneElement(benchmark::State& state, View v) {
  QImage image(kClientWidth, kClientHeight, QImage::Format_RGB32);
  const ElementList& list = Large().elements;
  // If no pad lies beyond 14000,-14000, the first element of the list is repainted instead.
  const Element* target = &list.front();
  for (const Element& e : list)
    if (e.kind == kPad && e.x1 > 14000 && e.y1 < -14000) {
      target = &e;
      break;
    }
  const PixelRect r = InvalidationRect(*target, v.zoom, v.hpos, v.vpos);
  const QRect dirty(QPoint(r.left, r.top), QPoint(r.right, r.bottom));
  // The dirty rectangle is in client pixels; adding the scroll offsets turns it into board pixels
  // before it is made a logical clip.
  const Rect clip =
      LogicalClipOf({r.left + v.hpos, r.top + v.vpos, r.right + v.hpos, r.bottom + v.vpos}, v.zoom);
  for (auto _ : state) Paint(image, v, clip, &dirty);
}

void Pick(benchmark::State& state) {
  const ElementList& list = Large().elements;
  const LayerView layers;
  // A point on a track in the middle of the board, and one on empty board.
  Vertex onTrack{};
  for (const Element& e : list)
    if (e.kind == kTrack && e.layer == 1 && e.vertices.size() >= 2 && e.vertices[0].x > 14000 &&
        e.vertices[0].y < -14000) {
      onTrack = e.vertices[0];
      break;
    }
  // The counter stays -1 only if the loop never runs; if no matching track is found, onTrack stays
  // at 0,0.
  int found = -1;
  for (auto _ : state) {
    found = PickElement(list, layers, onTrack);
    benchmark::DoNotOptimize(found);
  }
  state.counters["picked"] = found;
}

BENCHMARK_CAPTURE(RepaintCanvas, fit, FitView())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RepaintBare, fit, FitView())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RepaintCanvas, zoom100, CloseView())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RepaintBare, zoom100, CloseView())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RepaintOneElement, fit, FitView())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RepaintOneElement, zoom100, CloseView())->Unit(benchmark::kMicrosecond);
BENCHMARK(Pick)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kuprova

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
