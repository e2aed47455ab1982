#include "ui/shell/drawing_area.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

namespace kuprova::ui {

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) {
  setObjectName("PaintBox1");
  // Everything is painted from the picture; no background fill first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setAcceptDrops(true);
}

void TPaintBox::dragEnterEvent(QDragEnterEvent* e) {
  if (onDragMove)
    onDragMove(e);
  else
    e->ignore();
}

void TPaintBox::dragMoveEvent(QDragMoveEvent* e) {
  if (onDragMove)
    onDragMove(e);
  else
    e->ignore();
}

void TPaintBox::dragLeaveEvent(QDragLeaveEvent*) {
  if (onDragLeave) onDragLeave();
}

void TPaintBox::dropEvent(QDropEvent* e) {
  if (onDrop)
    onDrop(e);
  else
    e->ignore();
}

void TPaintBox::InvalidateAll() {
  cacheRect_ = QRect();
  stale_ = QRegion();
  update();
}

namespace {

// A command on many elements invalidates as many rectangles. Past this many, the stale part of
// the picture is kept as one rectangle around them all: each rectangle would cost a walk of the
// whole element list when painted, and a region of thousands of rectangles is slow to build.
constexpr int kMaxStaleRects = 16;
// Stale rectangles painted one by one; more are painted as the rectangle around them.
constexpr int kMaxSeparateRenders = 4;

}  // namespace

void TPaintBox::InvalidatePixels(const QRect& r) {
  const QRect part = r & cacheRect_;
  if (!part.isEmpty() && stale_.rectCount() >= kMaxStaleRects) {
    const QRect before = stale_.boundingRect();
    const QRect after = before | part;
    if (after == before) return;
    stale_ = after;
    update(after);
    return;
  }
  stale_ += part;
  update(r);
}

void TPaintBox::InvalidateElement(const Element& e) {
  // Once the whole picture is stale, no element can add to it: a command on thousands of
  // elements stops measuring them.
  if (!cacheRect_.isEmpty() && stale_.rectCount() == 1 && stale_.boundingRect() == cacheRect_)
    return;
  if (elementRect) InvalidatePixels(elementRect(e));
}

void TPaintBox::CoverVisible(const QRect& visible) {
  if (visible == cacheRect_ && cache_.size() == visible.size()) return;
  QImage next(visible.size(), QImage::Format_RGB32);
  QRegion fresh(visible);
  const QRect kept = visible & cacheRect_;
  if (!kept.isEmpty() && !cache_.isNull()) {
    // Scrolling: what was visible before is still right, only the strips that came into view are
    // rendered.
    QPainter p(&next);
    p.drawImage(kept.topLeft() - visible.topLeft(), cache_,
                QRect(kept.topLeft() - cacheRect_.topLeft(), kept.size()));
    fresh -= kept;
  }
  stale_ = (stale_ & kept) + fresh;
  cache_ = std::move(next);
  cacheRect_ = visible;
}

void TPaintBox::Render(const QRect& r) {
  QPainter p(&cache_);
  p.translate(-cacheRect_.topLeft());
  p.setClipRect(r);
  p.fillRect(r, Qt::white);
  if (renderLayout) renderLayout(p, r);
  ++renderCount_;
  renderedPixels_ += static_cast<long long>(r.width()) * r.height();
}

void TPaintBox::paintEvent(QPaintEvent* e) {
  const QRect visible = visibleRegion().boundingRect();
  if (visible.isEmpty()) return;
  CoverVisible(visible);
  if (stale_.rectCount() > kMaxSeparateRenders)
    Render(stale_.boundingRect());
  else
    for (const QRect& r : stale_) Render(r);
  stale_ = QRegion();
  QPainter w(this);
  const QRect target = e->rect() & cacheRect_;
  w.drawImage(target.topLeft(), cache_, target.translated(-cacheRect_.topLeft()));
  if (paintFeedback) paintFeedback(w);
  emit Painted();
}

void TPaintBox::mousePressEvent(QMouseEvent* e) {
  if (onMousePress) onMousePress(e);
}

void TPaintBox::mouseMoveEvent(QMouseEvent* e) {
  if (onMouseMove) onMouseMove(e);
}

void TPaintBox::mouseDoubleClickEvent(QMouseEvent* e) {
  if (onMouseDoubleClick) onMouseDoubleClick(e);
  mousePressEvent(e);
}

void TPaintBox::mouseReleaseEvent(QMouseEvent* e) {
  if (onMouseRelease) onMouseRelease(e);
}

void TPaintBox::wheelEvent(QWheelEvent* e) {
  if (onWheel)
    onWheel(e);
  else
    e->ignore();
}

TRuler::TRuler(Qt::Orientation o, QWidget* parent)
    : QWidget(parent), orientation_(o), marker_(new QWidget(this)) {
  setObjectName(o == Qt::Horizontal ? "HScalePaintBox" : "VScalePaintbox");
  marker_->setObjectName(o == Qt::Horizontal ? "HMarker" : "VMarker");
  marker_->setAutoFillBackground(true);
  QPalette pal = marker_->palette();
  pal.setColor(QPalette::Window, QColor(128, 0, 0));
  marker_->setPalette(pal);
  marker_->hide();
  setAutoFillBackground(true);
}

void TRuler::ShowMarker(int p) {
  if (orientation_ == Qt::Horizontal)
    marker_->setGeometry(p, 0, 1, height());
  else
    marker_->setGeometry(0, p, width(), 1);
  if (marker_->isHidden()) marker_->show();
}

void TRuler::HideMarker() {
  marker_->hide();
}

void TRuler::resizeEvent(QResizeEvent*) {
  if (orientation_ == Qt::Horizontal)
    marker_->resize(1, height());
  else
    marker_->resize(width(), 1);
}

void TRuler::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (paint) paint(p);
}

}  // namespace kuprova::ui
