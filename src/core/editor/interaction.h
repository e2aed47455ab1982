// What the mouse does on the drawing area: selecting, moving, dragging vertices, drawing tracks
// and areas, placing pads and rings, zooming; and the live feedback figures that follow it.
// The drawing area forwards its events here and implements InteractionHost.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/document/document.h"
#include "core/editor/editor_state.h"
#include "core/view/canvas.h"
#include "core/view/feedback.h"
#include "core/view/feedback_overlay.h"
#include "core/view/layer_view.h"
#include "core/view/view_transform.h"

namespace kuprova {

enum class MouseButton : std::uint8_t { kLeft, kRight, kMiddle };

// The keys an event reports as held.
struct KeyState {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool leftButton = false;
};

// What the interaction needs from the window around it.
class InteractionHost {
 public:
  virtual ~InteractionHost() = default;

  virtual double Zoom() const = 0;
  virtual int ZoomPosition() const = 0;
  // Sets the zoom position as the zoom bar does: clamped to 1..100, nothing when unchanged.
  virtual void SetZoomPosition(int position) = 0;
  // Scroll positions and client size of the scrolling container.
  virtual ScrollState Scroll() const = 0;
  // Scrolls so that board point (x, d = -y) lies in the middle of the visible area.
  virtual void CentreView(int x, int d) = 0;
  // Sets the scroll positions (already clamped), repaints the ruler of that direction and paints
  // what scrolling uncovered at once.
  virtual void ScrollTo(int hpos, int vpos, bool horizontal) = 0;

  // The shown feedback figures changed: paint them again over the layout (Interaction::overlay).
  virtual void FeedbackChanged() = 0;
  // Measures texts while feedback figures are recorded; may be null.
  virtual Canvas* MeasuringCanvas() { return nullptr; }
  // Draws one element on the screen at once, without waiting for a repaint.
  virtual void DrawElementNow(const Element& e) = 0;
  // Paints the parts of the drawing area that are waiting to be repainted.
  virtual void UpdateNow() = 0;
  // Repaints the whole drawing area at once.
  virtual void RepaintNow() = 0;

  virtual void ConfineCursor(bool on) = 0;
  virtual void PopupVertexMenu(PixelPoint at, bool removeEnabled) = 0;
  virtual void PopupDrawingMenu(PixelPoint at) = 0;
  // The Shift key as it is now, not as some event reported it.
  virtual bool ShiftDownNow() const = 0;
  virtual void SetDrawingAreaHint(const std::string& hint) = 0;
  virtual void PlaceRulerMarkers(Vertex at) = 0;
  virtual void HideRulerMarkers() = 0;

  // The pointer tool's button pressed and its click handler run.
  virtual void SwitchToPointerTool() = 0;
  // The tool panel takes over the drawing parameters of the selection.
  virtual void TakeOverSelection() = 0;
  // Text tools: extent of the text the frame shows, and placing the text at p.
  virtual WidePoint TextFrameExtent() { return {}; }
  virtual WidePoint StrokeTextFrameExtent() { return {}; }
  virtual void PlaceText(Vertex) {}
  virtual void PlaceStrokeText(Vertex) {}
};

// The status-line text of the drawing area for a tool; none for the stroke-text tool, which
// leaves the hint as it was.
std::optional<std::string> DrawingAreaHint(Tool tool, bool gesture);

class Interaction {
 public:
  Interaction(Document& doc, EditorState& state, LayerView& layers, InteractionHost& host)
      : doc_(doc), state_(state), layers_(layers), host_(host) {}

  void MouseDown(MouseButton button, KeyState keys, PixelPoint p);
  void MouseMove(KeyState keys, PixelPoint p);
  void MouseUp(MouseButton button, KeyState keys, PixelPoint p);
  // A double click was handled elsewhere: the press that follows it does nothing.
  void SkipNextPress() { skipPress_ = true; }

