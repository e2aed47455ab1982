// The drawing area's side of the mouse interaction: what the core's state machine asks of the
// window (zoom, scrolling, repainting, menus, the pointer) answered by TForm1 and its controls.
#pragma once

#include <QObject>
#include <QPoint>
#include <QTimer>

#include "core/editor/interaction.h"

class QMouseEvent;

namespace kuprova::ui {

class TForm1;

class TMouseHost : public InteractionHost {
 public:
  explicit TMouseHost(TForm1& form);

  Interaction& interaction() { return interaction_; }

  // PaintBox1's events, already known not to be a middle-button drag of the view. Only the left
  // and the right button act. An error that ends the action (a full list) is shown in the
  // general error box; the program goes on.
  void Press(QMouseEvent* e);
  void Move(QMouseEvent* e);
  void Release(QMouseEvent* e);

  double Zoom() const override;
  int ZoomPosition() const override;
  void SetZoomPosition(int position) override;
  ScrollState Scroll() const override;
  void CentreView(int x, int d) override;
  void ScrollTo(int hpos, int vpos, bool horizontal) override;
  void FeedbackChanged() override;
  void DrawElementNow(const Element& e) override;
  void UpdateNow() override;
  void RepaintNow() override;
  void ConfineCursor(bool on) override;
  void PopupVertexMenu(PixelPoint at, bool removeEnabled) override;
  void PopupDrawingMenu(PixelPoint at) override;
  bool ShiftDownNow() const override;
  void SetDrawingAreaHint(const std::string& hint) override;
  void PlaceRulerMarkers(Vertex at) override;
  void HideRulerMarkers() override;
  void SwitchToPointerTool() override;
  void TakeOverSelection() override;
  WidePoint TextFrameExtent() override;
  WidePoint StrokeTextFrameExtent() override;
  void PlaceText(Vertex p) override;
  void PlaceStrokeText(Vertex p) override;

  bool cursorConfined() const { return confined_; }
  // Puts the pointer back inside the scroll box when it is confined and has left it.
  void KeepPointerInside();

 private:
  // Watches the program's mouse moves and polls the pointer while it is confined.
  class Fence : public QObject {
   public:
    explicit Fence(TMouseHost& host);
    bool eventFilter(QObject* watched, QEvent* e) override;
    QTimer poll;

   private:
    TMouseHost& host_;
  };

  QPoint Global(PixelPoint at) const;
  template <typename F>
  void Guarded(F action);

  TForm1& form_;
  Interaction interaction_;
  // The drawing-area hint of the last mouse move and its status-line text, so that the moves
  // that follow (the same hint) need no translation.
  std::string hint_;
  QString hintText_;
  bool confined_ = false;
  Fence fence_{*this};
};

}  // namespace kuprova::ui
