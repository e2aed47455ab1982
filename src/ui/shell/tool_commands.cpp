// Tool buttons, the current drawing parameters, layers and the edit commands the core offers.
#include <QButtonGroup>
#include <QCloseEvent>
#include <QCursor>
#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>

#include "core/editor/layers.h"
#include "core/editor/tools.h"
#include "core/editor/value_lists.h"
#include "ui/controls/my_spin.h"
#include "ui/shell/drawing_area.h"
#include "ui/shell/glyphs.h"
#include "ui/shell/layer_window.h"
#include "ui/shell/main_window.h"
#include "ui/shell/mouse_host.h"

namespace kuprova::ui {

void TForm1::ConnectTools() {
  connect(toolButtons[0], &QToolButton::clicked, this, &TForm1::SB_StandardClick);
  connect(toolButtons[1], &QToolButton::clicked, this, &TForm1::SB_LineClick);
  connect(toolButtons[2], &QToolButton::clicked, this, &TForm1::SB_CircleClick);
  connect(toolButtons[3], &QToolButton::clicked, this, &TForm1::SB_ZoomClick);
  connect(toolButtons[5], &QToolButton::clicked, this, &TForm1::SB_POLYGONClick);
  connect(toolButtons[6], &QToolButton::clicked, this, &TForm1::SB_RingClick);
  // The pad button opens the shape picker on a right press; as a speed button it reacts to the
  // left button only, so the tool stays.
  toolButtons[2]->installEventFilter(this);
}

void TForm1::SelectToolButton(Tool t) {
  QToolButton* b = toolButtons[static_cast<int>(t)];
  if (!b->isChecked()) b->setChecked(true);
  if (t == Tool::kZoom)
    PaintBox1->setCursor(ZoomCursor());
  else
    PaintBox1->setCursor(Qt::ArrowCursor);
}

// Every tool button first leaves what the mouse was doing: a figure under construction stays as
// it is, its rubber band goes.
void TForm1::LeaveTool() {
  if (mouse_) mouse_->interaction().EndFigure();
}

void TForm1::SB_StandardClick() {
  LeaveTool();
  EraseFeedback();
  SelectTool(state_, doc_, Tool::kPointer);
  SelectToolButton(Tool::kPointer);
}

// The width and the pad sizes are shown again while the selection still exists: when the shown
// text changes (a typed value beyond the limits is clamped), the change reaches the selected
// elements before the tool deselects them.
void TForm1::SB_LineClick() {
  LeaveTool();
  state_.tool = Tool::kTrack;
  SetTrackWidth(state_.trackWidth);
  SelectTool(state_, doc_, Tool::kTrack);
  EraseFeedback();
  SelectToolButton(Tool::kTrack);
}

void TForm1::SB_CircleClick() {
  LeaveTool();
  state_.tool = Tool::kPad;
  SE_Innen->SetMinValue(0.0f);
  SE_Innen->SetMaxValue(99.9f);
  SE_Aussen->SetMinValue(0.0f);
  SE_Aussen->SetMaxValue(99.9f);
  SetPadOuterSize(2 * state_.padOuterRadius);
  SetPadInnerSize(2 * state_.padInnerRadius);
  SetPadShape(state_.padShape);
  SelectTool(state_, doc_, Tool::kPad);
  EraseFeedback();
  SelectToolButton(Tool::kPad);
}

void TForm1::SB_RingClick() {
  LeaveTool();
  SelectTool(state_, doc_, Tool::kRing);
  SelectToolButton(Tool::kRing);
}

void TForm1::SB_ZoomClick() {
  LeaveTool();
  SelectTool(state_, doc_, Tool::kZoom);
  EraseFeedback();
  SelectToolButton(Tool::kZoom);
}

void TForm1::SB_POLYGONClick() {
  LeaveTool();
  EraseFeedback();
  SelectTool(state_, doc_, Tool::kArea);
  SelectToolButton(Tool::kArea);
}

void TForm1::SetTrackWidth(int width) {
  state_.trackWidth = static_cast<std::int16_t>(width);
  // Showing the value runs the edit's change handler when the text changes, which reads the
  // shown value back: a width of 33 becomes 0.3 mm, that is 30.
  SE_Breite->SetValue(width / 100.0f);
}

void TForm1::SetPadOuterSize(int diameter) {
  state_.padOuterRadius = RadiusFromDiameter(diameter);
  SE_Aussen->SetValue(diameter / 100.0f);
}

void TForm1::SetPadInnerSize(int diameter) {
  state_.padInnerRadius = RadiusFromDiameter(diameter);
  SE_Innen->SetValue(diameter / 100.0f);
}

void TForm1::SetPadShape(int shape) {
  SB_Circle->setIcon(shape >= 1 && shape <= 9 ? PadShapeGlyph(shape)
                                              : ToolGlyph(static_cast<int>(Tool::kPad)));
  if (shape == 0) SB_Circle->setIcon(QIcon());
  state_.padShape = static_cast<std::uint8_t>(shape);
}

void TForm1::TakeOverSelection() {
  const TakeOverPlan plan = PlanTakeOver(state_, doc_.elements);
  if (plan.trackWidth) SetTrackWidth(*plan.trackWidth);
  if (plan.outerDiameter) {
    SE_Aussen->SetMinValue(0.0f);
    SE_Aussen->SetMaxValue(99.9f);
    SetPadOuterSize(*plan.outerDiameter);
  }
  if (plan.innerDiameter) {
    SE_Aussen->SetMinValue(0.0f);
    SE_Aussen->SetMaxValue(99.9f);
    SetPadInnerSize(*plan.innerDiameter);
  }
  if (plan.blankShapeGlyph)
    SB_Circle->setIcon(QIcon());
  else
    SetPadShape(plan.padShape);
}

void TForm1::SB_CircleMouseDown(QPoint globalPos) {
  LA_Form->move(globalPos);
  EraseFeedback();
  LA_Form->exec();
  PaintBox1->update();
  // Closed without a click before any button was ever clicked: the shape stays as it was.
  const int choice = LA_Form->Choice() == 0 ? state_.padShape : LA_Form->Choice();
  SetPadShape(choice);
  ApplyToSelection(doc_, state_, ApplyWhat::kShape);
}

void TForm1::SyncLayerWindow() {
  P_Layer->Show(layers_);
}

void TForm1::LayerPopupfenster1Click() {
  EraseFeedback();
  P_Layer->show();
  P_Layer->raise();
}

void TForm1::ActiveLayerClick(int tag) {
  SetActiveLayer(doc_, layers_, tag);
  SyncLayerWindow();
  EraseFeedbackAndRepaint();
}

void TForm1::ViewLayerClick(int tag) {
  ToggleLayerShown(doc_, layers_, tag);
  SyncLayerWindow();
  EraseFeedbackAndRepaint();
}

void TForm1::ViewPopupLayerMessage(int tag, bool checked) {
  SetLayerShown(doc_, layers_, tag, checked);
  SyncLayerWindow();
  EraseFeedbackAndRepaint();
}

void TForm1::Rckgngig1Click() {
  // A track or area being drawn is left as it is: after the exchange the last element of the list
  // may be another one, which must not get the next vertices.
  mouse_->interaction().EndFigure();
  EraseFeedback();
  doc_.Undo();
  PaintBox1->InvalidateAll();
}

void TForm1::SB_DelClick() {
  mouse_->interaction().DropDrag();
  EraseFeedback();
  doc_.DeleteSelected();
  PaintBox1->update();
}

void TForm1::SB_GruppierenClick() {
  doc_.GroupSelection();
  PaintBox1->InvalidateAll();
}

void TForm1::SB_GruppeAufloesenClick() {
  doc_.UngroupSelection();
  PaintBox1->InvalidateAll();
}

namespace {

// "Инстр": closing it docks the tool panel instead.
class FloatingToolWindow : public QDialog {
 public:
  FloatingToolWindow(QWidget* owner, const QString& title, std::function<void()> dock)
      : QDialog(owner, Qt::Tool | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
        dock_(std::move(dock)) {
    setWindowTitle(title);
  }

 protected:
  void closeEvent(QCloseEvent* e) override {
    e->ignore();
    dock_();
  }
  // Escape would close it without asking.
  void reject() override { dock_(); }

 private:
  std::function<void()> dock_;
};

}  // namespace

void TForm1::SB_ToolWindowClick() {
  toolPanelFloats_ = !toolPanelFloats_;
  if (toolPanelFloats_) {
    toolWindow_ = new FloatingToolWindow(
        this, tr("Инстр"), [this] { QTimer::singleShot(0, this, &TForm1::SB_ToolWindowClick); });
    toolPanelLayout_->removeWidget(ToolPanel);
    ToolPanel->setParent(toolWindow_);
    ToolPanel->setFrameStyle(QFrame::NoFrame);
    ToolPanel->move(0, 0);
    toolWindow_->setGeometry(geometry().left() + 50, geometry().top() + 112, 96, 384);
    ToolPanel->show();
    toolWindow_->show();
  } else {
    ToolPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    ToolPanel->setParent(centralWidget());
    toolPanelLayout_->insertWidget(0, ToolPanel);
    ToolPanel->show();
    toolWindow_->deleteLater();
    toolWindow_ = nullptr;
  }
}

void TForm1::FormKeyDown(QKeyEvent* e) {
  // The enabling first, so that the next short-cut finds the right state.
  BearbeitenClick();
  if (e->key() == Qt::Key_Delete) {
    const bool band = mouse_->interaction().feedback().trackRubberBand;
    SB_DelClick();
    mouse_->interaction().DeleteLastVertex(band);
  }
  if (e->key() == Qt::Key_Escape) EscapeKey();
}

}  // namespace kuprova::ui
