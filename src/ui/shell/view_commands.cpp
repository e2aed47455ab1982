// Zoom, scrolling, rulers and painting of the drawing area.
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>

#include "core/editor/interaction.h"
#include "core/view/layout_painter.h"
#include "core/view/ruler.h"
#include "core/view/view_transform.h"
#include "core/view/zoom.h"
#include "ui/canvas/qt_canvas.h"
#include "ui/controls/scroll_box_ex.h"
#include "ui/shell/drawing_area.h"
#include "ui/shell/main_window.h"
#include "ui/shell/mouse_host.h"

namespace kuprova::ui {

namespace {

// A board size read from a damaged file may be 0, negative or far beyond 300 mm; the surface
// still gets a size a widget can have.
QSize WidgetSize(SurfaceSize s) {
  // Worked example: a surface of {0, 500} becomes {1, 500}, and a width past QWIDGETSIZE_MAX is
  // held at Qt's largest widget extent.
  constexpr int kMax = QWIDGETSIZE_MAX;
  return {std::clamp(s.width, 1, kMax), std::clamp(s.height, 1, kMax)};
}

}  // namespace

// Gives the paint box its callbacks into this form for layout painting, invalidation rectangles
// and feedback. It ties each ruler to scrolling, resizing and scroll bar changes, and routes mouse
// and wheel input either to panning and zooming here or to mouse_.
void TForm1::WireDrawingArea() {
  PaintBox1->renderLayout = [this](QPainter& p, const QRect& dirty) { PaintLayoutInto(p, dirty); };
  PaintBox1->elementRect = [this](const Element& e) { return ElementPixels(e); };
  PaintBox1->paintFeedback = [this](QPainter& p) { PaintFeedback(p); };
  connect(PaintBox1, &TPaintBox::Painted, this, &TForm1::FramePainted);
  HScalePaintBox->paint = [this](QPainter& p) { PaintRuler(p, true); };
  VScalePaintbox->paint = [this](QPainter& p) { PaintRuler(p, false); };
  // OnScroll says which axis moved, so only that axis's ruler is repainted.
  connect(ScrollBoxEx1, &TScrollBoxEx::OnScroll, this,
          [this](quint16, bool horz) { RepaintRuler(horz); });
  connect(ScrollBoxEx1, &TScrollBoxEx::OnResize, this, [this] {
    RepaintRuler(true);
    RepaintRuler(false);
  });
  // Scroll positions also change from code (centring, loading); the rulers follow them there too.
  connect(ScrollBoxEx1->horizontalScrollBar(), &QScrollBar::valueChanged, this,
          [this] { RepaintRuler(true); });
  connect(ScrollBoxEx1->verticalScrollBar(), &QScrollBar::valueChanged, this,
          [this] { RepaintRuler(false); });

  // While a middle-button pan runs, moves only drive the scroll bars and never reach mouse_. The
  // offset is taken in global coordinates because scrolling moves the paint box under the pointer.
  // Example: with a start scroll of (200, 100) and the pointer 30 px further right, the horizontal
  // value becomes 170.
  PaintBox1->onMouseMove = [this](QMouseEvent* e) {
    if (dragging_) {
      const QPoint d = e->globalPosition().toPoint() - dragStart_;
      ScrollBoxEx1->horizontalScrollBar()->setValue(dragScroll_.x() - d.x());
      ScrollBoxEx1->verticalScrollBar()->setValue(dragScroll_.y() - d.y());
      return;
    }
    if (mouse_) mouse_->Move(e);
  };
  // Every button but the middle one goes to mouse_ when it is set. A middle press starts a pan,
  // recording the pointer and both scroll values that onMouseMove subtracts from.
  PaintBox1->onMousePress = [this](QMouseEvent* e) {
    if (e->button() != Qt::MiddleButton) {
      if (mouse_) mouse_->Press(e);
      return;
    }
    dragging_ = true;
    dragStart_ = e->globalPosition().toPoint();
    dragScroll_ = {ScrollBoxEx1->horizontalScrollBar()->value(),
                   ScrollBoxEx1->verticalScrollBar()->value()};
    PaintBox1->setCursor(Qt::ClosedHandCursor);
  };
  // While escapedDrag_ is set, the next left release only clears it and reaches no handler.
  PaintBox1->onMouseRelease = [this](QMouseEvent* e) {
    if (escapedDrag_ && e->button() == Qt::LeftButton) {
      escapedDrag_ = false;
      return;
    }
    if (e->button() != Qt::MiddleButton) {
      // Releases of other buttons during a pan are dropped, so mouse_ sees no release while
      // dragging_ is true.
      if (mouse_ && !dragging_) mouse_->Release(e);
      return;
    }
    if (!dragging_) return;
    dragging_ = false;
    PaintBox1->unsetCursor();
    SelectToolButton(state_.tool);  // the tool's own cursor again
  };
  PaintBox1->onWheel = [this](QWheelEvent* e) { WheelZoom(e); };
  // The ZoomFactor bar's value is the zoom position; every change of it runs ZoomFactorChange.
  connect(ZoomFactor, &QScrollBar::valueChanged, this, &TForm1::ZoomFactorChange);
}

int TForm1::zoomPosition() const {
  return ZoomFactor->value();
}

// Qt emits valueChanged only when the value really changes, so an unchanged or clamped-equal
// position does no resize.
void TForm1::SetZoomPosition(int p) {
  ZoomFactor->setValue(ClampZoomPosition(p));
}

// The size comes from the current zoom and the board extents, passed through WidgetSize.
void TForm1::ApplyPaintBoxSize(int left, int top) {
  const QSize size = WidgetSize(SurfaceSizeFor(zoom_, doc_.boardWidth, doc_.boardHeight));
  PaintBox1->setGeometry(left, top, size.width(), size.height());
}

// Captures the scroll values and viewport size before the zoom, lets the core compute the new
// zoom, surface size and scroll positions, then applies them in this order. The paint box is
// resized before the bars are set, since the bars' range follows the surface size and would clamp
// a position past the old range.
void TForm1::ZoomFactorChange() {
  QScrollBar* h = ScrollBoxEx1->horizontalScrollBar();
  QScrollBar* v = ScrollBoxEx1->verticalScrollBar();
  const QSize client = ScrollBoxEx1->viewport()->size();
  const ScrollState before{h->value(), v->value(), client.width(), client.height()};
  const ZoomChange c = kuprova::ZoomFactorChange(before, zoom_, ZoomFactor->value(),
                                                 doc_.boardWidth, doc_.boardHeight);
  zoom_ = c.zoom;
  ScaleAnzeige->setText(QString::fromStdString(ZoomCaption(zoom_)));
  PaintBox1->setEnabled(false);
  const QSize size = WidgetSize(c.surface);
  PaintBox1->resize(size);
  PaintBox1->InvalidateAll();
  h->setValue(c.hpos);
  v->setValue(c.vpos);
  PaintBox1->setEnabled(true);
  // A step of 0 from the core would leave the arrows without effect, so it is raised to 1.
  h->setSingleStep(std::max(1, c.increment));
  v->setSingleStep(std::max(1, c.increment));
  RepaintRuler(true);
  RepaintRuler(false);
}

void TForm1::CentreView(int x, int d) {
  const QSize client = ScrollBoxEx1->viewport()->size();
  const PixelPoint p = kuprova::CentreView(x, d, zoom_, client.width(), client.height());
  ScrollBoxEx1->horizontalScrollBar()->setValue(p.x);  // the bars clamp to their range
  ScrollBoxEx1->verticalScrollBar()->setValue(p.y);
  RepaintRuler(true);
  RepaintRuler(false);
}

void TForm1::RepaintRuler(bool horizontal) {
  (horizontal ? HScalePaintBox : VScalePaintbox)->update();
}

// Tag 2 selects inches; any other tag selects millimetres, shown on the button as Z or M.
void TForm1::EinheitClick(int tag) {
  rulerInches_ = tag == 2;
  SB_Einheit->setText(rulerInches_ ? tr("Z") : tr("M"));
  RepaintRuler(true);
  RepaintRuler(false);
}

// Toggles the unit: from inches it passes tag 1, from millimetres tag 2.
void TForm1::SB_EinheitClick() {
  EinheitClick(rulerInches_ ? 1 : 2);
}

// Both markers are placed from the board point, the zoom and the current scroll values.
void TForm1::ShowRulerMarkers(Vertex p) {
  const PixelPoint m = RulerMarkerPositions(p, zoom_, ScrollBoxEx1->horizontalScrollBar()->value(),
                                            ScrollBoxEx1->verticalScrollBar()->value());
  HScalePaintBox->ShowMarker(m.x);
  VScalePaintbox->ShowMarker(m.y);
}

// The overlay is replayed on every paint until it is replaced; erase runs on the next
// EraseFeedback.
void TForm1::SetFeedbackOverlay(const FeedbackOverlay* overlay, std::function<void()> erase) {
  overlay_ = overlay;
  eraseFeedback_ = std::move(erase);
  PaintBox1->update();
}

void TForm1::FeedbackChanged() {
  PaintBox1->update();
}

// A missing or empty overlay paints nothing. Otherwise the figures are drawn in board coordinates,
// and Flush hands the queued drawing to the painter.
void TForm1::PaintFeedback(QPainter& p) {
  if (!overlay_ || overlay_->FigureCount() == 0) return;
  p.setTransform(QtCanvas::BoardTransform(zoom_));
  QtCanvas canvas(p);
  overlay_->Replay(canvas);
  canvas.Flush();
}

void TForm1::EraseFeedback() {
  if (eraseFeedback_) eraseFeedback_();
  PaintBox1->update();
}

// Unlike update, repaint paints at once, so the whole surface is redrawn before this returns.
void TForm1::EraseFeedbackAndRepaint() {
  EraseFeedback();
  PaintBox1->InvalidateAll();
  PaintBox1->repaint();
}

// QRect built from two points includes the bottom-right pixel. normalized makes it valid whichever
// order the corners come in.
QRect TForm1::ElementPixels(const Element& e) const {
  const PixelRect r = InvalidationRect(e, zoom_);
  return QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)).normalized();
}