  // Erases every figure that is shown, before anything repaints or covers the drawing area.
  void EraseFeedback();
  void EraseFeedbackAndRepaint();
  // Ends an area under construction; a degenerate one is removed.
  void FinishArea();
  // The Delete key while a track or area is drawn takes back its last vertex. bandWasShown: the
  // rubber band was shown before the key's deleting of the selection erased it.
  void DeleteLastVertex(bool bandWasShown);
  // The application became idle; erases the figures that follow the pointer (not the rubber band
  // of a track) when the pointer is no longer over the drawing area.
  void Idle(bool pointerOverDrawingArea);
  // Leaves a track or area under construction as it is, as a tool change does. Commands that add
  // or remove elements behind the mouse's back (saving drops degenerate figures) call it first.
  void EndFigure();
  // Drops a drag of the pointer or zoom tool (rectangle, move, vertex) without acting on it:
  // commands that change the element list under a held button (the Delete key) call it first.
  void DropDrag();

  // A macro from the macro window's preview is dragged over the drawing area at p: the outline of
  // the macro buffer follows, snapped to the grid whatever the keys, and its offset is kept for
  // the drop. Refused (false) while the macro buffer is empty.
  bool MacroDragOver(PixelPoint p);
  // The drag left the drawing area or was given up: its outline goes.
  void MacroDragLeave();
  // The macro dropped where its outline last stood: a new selected group on the active side, one
  // undoable step. Returns the number of elements added.
  std::size_t MacroDrop();
  bool macroDrag() const { return macroDrag_; }

  // The figure under construction by the track or area tool, or null.
  Element* Figure();

  const FeedbackState& feedback() const { return feedback_; }
  // The feedback figures that are shown, for the drawing area to paint over the layout.
  const FeedbackOverlay& overlay() const { return overlay_; }
  Vertex anchor() const { return anchor_; }
  Vertex pointer() const { return pointer_; }
  Vertex corner() const { return corner_; }
  bool moving() const { return moveFlag_; }
  bool nodeDrag() const { return nodeDrag_; }
  int nodeElement() const { return nodeElement_; }
  int nodeIndex() const { return nodeIndex_; }

 private:
  Vertex Snapped(PixelPoint p, KeyState keys) const;
  Vertex Unsnapped(PixelPoint p) const;
  Vertex ClampToBoard(Vertex v) const;
  void Invalidate(const Element& e);

  void LeftPress(KeyState keys, PixelPoint p);
  void RightPress(KeyState keys, PixelPoint p);
  void PointerPress(KeyState keys, PixelPoint p);
  void AppendCornerAndClick(Element& figure);
  void PlaceRound(bool ring, Vertex at);
  void MoveSelection();
  void ZoomRelease(PixelPoint p);
  void DragNode(KeyState keys, Vertex position);
  void FollowPointer(bool shown, void (Interaction::*toggle)(), Vertex to);
  void ErasePointerFigures();

  // Each Toggle draws its figure once more with the current points: shows it when hidden,
  // erases it when shown.
  void ToggleRubberBand();
  void ToggleCursorDot();
  void TogglePadOutline();
  void ToggleTextFrame();
  void ToggleStrokeTextFrame();
  void ToggleMoveOutline();
  void ToggleRubberRect();
  // Each feedback figure has its place on the overlay.
  enum FigureSlot {
    kBandSlot,
    kDotSlot,
    kPadSlot,
    kTextSlot,
    kStrokeTextSlot,
    kMoveSlot,
    kRectSlot,
  };
  // Records one drawing of a figure (whose shown flag is `shown` after it) on the overlay and
  // tells the host.
  template <typename F>
  void DrawFigure(FigureSlot slot, const bool& shown, F draw);

  Document& doc_;
  EditorState& state_;
  LayerView& layers_;
  InteractionHost& host_;
  FeedbackState feedback_;
  FeedbackOverlay overlay_;

  Vertex anchor_;
  Vertex pointer_;
  Vertex click_;
  Vertex corner_;
  bool moveFlag_ = false;
  bool nodeDrag_ = false;
  int nodeElement_ = 0;
  int nodeIndex_ = -1;
  Rect selectionBounds_;
  bool straight_ = false;
  bool skipPress_ = false;
  // The move outline shows the macro buffer, not the selection.
  bool macroDrag_ = false;
};

}  // namespace kuprova
