// The two lettering tools and the double click that edits a text in the system font.
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

#include "core/editor/text_placement.h"
#include "core/editor/tools.h"
#include "core/view/bounds.h"
#include "core/view/stroke_font.h"
#include "ui/canvas/qt_canvas.h"
#include "ui/controls/my_spin.h"
#include "ui/shell/drawing_area.h"
#include "ui/shell/main_window.h"
#include "ui/shell/mouse_host.h"
#include "ui/shell/text_dialogs.h"

namespace kuprova::ui {

namespace {

// Texts are measured with the fonts they are drawn with; the drawing area's canvas in logical
// units measures as any canvas of the same fonts does.
template <typename F>
auto WithMeasuringCanvas(F measure) {
  QImage image(1, 1, QImage::Format_RGB32);
  QPainter painter(&image);
  QtCanvas canvas(painter);
  return measure(static_cast<Canvas&>(canvas));
}

template <typename T>
T* Dialog(QWidget* owner, const char* name) {
  if (T* d = owner->findChild<T*>(name, Qt::FindDirectChildrenOnly)) return d;
  auto* d = new T(owner);
  d->setObjectName(name);
  return d;
}

}  // namespace

TTXT_Dlg* TForm1::TXT_Dlg() {
  return Dialog<TTXT_Dlg>(this, "TXT_Dlg");
}

TLinienText_Dlg* TForm1::LinienText_Dlg() {
  return Dialog<TLinienText_Dlg>(this, "LinienText_Dlg");
}

void TForm1::ConnectTextTools() {
  connect(toolButtons[static_cast<int>(Tool::kText)], &QToolButton::clicked, this,
          &TForm1::SB_TextClick);
  connect(toolButtons[static_cast<int>(Tool::kStrokeText)], &QToolButton::clicked, this,
          &TForm1::SB_LineTextClick);
  PaintBox1->onMouseDoubleClick = [this](QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) PaintBox1DblClick(e->position().toPoint());
  };
}

// Cancelling a lettering dialog leaves the pointer tool, its button down.
void TForm1::SB_TextClick() {
  LeaveTool();
  SelectTool(state_, doc_, Tool::kText);
  EraseFeedback();
  SelectToolButton(Tool::kText);
  TTXT_Dlg* dlg = TXT_Dlg();
  dlg->SE_Hoehe->SetValue(static_cast<float>(state_.textDialogHeight / 100.0));
  if (dlg->exec() != QDialog::Accepted) {
    SB_StandardClick();
    return;
  }
  state_.textDialogHeight = Round(HeightOf(dlg->SE_Hoehe) * 100.0);
  state_.textHeight = TextHeightFromDialog(state_.textDialogHeight, dlg->PixelsPerInch());
  state_.textRotation = static_cast<std::int16_t>(dlg->rotationButtons.rotation());
  PaintBox1->update();
  state_.gesture = false;
}

void TForm1::SB_LineTextClick() {
  LeaveTool();
  SelectTool(state_, doc_, Tool::kStrokeText);
  EraseFeedback();
  SelectToolButton(Tool::kStrokeText);
  if (LinienText_Dlg()->exec() != QDialog::Accepted) {
    SB_StandardClick();
    return;
  }
  PaintBox1->update();
  state_.gesture = false;
}

WidePoint TForm1::TextFrameExtent() {
  const std::string text = ToCp1251(TXT_Dlg()->Edit1->text());
  return WithMeasuringCanvas(
      [&](Canvas& c) { return MeasureText(c, text, state_.textHeight, state_.textRotation); });
}

WidePoint TForm1::StrokeTextFrameExtent() {
  return StrokeTextExtent(LinienText_Dlg()->settings());
}

void TForm1::PlaceTextAt(Vertex p) {
  const std::string text = ToCp1251(TXT_Dlg()->Edit1->text());
  WithMeasuringCanvas([&](Canvas& c) {
    PlaceText(doc_, state_, layers_.activeLayer, c, p, text);
    return 0;
  });
}

void TForm1::PlaceStrokeTextAt(Vertex p) {
  PlaceStrokeText(doc_, layers_.activeLayer, LinienText_Dlg()->settings(), p);
}

void TForm1::PaintBox1DblClick(QPoint at) {
  const int picked = PickElement(doc_.elements, layers_, PixelPoint{at.x(), at.y()}, zoom_);
  if (picked < 0 || doc_.elements[static_cast<std::size_t>(picked)].kind != kText) return;
  const auto index = static_cast<std::size_t>(picked);
  EraseFeedback();
  TTXT_Dlg* dlg = TXT_Dlg();
  const int ppi = dlg->PixelsPerInch();
  dlg->fill(TextEditOf(doc_.elements[index], ppi));
  // A track being drawn holds the mouse in the drawing area; the dialog needs it meanwhile.
  const bool confined = mouse_->cursorConfined();
  mouse_->ConfineCursor(false);
  const bool accepted = dlg->exec() == QDialog::Accepted;
  mouse_->ConfineCursor(confined);
  if (accepted) {
    const TextEdit edit = dlg->values();
    WithMeasuringCanvas([&](Canvas& c) {
      ApplyTextEdit(doc_, state_, index, c, edit, ppi);
      return 0;
    });
  }
  // The press that comes with the double click must neither select nor place anything.
  mouse_->interaction().SkipNextPress();
}

}  // namespace kuprova::ui