void TForm1::PaintLayoutInto(QPainter& p, const QRect& dirty) {
  // QRect's right and bottom are the last pixel, so +1 gives the edge just past it. Example: a
  // dirty rect at left 0, width 100 gives right 100.
  const PixelRect pr{dirty.left(), dirty.top(), dirty.right() + 1, dirty.bottom() + 1};
  const Rect clip = LogicalClipOf(pr, zoom_);
  // The board transform is composed with the painter's own transform, so any offset already set on
  // the painter is kept.
  p.setTransform(QtCanvas::BoardTransform(zoom_) * p.transform());
  QtCanvas canvas(p);
  PaintLayout(canvas, doc_, layers_, zoom_, clip, state_.gridStep);
  canvas.Flush();
}

// Ticks past the end of the ruler are never seen; a damaged file's board of two billion units
// would otherwise ask for millions of them on every paint.
static std::int32_t VisibleExtent(std::int32_t boardExtent, double zoom, int scroll,
                                  int rulerLength) {
  // The end is in board units, with two ruler units of slack. Example: scroll 1000, ruler length
  // 600 and zoom 4 give 400 plus two units; the result is capped at the board extent.
  const double end = (scroll + rulerLength) / zoom + 2 * RulerUnit(true);
  return end < boardExtent ? static_cast<std::int32_t>(end) : boardExtent;
}

