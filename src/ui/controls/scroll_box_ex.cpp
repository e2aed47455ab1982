#include "ui/controls/scroll_box_ex.h"

#include <QKeyEvent>
#include <QMetaObject>
#include <QScrollBar>

namespace kuprova::ui {

TScrollBoxEx::TScrollBoxEx(QWidget* parent) : QScrollArea(parent) {
  Watch(horizontalScrollBar(), true);
  Watch(verticalScrollBar(), false);
  SetSmoothScrolling(true);
}

void TScrollBoxEx::SetSmoothScrolling(bool on) {
  smooth_ = on;
  // Without tracking the bar keeps its value until the thumb is released, which is exactly the
  // old behaviour of moving the content only at the end of a drag.
  horizontalScrollBar()->setTracking(on);
  verticalScrollBar()->setTracking(on);
}

void TScrollBoxEx::Watch(QScrollBar* bar, bool horz) {
  // The thumb is being dragged: report before the content follows (with tracking off it follows
  // only on release).
  connect(bar, &QAbstractSlider::sliderMoved, this,
          [this, horz] { emit OnScroll(kScrollThumbTrack, horz); });
  connect(bar, &QAbstractSlider::actionTriggered, this, [this, bar, horz](int action) {
    quint16 code;
    switch (action) {
      case QAbstractSlider::SliderSingleStepSub:
        code = kScrollLineUp;
        break;
      case QAbstractSlider::SliderSingleStepAdd:
        code = kScrollLineDown;
        break;
      case QAbstractSlider::SliderPageStepSub:
        code = kScrollPageUp;
        break;
      case QAbstractSlider::SliderPageStepAdd:
        code = kScrollPageDown;
        break;
      case QAbstractSlider::SliderToMinimum:
        code = kScrollTop;
        break;
      case QAbstractSlider::SliderToMaximum:
        code = kScrollBottom;
        break;
      case QAbstractSlider::SliderMove:
        if (bar->isSliderDown()) return;
        code = kScrollThumbPosition;  // the wheel
        break;
      default:
        return;
    }
    // The bar applies the action after this signal; report once it has, as the scroll box's own
    // handling comes first.
    QMetaObject::invokeMethod(
        this, [this, code, horz] { emit OnScroll(code, horz); }, Qt::QueuedConnection);
  });
  connect(bar, &QAbstractSlider::sliderReleased, this, [this, horz] {
    emit OnScroll(kScrollThumbPosition, horz);
    emit OnScroll(kScrollEndScroll, horz);
  });
}

void TScrollBoxEx::resizeEvent(QResizeEvent* e) {
  QScrollArea::resizeEvent(e);
  emit OnResize();
}

bool TScrollBoxEx::IsSpecialKey(int key) {
  switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
      return true;
    default:
      return false;
  }
}

void TScrollBoxEx::keyPressEvent(QKeyEvent* e) {
  if (IsSpecialKey(e->key()) && !(OnWantSpecialKey && OnWantSpecialKey(e->key()))) {
    e->ignore();
    return;
  }
  emit OnKeyDown(e);
  if (!e->isAccepted()) return;
  if (!e->text().isEmpty()) emit OnKeyPress(e);
  if (IsSpecialKey(e->key())) return;
  QScrollArea::keyPressEvent(e);
}

void TScrollBoxEx::keyReleaseEvent(QKeyEvent* e) {
  emit OnKeyUp(e);
  QScrollArea::keyReleaseEvent(e);
}

bool TScrollBoxEx::focusNextPrevChild(bool next) {
  if (OnWantSpecialKey && OnWantSpecialKey(next ? Qt::Key_Tab : Qt::Key_Backtab)) return false;
  return QScrollArea::focusNextPrevChild(next);
}

}  // namespace kuprova::ui
