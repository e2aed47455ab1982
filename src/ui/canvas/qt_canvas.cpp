#include "ui/canvas/qt_canvas.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintEngine>
#include <QPainterPath>
#include <QStringDecoder>
#include <cmath>

namespace kuprova {

namespace {

// Fonts are measured at this pixel size and scaled, so that text keeps its logical size at
// every zoom.
constexpr double kReferenceEm = 1000.0;

QColor ToQColor(Colour c) {
  return QColor(c.r, c.g, c.b);
}

QString FromCp1251(std::string_view bytes) {
  QStringDecoder decode("windows-1251");
  if (!decode.isValid()) return QString::fromLatin1(bytes.data(), static_cast<int>(bytes.size()));
  return decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

QRectF Box(int l, int t, int r, int b) {
  return QRectF(QPointF(std::min(l, r), std::min(t, b)), QPointF(std::max(l, r), std::max(t, b)));
}

}  // namespace

QtCanvas::QtCanvas(QPainter& painter) : p_(painter) {
  const QPaintEngine* engine = p_.paintEngine();
  rasterOps_ = engine && engine->hasFeature(QPaintEngine::RasterOpModes);
  SyncTransform();
}

QtCanvas::~QtCanvas() {
  Flush();
  if (clipped_) p_.restore();
  p_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

QTransform QtCanvas::BoardTransform(double zoom, int hpos, int vpos) {
  return QTransform(zoom, 0, 0, -zoom, -hpos, -vpos);
}

void QtCanvas::SyncTransform() {
  const double det = std::fabs(p_.worldTransform().determinant());
  pixel_ = det > 0 ? 1.0 / std::sqrt(det) : 1.0;
  dirty_ = true;
  FindPixelTarget();
}

void QtCanvas::FindPixelTarget() {
  pixelTarget_ = false;
  QPaintDevice* device = p_.device();
  if (!device || device->devType() != QInternal::Image) return;
  QImage* image = static_cast<QImage*>(device);
  const QImage::Format f = image->format();
  if (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 &&
      f != QImage::Format_ARGB32_Premultiplied)
    return;
  if (image->devicePixelRatio() != 1.0) return;
  const QTransform& t = p_.worldTransform();
  if (t.type() > QTransform::TxScale || std::fabs(std::fabs(t.m11()) - std::fabs(t.m22())) > 1e-12)
    return;
  QRect clip = image->rect();
  if (p_.hasClipping()) {
    // Only a rectangle (the dirty area, a strip, ClipTo) is followed; its corners come back
    // exactly through the transform for the whole-pixel rectangles painting uses.
    const QPolygonF outline = t.map(p_.clipPath()).toFillPolygon();
    const QRectF box = outline.boundingRect();
    const auto near = [](double a, double b) { return std::fabs(a - b) < 1e-6; };
    for (const QPointF& q : outline)
      if (!(near(q.x(), box.left()) || near(q.x(), box.right())) ||
          !(near(q.y(), box.top()) || near(q.y(), box.bottom())))
        return;
    const QRect whole(
        QPoint(static_cast<int>(std::lround(box.left())), static_cast<int>(std::lround(box.top()))),
        QPoint(static_cast<int>(std::lround(box.right())) - 1,
               static_cast<int>(std::lround(box.bottom())) - 1));
    if (!near(whole.left(), box.left()) || !near(whole.top(), box.top()) ||
        !near(whole.right() + 1, box.right()) || !near(whole.bottom() + 1, box.bottom()))
      return;
    clip &= whole;
  }
  target_.bits = reinterpret_cast<std::uint32_t*>(const_cast<uchar*>(image->constBits()));
  target_.stride = image->bytesPerLine() / 4;
  target_.left = clip.left();
  target_.top = clip.top();
  target_.right = clip.left() + std::max(0, clip.width());
  target_.bottom = clip.top() + std::max(0, clip.height());
  toDevice_ = t;
  pixelTarget_ = true;
}

bool QtCanvas::FastStroke() const {
  return pixelTarget_ && !Hairline() && penStyle_ == PenStyle::kSolid && mix_ == PenMix::kCopy &&
         p_.compositionMode() == QPainter::CompositionMode_SourceOver && p_.opacity() >= 1.0;
}

void QtCanvas::FillStroke(std::span<const DevicePoint> points) {
  const std::uint32_t pixel = 0xff000000u | (std::uint32_t{penColour_.r} << 16) |
                              (std::uint32_t{penColour_.g} << 8) | penColour_.b;
  FillRoundPolyline(target_, points, penWidth_ / 2.0 * std::fabs(toDevice_.m11()), pixel);
}

QPen QtCanvas::MakePen() const {
  if (penStyle_ == PenStyle::kClear) return QPen(Qt::NoPen);
  QPen pen(ToQColor(penColour_));
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  pen.setStyle(penStyle_ == PenStyle::kDot ? Qt::DotLine : Qt::SolidLine);
  if (Hairline()) {
    pen.setWidth(0);
    pen.setCosmetic(true);
    // One-pixel lines leave out their last pixel, so that a grid line ending on the board edge
    // does not cover the frame.
    pen.setCapStyle(Qt::FlatCap);
  } else {
    pen.setWidthF(penWidth_);
  }
  return pen;
}

void QtCanvas::ApplyState() {
  if (!dirty_) return;
  p_.setPen(MakePen());
  p_.setBrush(brushStyle_ == BrushStyle::kSolid ? QBrush(ToQColor(brushColour_))
                                                : QBrush(Qt::NoBrush));
  if (rasterOps_)
    p_.setCompositionMode(mix_ == PenMix::kNotXor ? QPainter::RasterOp_NotSourceXorDestination
                                                  : QPainter::CompositionMode_SourceOver);
  dirty_ = false;
}

void QtCanvas::Flush() {
  if (path_.size() < 2) {
    path_.clear();
    return;
  }
  ApplyState();
  if (FastStroke()) {
    devicePoints_.clear();
    for (const QPointF& q : path_) {
      const QPointF d = toDevice_.map(q);
      devicePoints_.push_back({d.x(), d.y()});
    }
    path_.clear();
    FillStroke(devicePoints_);
    return;
  }
  bool allEqual = true;
  for (const QPointF& q : path_) allEqual = allEqual && q == path_.front();
  if (allEqual) {
    const QPointF at = path_.front();
    path_.clear();
    Dot(static_cast<int>(at.x()), static_cast<int>(at.y()));
    return;
  }
  p_.drawPolyline(path_);
  path_.clear();
}

// A state change ends the batched polyline, which must still be drawn with the old state.
#define KUPROVA_CHANGE(member, value) \
  do {                                \
    if (member == (value)) return;    \
    Flush();                          \
    member = (value);                 \
    dirty_ = true;                    \
  } while (0)

void QtCanvas::SetPenColour(Colour c) {
  KUPROVA_CHANGE(penColour_, c);
}
void QtCanvas::SetPenWidth(int width) {
  if (width < 0) return;
  KUPROVA_CHANGE(penWidth_, width);
}
void QtCanvas::SetPenStyle(PenStyle s) {
  KUPROVA_CHANGE(penStyle_, s);
}
void QtCanvas::SetPenMix(PenMix m) {
  KUPROVA_CHANGE(mix_, m);
}
void QtCanvas::SetBrushColour(Colour c) {
  KUPROVA_CHANGE(brushColour_, c);
}
void QtCanvas::SetBrushStyle(BrushStyle s) {
  KUPROVA_CHANGE(brushStyle_, s);
}

#undef KUPROVA_CHANGE

void QtCanvas::SetFont(const Font& f) {
  font_ = f;
}

void QtCanvas::MoveTo(int x, int y) {
  Flush();
  current_ = QPointF(x, y);
}

void QtCanvas::LineTo(int x, int y) {
  if (path_.isEmpty()) path_.append(current_);
  current_ = QPointF(x, y);
  path_.append(current_);
}

void QtCanvas::Dot(int x, int y) {
  Flush();
  ApplyState();
  if (penStyle_ == PenStyle::kClear) return;
  if (Hairline()) {
    QPen pen = p_.pen();
    pen.setCapStyle(Qt::SquareCap);
    p_.save();
    p_.setPen(pen);
    p_.drawPoint(QPointF(x, y));
    p_.restore();
    return;
  }
  if (FastStroke()) {
    const QPointF d = toDevice_.map(QPointF(x, y));
    const DevicePoint at{d.x(), d.y()};
    FillStroke(std::span<const DevicePoint>(&at, 1));
    return;
  }
  // Raster engines draw nothing for a zero-length line; a filled disc is the round dot.
  p_.save();
  p_.setPen(Qt::NoPen);
  p_.setBrush(ToQColor(penColour_));
  p_.drawEllipse(QPointF(x, y), penWidth_ / 2.0, penWidth_ / 2.0);
  p_.restore();
}

void QtCanvas::Ellipse(int l, int t, int r, int b) {
  Flush();
  ApplyState();
  if (FillDisc(l, t, r, b)) return;
  p_.drawEllipse(Box(l, t, r, b));
}

bool QtCanvas::FillDisc(int l, int t, int r, int b) {
  if (!pixelTarget_ || mix_ != PenMix::kCopy || brushStyle_ != BrushStyle::kSolid ||
      std::abs(r - l) != std::abs(b - t) ||
      p_.compositionMode() != QPainter::CompositionMode_SourceOver || p_.opacity() < 1.0)
    return false;
  // Radius corrections found by comparing with Qt's ellipses on random circles: its fill lies a
  // little inside the circle, and its one-pixel outline adds a little less than half a pixel.
  double radius = std::abs(r - l) / 2.0 * std::fabs(toDevice_.m11()) - 0.05;
  if (penStyle_ != PenStyle::kClear) {
    if (penStyle_ != PenStyle::kSolid || !Hairline() || penColour_ != brushColour_) return false;
    radius += 0.45;
  }
  const QPointF c = toDevice_.map(QPointF((l + r) / 2.0, (t + b) / 2.0));
  const DevicePoint at{c.x(), c.y()};
  const std::uint32_t pixel = 0xff000000u | (std::uint32_t{brushColour_.r} << 16) |
                              (std::uint32_t{brushColour_.g} << 8) | brushColour_.b;
  FillRoundPolyline(target_, std::span<const DevicePoint>(&at, 1), radius, pixel);
  return true;
}

void QtCanvas::Rectangle(int l, int t, int r, int b) {
  Flush();
  ApplyState();
  const bool hairline = penStyle_ != PenStyle::kClear && Hairline();
  if (!hairline) {
    p_.drawRect(Box(l, t, r, b));
    return;
  }
  // A one-pixel outline covers the pixels from left to right - 1 and top to bottom - 1, as the
  // board frame expects: the drawing surface is the board plus one pixel.
  const QRectF device = p_.worldTransform().mapRect(Box(l, t, r, b));
  p_.save();
  p_.resetTransform();
  p_.drawRect(device.adjusted(0, 0, -1, -1));
  p_.restore();
}

void QtCanvas::RoundRect(int l, int t, int r, int b, int cw, int ch) {
  Flush();
  ApplyState();
  p_.drawRoundedRect(Box(l, t, r, b), cw / 2.0, ch / 2.0, Qt::AbsoluteSize);
}

void QtCanvas::Polygon(std::span<const CanvasPoint> points) {
  Flush();
  ApplyState();
  QPolygonF poly;
  poly.reserve(static_cast<qsizetype>(points.size()));
  for (const CanvasPoint& q : points) poly.append(QPointF(q.x, q.y));
  p_.drawPolygon(poly, Qt::WindingFill);
}

QFont QtCanvas::ReferenceFont() const {
  QFont f(QString::fromStdString(font_.name));
  f.setBold(font_.bold);
  f.setPixelSize(static_cast<int>(kReferenceEm));
  f.setStyleStrategy(QFont::PreferOutline);
  return f;
}

double QtCanvas::FontEm() {
  if (font_.height < 0) return -font_.height;
  // A positive height is the whole cell: ascent plus descent.
  const QFontMetricsF fm(ReferenceFont());
  return font_.height * kReferenceEm / fm.height();
}

TextSize QtCanvas::TextExtent(std::string_view text) {
  const QFontMetricsF fm(ReferenceFont());
  const double scale = FontEm() / kReferenceEm;
  return {static_cast<int>(std::lround(fm.horizontalAdvance(FromCp1251(text)) * scale)),
          static_cast<int>(std::lround(fm.height() * scale))};
}

void QtCanvas::TextOut(int x, int y, std::string_view text) {
  Flush();
  const QString s = FromCp1251(text);
  const double em = FontEm();
  // Reading direction and "down the text" as vectors in canvas units, turned clockwise as seen
  // on the device: on the board (y upward) and on pixel canvases such as the rulers (y downward).
  static const double kDirs[4][4] = {{1, 0, 0, -1}, {0, -1, -1, 0}, {-1, 0, 0, 1}, {0, 1, 1, 0}};
  const QTransform& t = p_.worldTransform();
  const bool yUp = t.m22() != 0 ? t.m22() < 0 : t.determinant() < 0;
  const double flip = yUp ? 1 : -1;
  const int q = font_.rotation % 90 == 0 ? ((font_.rotation % 360 + 360) % 360) / 90 : 0;
  // On a page mirrored left to right (a print for toner transfer) the glyphs stay readable: the
  // text runs the other way from its anchor, which the caller has moved to the far corner.
  const double mirror = t.m11() < 0 && t.m12() == 0 ? -1 : 1;
  const double d[4] = {kDirs[q][0] * mirror, kDirs[q][1] * flip * mirror, kDirs[q][2],
                       kDirs[q][3] * flip};
  const QPointF origin = t.map(QPointF(x, y));
  QPointF along = t.map(QPointF(x + d[0], y + d[1])) - origin;
  QPointF down = t.map(QPointF(x + d[2], y + d[3])) - origin;
  const double scale = std::hypot(along.x(), along.y());
  if (scale <= 0) return;
  along /= scale;
  down /= std::hypot(down.x(), down.y());

  // Draw in device pixels with a font of the device size, so that glyphs are hinted for the
  // screen rather than scaled from a huge outline.
  const double pixelEm = em * scale;
  if (pixelEm < 1) return;
  QFont f(QString::fromStdString(font_.name));
  f.setBold(font_.bold);
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelEm))));
  p_.save();
  p_.setWorldTransform(
      QTransform(along.x(), along.y(), down.x(), down.y(), origin.x(), origin.y()));
  p_.setFont(f);
  p_.setPen(ToQColor(font_.colour));
  if (rasterOps_) p_.setCompositionMode(QPainter::CompositionMode_SourceOver);
  p_.drawText(QPointF(0, QFontMetricsF(f).ascent()), s);
  p_.restore();
}

void QtCanvas::ClipTo(int l, int t, int r, int b) {
  Flush();
  if (clipped_) p_.restore();
  p_.save();
  clipped_ = true;
  p_.setClipRect(Box(l, t, r, b), Qt::IntersectClip);
  FindPixelTarget();
}

void QtCanvas::ClearClip() {
  Flush();
  if (!clipped_) return;
  p_.restore();
  clipped_ = false;
  dirty_ = true;
  FindPixelTarget();
}

}  // namespace kuprova
