// PaintBox1, the drawing surface, and the two rulers beside it.
#pragma once

#include <QImage>
#include <QRegion>
#include <QWidget>
#include <functional>

#include "core/document/element_ops.h"

namespace kuprova::ui {

// The board at the current zoom, as large as the board in pixels; the scroll box around it
// shows a part. It keeps the picture of the visible part and repaints only what was invalidated
// or scrolled into view; the feedback figures are painted over that picture on every paint with
// the inverting mix, so a repaint never leaves traces of them.
class TPaintBox : public QWidget, public Invalidator {
  Q_OBJECT
 public:
  explicit TPaintBox(QWidget* parent = nullptr);

  // Paints the layout for the pixel rectangle `dirty` of this surface; the painter maps this
  // surface's pixels and is clipped to `dirty`, which it has filled white.
  std::function<void(QPainter&, const QRect& dirty)> renderLayout;
  // Pixel rectangle of this surface an element covers on screen, for InvalidateElement.
  std::function<QRect(const Element&)> elementRect;
  // Draws the shown feedback figures over the picture (they set the inverting mix themselves).
  std::function<void(QPainter&)> paintFeedback;
  // Mouse events for the interaction (positions in pixels of this surface).
  std::function<void(QMouseEvent*)> onMousePress, onMouseMove, onMouseRelease;
  // A double click; the press that comes with it goes to onMousePress afterwards.
  std::function<void(QMouseEvent*)> onMouseDoubleClick;
  std::function<void(QWheelEvent*)> onWheel;
  // Drags from other widgets (the macro window's preview); each handler accepts or ignores.
  std::function<void(QDragMoveEvent*)> onDragMove;  // also the enter event
  std::function<void()> onDragLeave;
  std::function<void(QDropEvent*)> onDrop;

  // The picture is stale everywhere: zoom, board, grid or layers changed.
  void InvalidateAll();
  void InvalidatePixels(const QRect& r);
  void InvalidateElement(const Element& e) override;

  // How many times the layout was rendered into the picture, and over how many pixels; for tests
  // and the start-up benchmark.
  int renderCount() const { return renderCount_; }
  long long renderedPixels() const { return renderedPixels_; }

 signals:
  void Painted();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dragMoveEvent(QDragMoveEvent* e) override;
  void dragLeaveEvent(QDragLeaveEvent* e) override;
  void dropEvent(QDropEvent* e) override;

 private:
  // Makes the picture cover `visible`, keeping what it already holds of it.
  void CoverVisible(const QRect& visible);
  void Render(const QRect& r);

  QImage cache_;
  QRect cacheRect_;  // the part of this surface the picture holds
  QRegion stale_;    // parts of cacheRect_ to render again
  int renderCount_ = 0;
  long long renderedPixels_ = 0;
};

// HScalePaintBox and VScalePaintbox: the rulers, drawn by their owner, with the marker line
// that follows the pointer.
class TRuler : public QWidget {
  Q_OBJECT
 public:
  TRuler(Qt::Orientation o, QWidget* parent);
  std::function<void(QPainter&)> paint;
  // HMarker or VMarker: a maroon line across the ruler.
  QWidget* Marker() const { return marker_; }
  // Moves the marker to pixel position p along the ruler and shows it.
  void ShowMarker(int p);
  void HideMarker();

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;

 private:
  Qt::Orientation orientation_;
  QWidget* marker_;
};

}  // namespace kuprova::ui
