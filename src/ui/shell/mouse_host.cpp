#include "ui/shell/mouse_host.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>

#include "ui/controls/my_spin.h"
#include "ui/controls/scroll_box_ex.h"
#include "ui/i18n/core_texts.h"
#include "ui/shell/drawing_area.h"
#include "ui/shell/main_window.h"

namespace kuprova::ui {

namespace {

KeyState KeysOf(const QMouseEvent* e) {
  const Qt::KeyboardModifiers m = e->modifiers();
  return {m.testFlag(Qt::ShiftModifier), m.testFlag(Qt::ControlModifier),
          m.testFlag(Qt::AltModifier), e->buttons().testFlag(Qt::LeftButton)};
}

PixelPoint PixelOf(const QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  return {p.x(), p.y()};
}

}  // namespace

TMouseHost::TMouseHost(TForm1& form)
    : form_(form), interaction_(form.doc(), form.state(), form.layersForEditing(), *this) {}

template <typename F>
void TMouseHost::Guarded(F action) {
  try {
    action();
  } catch (const std::exception& error) {
    form_.ShowFileError(error);
  }
}

void TMouseHost::Press(QMouseEvent* e) {
  const Qt::MouseButton b = e->button();
  if (b != Qt::LeftButton && b != Qt::RightButton) return;
  Guarded([&] {
    interaction_.MouseDown(b == Qt::LeftButton ? MouseButton::kLeft : MouseButton::kRight,
                           KeysOf(e), PixelOf(e));
  });
}

void TMouseHost::Move(QMouseEvent* e) {
  // Keys act on the drawing again once the pointer is over it, not on a value being typed.
  QWidget* focus = QApplication::focusWidget();
  if (focus && (focus == form_.SE_Breite || focus == form_.SE_Raster || focus == form_.SE_Innen ||
                focus == form_.SE_Aussen))
    form_.ScrollBoxEx1->setFocus();
  Guarded([&] { interaction_.MouseMove(KeysOf(e), PixelOf(e)); });
}

void TMouseHost::Release(QMouseEvent* e) {
  const Qt::MouseButton b = e->button();
  if (b != Qt::LeftButton && b != Qt::RightButton) return;
  Guarded([&] {
    interaction_.MouseUp(b == Qt::LeftButton ? MouseButton::kLeft : MouseButton::kRight, KeysOf(e),
                         PixelOf(e));
  });
}

// While a track or an area is drawn the pointer stays inside the scroll box, scroll bars and the
// margin beside the board included. Nothing is grabbed: a click on a scroll bar scrolls and a
// click on the margin adds no vertex. The pointer is put back whenever it moves outside, seen by
// every mouse move of the program and, for moves outside its windows, by a short poll.
void TMouseHost::ConfineCursor(bool on) {
  if (on == confined_) return;
  confined_ = on;
  if (on) {
    qApp->installEventFilter(&fence_);
    fence_.poll.start();
  } else {
    qApp->removeEventFilter(&fence_);
    fence_.poll.stop();
  }
}

TMouseHost::Fence::Fence(TMouseHost& host) : host_(host) {
  poll.setInterval(15);
  connect(&poll, &QTimer::timeout, this, [this] { host_.KeepPointerInside(); });
}

bool TMouseHost::Fence::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::MouseMove) host_.KeepPointerInside();
  return QObject::eventFilter(watched, e);
}

void TMouseHost::KeepPointerInside() {
  // A modal box (an error while drawing) or another program in front frees the pointer.
  if (!confined_ || QApplication::activeModalWidget() || QApplication::activePopupWidget() ||
      QGuiApplication::applicationState() != Qt::ApplicationActive)
    return;
  QWidget* frame = form_.ScrollBoxEx1;
  if (!frame->isVisible()) return;
  const QRect area(frame->mapToGlobal(QPoint(0, 0)), frame->size());
  const QPoint at = QCursor::pos();
  const QPoint inside(std::clamp(at.x(), area.left(), area.right()),
                      std::clamp(at.y(), area.top(), area.bottom()));
  if (inside != at) QCursor::setPos(inside);
}

double TMouseHost::Zoom() const {
  return form_.zoom();
}

int TMouseHost::ZoomPosition() const {
  return form_.zoomPosition();
}

void TMouseHost::SetZoomPosition(int position) {
  form_.SetZoomPosition(position);
}

ScrollState TMouseHost::Scroll() const {
  const TScrollBoxEx* box = form_.ScrollBoxEx1;
  const QSize client = box->viewport()->size();
  return {box->horizontalScrollBar()->value(), box->verticalScrollBar()->value(), client.width(),
          client.height()};
}

void TMouseHost::CentreView(int x, int d) {
  form_.CentreView(x, d);
}

void TMouseHost::ScrollTo(int hpos, int vpos, bool horizontal) {
  form_.ScrollBoxEx1->horizontalScrollBar()->setValue(hpos);
  form_.ScrollBoxEx1->verticalScrollBar()->setValue(vpos);
  form_.RepaintRuler(horizontal);
  form_.PaintBox1->repaint();
}

void TMouseHost::FeedbackChanged() {
  form_.FeedbackChanged();
}

// The element goes into the picture of the drawing area with the next paint, which comes before
// the next mouse event is handled.
void TMouseHost::DrawElementNow(const Element& e) {
  form_.PaintBox1->InvalidateElement(e);
}

void TMouseHost::UpdateNow() {
  form_.PaintBox1->update();
}

void TMouseHost::RepaintNow() {
  form_.PaintBox1->InvalidateAll();
}

QPoint TMouseHost::Global(PixelPoint at) const {
  return form_.PaintBox1->mapToGlobal(QPoint(at.x, at.y));
}

void TMouseHost::PopupVertexMenu(PixelPoint at, bool removeEnabled) {
  form_.item("Knotenentfernen1")->setEnabled(removeEnabled);
  form_.item("NeuerKnoten1")->setEnabled(true);
  form_.KnotenPopup->popup(Global(at));
}

void TMouseHost::PopupDrawingMenu(PixelPoint at) {
  form_.PopupMenu->popup(Global(at));
}

bool TMouseHost::ShiftDownNow() const {
  return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

void TMouseHost::SetDrawingAreaHint(const std::string& hint) {
  if (hint != hint_ || hintText_.isNull()) {
    // Only the status-line part after the bar; a translation may have dropped the bar.
    const QString full = TrCore(hint);
    hint_ = hint;
    hintText_ = full.mid(full.indexOf('|') + 1);
  }
  const QString& text = hintText_;
  if (form_.PaintBox1->statusTip() == text) return;
  form_.PaintBox1->setStatusTip(text);
  form_.ShowHintText(text);
}

void TMouseHost::PlaceRulerMarkers(Vertex at) {
  form_.ShowRulerMarkers(at);
}

void TMouseHost::HideRulerMarkers() {
  form_.HScalePaintBox->HideMarker();
  form_.VScalePaintbox->HideMarker();
}

void TMouseHost::SwitchToPointerTool() {
  form_.SB_StandardClick();
}

void TMouseHost::TakeOverSelection() {
  form_.TakeOverSelection();
}

WidePoint TMouseHost::TextFrameExtent() {
  return form_.TextFrameExtent();
}

WidePoint TMouseHost::StrokeTextFrameExtent() {
  return form_.StrokeTextFrameExtent();
}

void TMouseHost::PlaceText(Vertex p) {
  form_.PlaceTextAt(p);
}

void TMouseHost::PlaceStrokeText(Vertex p) {
  form_.PlaceStrokeTextAt(p);
}

}  // namespace kuprova::ui