void TForm1::PaintRuler(QPainter& p, bool horizontal) {
  QtCanvas canvas(p);
  if (horizontal) {
    const int hpos = ScrollBoxEx1->horizontalScrollBar()->value();
    const int w = HScalePaintBox->width();
    PaintHorizontalRuler(canvas, rulerInches_, zoom_,
                         VisibleExtent(doc_.boardWidth, zoom_, hpos, w), hpos, w,
                         HScalePaintBox->height());
  } else {
    const int vpos = ScrollBoxEx1->verticalScrollBar()->value();
    const int h = VScalePaintbox->height();
    PaintVerticalRuler(canvas, rulerInches_, zoom_, VisibleExtent(doc_.boardHeight, zoom_, vpos, h),
                       vpos, VScalePaintbox->width());
  }
  canvas.Flush();
}

// angleDelta counts 120 per wheel notch. Integer division turns 240 into 2 steps and 60 into 0, so
// deltas below one notch are ignored.
void TForm1::WheelZoom(QWheelEvent* e) {
  const int steps = e->angleDelta().y() / 120;
  if (steps == 0) return;
  const int old = zoomPosition();
  const int next = WheelZoomPosition(old, steps);
  if (next == old) return;
  // The board point under the pointer stays under it.
  const QPointF pos = e->position();
  const QPoint inView = PaintBox1->mapTo(ScrollBoxEx1->viewport(), pos.toPoint());
  const double bx = pos.x() / zoom_;
  const double by = pos.y() / zoom_;
  // SetZoomPosition runs ZoomFactorChange through the directly connected signal, so zoom_ already
  // holds the new zoom on the next lines.
  SetZoomPosition(next);
  ScrollBoxEx1->horizontalScrollBar()->setValue(Round(bx * zoom_) - inView.x());
  ScrollBoxEx1->verticalScrollBar()->setValue(Round(by * zoom_) - inView.y());
  e->accept();
}

}  // namespace kuprova::ui
