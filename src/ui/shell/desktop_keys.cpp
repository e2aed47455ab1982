// The keys users bring from every other desktop editor: file commands, help, the whole board,
// zooming by keys and Escape.
#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>

#include "core/editor/interaction.h"
#include "core/view/geometry.h"
#include "core/view/zoom.h"
#include "ui/controls/scroll_box_ex.h"
#include "ui/shell/drawing_area.h"
#include "ui/shell/main_window.h"
#include "ui/shell/mouse_host.h"

namespace kuprova::ui {

void TForm1::AddDesktopKeys() {
  item("Neu1")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  item("ffnen1")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  item("Speichern1")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  item("Speichernals1")->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  // Printing is wired where its command lives; the key comes with the item and works once the
  // item is enabled.
  item("Drucken1")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  item("Index1")->setShortcut(QKeySequence(Qt::Key_F1));

  QMenu* optionen = menuBar()->findChild<QMenu*>("Optionen1");
  optionen->addSeparator();
  QAction* whole =
      AddItem(optionen, "GanzePlatine1", tr("&Вся плата"), tr("|Показать всю плату в окне"));
  whole->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_0), QKeySequence(Qt::Key_Home)});
  connect(whole, &QAction::triggered, this, &TForm1::GanzePlatine1Click);
  QAction* in = AddItem(optionen, "Vergroessern1", tr("&Крупнее"), tr("|Увеличить масштаб"));
  in->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  connect(in, &QAction::triggered, this, [this] { ZoomStepClick(1); });
  QAction* out = AddItem(optionen, "Verkleinern1", tr("&Мельче"), tr("|Уменьшить масштаб"));
  out->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
  connect(out, &QAction::triggered, this, [this] { ZoomStepClick(-1); });
}

void TForm1::GanzePlatine1Click() {
  EraseFeedback();
  const QSize client = ScrollBoxEx1->viewport()->size();
  SetZoomPosition(
      ZoomToFitPosition(client.width(), client.height(), doc_.boardWidth, doc_.boardHeight));
  ScrollBoxEx1->horizontalScrollBar()->setValue(0);
  ScrollBoxEx1->verticalScrollBar()->setValue(0);
}

void TForm1::ZoomStepClick(int steps) {
  const int old = zoomPosition();
  const int next = WheelZoomPosition(old, steps);
  if (next == old) return;
  // The board point in the middle of the view stays there.
  QScrollBar* h = ScrollBoxEx1->horizontalScrollBar();
  QScrollBar* v = ScrollBoxEx1->verticalScrollBar();
  const QSize client = ScrollBoxEx1->viewport()->size();
  const double bx = (h->value() + client.width() / 2.0) / zoom_;
  const double by = (v->value() + client.height() / 2.0) / zoom_;
  EraseFeedback();
  SetZoomPosition(next);
  h->setValue(Round(bx * zoom_ - client.width() / 2.0));
  v->setValue(Round(by * zoom_ - client.height() / 2.0));
}

void TForm1::EscapeKey() {
  Interaction& in = mouse_->interaction();
  if (in.Figure()) {
    // A right press ends the track or closes the area; where it happens does not matter.
    const QPoint at = PaintBox1->mapFromGlobal(QCursor::pos());
    try {
      in.MouseDown(MouseButton::kRight, KeyState{}, PixelPoint{at.x(), at.y()});
    } catch (const std::exception& e) {
      ShowFileError(e);
    }
    return;
  }
  const bool pointerOrZoom = state_.tool == Tool::kPointer || state_.tool == Tool::kZoom;
  if (in.moving() || in.nodeDrag() || (pointerOrZoom && state_.gesture)) {
    in.DropDrag();
    // The button is still down; its release must not finish the dropped drag (a zoom tool's
    // release would zoom in).
    escapedDrag_ = true;
    FeedbackChanged();
  }
}

}  // namespace kuprova::ui
