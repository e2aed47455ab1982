/*
 * Turns mouse presses, moves and releases on the drawing area into edits of the document and into
 * feedback figures drawn on an overlay. Each figure is flipped by its Toggle method. The callers
 * erase a figure by toggling it only while its flag in feedback_ is set, then draw it again after
 * pointer_ or anchor_ changed. A track or area under construction is always the last element of
 * the list; Figure finds it only while state_.gesture is set and the tool matches its kind. A
 * macro dragged in from the macro window reuses the move outline, with macroDrag_ selecting the
 * macro buffer as its source.
 */
#include "core/editor/interaction.h"

#include <algorithm>
#include <cstdlib>

#include "core/document/element_ops.h"
#include "core/document/macro_file.h"
#include "core/document/messages.h"
#include "core/view/bounds.h"

namespace kuprova {

namespace {

std::int16_t I16(int v) {
  return static_cast<std::int16_t>(v);
}

// These two tools build one figure vertex by vertex over several presses.
bool Drawing(Tool t) {
  return t == Tool::kTrack || t == Tool::kArea;
}

// Degenerate areas enclose nothing: fewer than 4 vertices with the closing one, or all on one
// vertical or horizontal line.
bool DegenerateArea(const Element& a) {
  // A closed triangle has 4 vertices, the closing one repeating the first. A list like (5,0),
  // (5,3), (5,9), (5,0) shares one x and is degenerate too.
  if (a.vertices.size() < 4) return true;
  const Vertex first = a.vertices.front();
  const bool sameX = std::all_of(a.vertices.begin(), a.vertices.end(),
                                 [&](const Vertex& v) { return v.x == first.x; });
  const bool sameY = std::all_of(a.vertices.begin(), a.vertices.end(),
                                 [&](const Vertex& v) { return v.y == first.y; });
  return sameX || sameY;
}

}  // namespace

// Returns an optional, so MouseMove can leave the hint as it was on nullopt. The texts go through
// KUPROVA_TR with the "core" context.
std::optional<std::string> DrawingAreaHint(Tool tool, bool gesture) {
  switch (tool) {
    case Tool::kPointer:
      return gesture ? KUPROVA_TR("core", "|Указка: Выделение участка платы")
                     : KUPROVA_TR(
                           "core",
                           "|Выделение,Перемещение,Копирование,Вырезка,Вставка,Удаление объектов");
    case Tool::kTrack:
      return gesture
                 ? KUPROVA_TR(
                       "core",
                       "|Переместить мышь до конца линии нажать левую, а затем правую кнопки мыши")
                 : KUPROVA_TR("core", "|Установить * на начало линии, нажать левую кнопку");
    case Tool::kPad:
    case Tool::kRing:
      return KUPROVA_TR("core", "|Фиксация в нужном месте - левой кнопкой");
    case Tool::kZoom:
      return gesture
                 ? KUPROVA_TR("core", "|Лупа: Выделение участка для увелич.")
                 : KUPROVA_TR("core",
                              "|Правая  = Лупа - , Левая = Лупа + .Удержание = Выделен.Области");
    case Tool::kText:
      return KUPROVA_TR("core", "|Text: Plazieren mit linker Maustaste");
    case Tool::kArea:
      return gesture
                 ? KUPROVA_TR("core", "|Для вычерчивания использовать левую и правую кнопки мыши")
                 : KUPROVA_TR("core", "|Уст. и нажать лев. кнопку");
    case Tool::kStrokeText:
      break;
  }
  return std::nullopt;
}

Vertex Interaction::Unsnapped(PixelPoint p) const {
  return PixelToLogical(p, host_.Zoom());
}

// Holding Ctrl turns grid snapping off.
Vertex Interaction::Snapped(PixelPoint p, KeyState keys) const {
  return PixelToLogical(p, host_.Zoom(), !keys.ctrl, state_.gridStep);
}

// The board covers x in [0, width] and y in [-height, 0]. The max and min keep the clamp bounds
// ordered even for a negative size. With width 1000, x = -5 gives 0 and x = 1200 gives 1000.
Vertex Interaction::ClampToBoard(Vertex v) const {
  const int x = std::clamp<int>(v.x, 0, std::max(0, doc_.boardWidth));
  const int y = std::clamp<int>(v.y, std::min(0, -doc_.boardHeight), 0);
  return {I16(x), I16(y)};
}

void Interaction::Invalidate(const Element& e) {
  if (doc_.invalidator) doc_.invalidator->InvalidateElement(e);
}

// Only the last element counts, and only when its kind matches the tool. A track left behind after
// switching to the area tool is therefore not continued.
Element* Interaction::Figure() {
  if (!state_.gesture || doc_.elements.empty()) return nullptr;
  Element& last = doc_.elements.back();
  if (state_.tool == Tool::kTrack && last.kind == kTrack) return &last;
  if (state_.tool == Tool::kArea && last.kind == kArea) return &last;
  return nullptr;
}

// ---- feedback figures -------------------------------------------------------------------------

template <typename F>
void Interaction::DrawFigure(FigureSlot slot, const bool& shown, F draw) {
  // The measuring canvas is refreshed before every figure, and the host is told after each one.
  overlay_.SetMeasuringCanvas(host_.MeasuringCanvas());
  overlay_.BeginFigure();
  draw(static_cast<Canvas&>(overlay_));
  overlay_.EndFigure(static_cast<int>(slot), shown);
  host_.FeedbackChanged();
}

void Interaction::ToggleRubberBand() {
  // Shift is read from the host only when the band is about to be drawn. corner_ takes each call's
  // result, so after a draw it holds the bend that AppendCornerAndClick adds.
  const bool shift = feedback_.trackRubberBand ? false : host_.ShiftDownNow();
  DrawFigure(kBandSlot, feedback_.trackRubberBand, [&](Canvas& c) {
    corner_ = DrawTrackRubberBand(c, feedback_, layers_.activeLayer, state_.trackWidth, anchor_,
                                  pointer_, straight_, shift);
  });
}

void Interaction::ToggleCursorDot() {
  DrawFigure(kDotSlot, feedback_.cursorDot, [&](Canvas& c) {
    DrawCursorDot(c, feedback_, layers_.activeLayer, state_.trackWidth, pointer_);
  });
}

void Interaction::TogglePadOutline() {
  DrawFigure(kPadSlot, feedback_.padOutline, [&](Canvas& c) {
    DrawPadOutline(c, feedback_, layers_.activeLayer, pointer_, state_.padOuterRadius,
                   state_.padInnerRadius, state_.padShape, state_.tool == Tool::kRing);
  });
}

void Interaction::ToggleTextFrame() {
  DrawFigure(kTextSlot, feedback_.textFrame, [&](Canvas& c) {
    DrawTextFrame(c, feedback_, layers_.activeLayer, pointer_, host_.TextFrameExtent(),
                  doc_.boardWidth, doc_.boardHeight);
  });
}

void Interaction::ToggleStrokeTextFrame() {
  DrawFigure(kStrokeTextSlot, feedback_.strokeTextFrame, [&](Canvas& c) {
    DrawStrokeTextFrame(c, feedback_, layers_.activeLayer, pointer_, host_.StrokeTextFrameExtent(),
                        doc_.boardWidth);
  });
}

void Interaction::ToggleMoveOutline() {
  DrawFigure(kMoveSlot, feedback_.moveOutline, [&](Canvas& c) {
    // During a macro drag the outline is drawn from the macro buffer instead of the document's
    // elements.
    DrawMoveOutline(c, feedback_, macroDrag_ ? doc_.macroBuffer : doc_.elements, macroDrag_,
                    anchor_, pointer_, selectionBounds_, doc_.boardWidth, doc_.boardHeight);
  });
}

void Interaction::ToggleRubberRect() {
  DrawFigure(kRectSlot, feedback_.rubberRect,
             [&](Canvas& c) { DrawRubberRect(c, feedback_, anchor_, pointer_); });
}

void Interaction::EraseFeedback() {
  if (feedback_.trackRubberBand) ToggleRubberBand();
  ErasePointerFigures();
}

// Every figure but the track's rubber band, in the order they are erased.
void Interaction::ErasePointerFigures() {
  if (feedback_.moveOutline) ToggleMoveOutline();
  if (feedback_.rubberRect) ToggleRubberRect();
  if (feedback_.textFrame) ToggleTextFrame();
  if (feedback_.strokeTextFrame) ToggleStrokeTextFrame();
  if (feedback_.padOutline) TogglePadOutline();
  if (feedback_.cursorDot) ToggleCursorDot();
}

void Interaction::EraseFeedbackAndRepaint() {
  EraseFeedback();
  host_.RepaintNow();
}

// When the pointer has left the drawing area, the figures that follow it and the ruler markers go.
// A track's rubber band stays.
void Interaction::Idle(bool pointerOverDrawingArea) {
  if (pointerOverDrawingArea) return;
  ErasePointerFigures();
  host_.HideRulerMarkers();
}

void Interaction::DropDrag() {
  // Track and area gestures span several presses, so a dropped drag must not end them.
  if (Drawing(state_.tool)) return;
  if (feedback_.moveOutline) ToggleMoveOutline();
  if (feedback_.rubberRect) ToggleRubberRect();
  if (state_.tool == Tool::kPointer || state_.tool == Tool::kZoom) state_.gesture = false;
  moveFlag_ = false;
  nodeDrag_ = false;
}

void Interaction::EndFigure() {
  DropDrag();
  // Ends a track or area under construction; this is a no-op for other tools or when no gesture is
  // running.
  if (!Drawing(state_.tool) || !state_.gesture) return;
  if (feedback_.trackRubberBand) ToggleRubberBand();
  if (Element* figure = Figure(); figure && figure->kind == kArea) {
    figure->filled = 1;  // an area left unfinished is filled like every other
    Invalidate(*figure);
  }
  state_.gesture = false;
  host_.ConfineCursor(false);
}

// ---- macro drag and drop from the macro window ------------------------------------------------

bool Interaction::MacroDragOver(PixelPoint p) {
  // Returns false, drawing nothing, when there is no macro to drop.
  if (doc_.macroBuffer.empty()) return false;
  // An empty selection box: only the board's edges limit where the reference point may go.
  selectionBounds_ = Rect{};
  // Only when the drag first enters: all figures are cleared and the anchor goes to the snapped
  // point under pixel (0,0). Later calls keep the anchor and only move the outline.
  if (!feedback_.moveOutline || !macroDrag_) {
    EraseFeedback();
    anchor_ = PixelToLogical({0, 0}, host_.Zoom(), true, state_.gridStep);
  }
  if (feedback_.moveOutline) ToggleMoveOutline();
  macroDrag_ = true;
  pointer_ = PixelToLogical(p, host_.Zoom(), true, state_.gridStep);
  ToggleMoveOutline();
  return true;
}

void Interaction::MacroDragLeave() {
  if (macroDrag_ && feedback_.moveOutline) ToggleMoveOutline();
  macroDrag_ = false;
}

std::size_t Interaction::MacroDrop() {
  // Returns 0 when no macro drag is running, or else the count DropMacro reports.
  if (!macroDrag_) return 0;
  if (feedback_.moveOutline) ToggleMoveOutline();
  macroDrag_ = false;
  // The dropped elements go to the end of the list, where a track being drawn must not find
  // them.
  EndFigure();
  state_.gesture = false;
  const std::size_t n = DropMacro(doc_, layers_.activeLayer, feedback_.dropOffset);
  host_.RepaintNow();
  return n;
}

// ---- press ------------------------------------------------------------------------------------

void Interaction::MouseDown(MouseButton button, KeyState keys, PixelPoint p) {
  // A macro drag that ended somewhere else leaves nothing behind for the next gesture.
  if (macroDrag_) MacroDragLeave();
  // One press is swallowed and the flag reset, before any tool handles it.
  if (skipPress_) {
    skipPress_ = false;
    return;
  }
  try {
    if (button == MouseButton::kLeft) LeftPress(keys, p);
    if (button == MouseButton::kRight) RightPress(keys, p);
  } catch (...) {
    // A press that fails half-way (a full list) must not keep the pointer confined: the error
    // box that follows could not be clicked.
    if (Drawing(state_.tool) && state_.gesture) EndFigure();
    host_.ConfineCursor(false);
    throw;
  }
}

// A hit selects the element with its group, then starts either a vertex drag or a move. A miss
// starts a rubber rectangle from the unsnapped point.
void Interaction::PointerPress(KeyState keys, PixelPoint p) {
  const Vertex at = Unsnapped(p);
  const int picked = PickElement(doc_.elements, layers_, at);
  if (picked >= 0) {
    const auto i = static_cast<std::size_t>(picked);
    moveFlag_ = true;
    // Without Shift, clicking an already selected element keeps the rest of the selection, so all
    // of it can be moved together.
    if (!doc_.elements[i].selected && !keys.shift) doc_.DeselectAll();
    doc_.SelectWithGroup(i, keys.shift ? !doc_.elements[i].selected : true);
    host_.UpdateNow();
    // The bounds taken here limit both the move outline and the final offset in MoveSelection.
    SelectionBounds(doc_.elements, selectionBounds_);
    const Element& e = doc_.elements[i];
    if (e.selected && !e.IsGrouped()) {
      const int v = HitVertex(at, e);
      if (v >= 0) {
        // Only a vertex drag takes its snapshot at the press; a move takes one in MoveSelection at
        // release.
        doc_.TakeUndoSnapshot();
        moveFlag_ = false;
        nodeDrag_ = true;
        nodeElement_ = picked;
        nodeIndex_ = v;
      } else {
        nodeDrag_ = false;
      }
    }
  } else {
    moveFlag_ = false;
    if (!keys.shift) doc_.DeselectAll();
    anchor_ = at;
    // Setting the gesture here keeps LeftPress's tail from moving the anchor to the snapped point.
    // A hit leaves the gesture off, so the tail does snap the anchor.
    state_.gesture = true;
  }
  host_.TakeOverSelection();
}

// Before the click point, the corner of the rubber band becomes a vertex of its own unless it
// coincides with the click or with the last vertex.
void Interaction::AppendCornerAndClick(Element& figure) {
  // When the band runs straight, corner_ equals click_ and only the click is appended.
  if (!(corner_ == click_) && !(figure.vertices.back() == corner_)) AppendVertex(figure, corner_);
  AppendVertex(figure, click_);
  doc_.MarkChanged();
}

void Interaction::PlaceRound(bool ring, Vertex at) {
  if (feedback_.padOutline) TogglePadOutline();
  doc_.TakeUndoSnapshot();
  const Element e = ring ? NewRing(at, state_.padOuterRadius, state_.padInnerRadius,
                                   layers_.activeLayer, state_.padShape)
                         : NewPad(at, state_.padOuterRadius, state_.padInnerRadius,
                                  layers_.activeLayer, state_.padShape);
  // A full list throws from AppendChecked before the flags below change; MouseDown then releases
  // the cursor.
  AppendChecked(doc_.elements, e);
  doc_.MarkChanged();
  host_.DrawElementNow(doc_.elements.back());
  // Clearing the gesture lets LeftPress's tail set anchor_ and pointer_ to the click.
  state_.gesture = false;
  Invalidate(doc_.elements.back());
  host_.UpdateNow();
}

void Interaction::LeftPress(KeyState keys, PixelPoint p) {
  switch (state_.tool) {
    case Tool::kPointer:
      PointerPress(keys, p);
      break;
    case Tool::kTrack: {
      host_.ConfineCursor(true);
      if (feedback_.trackRubberBand) ToggleRubberBand();
      if (feedback_.cursorDot) ToggleCursorDot();
      click_ = Snapped(p, keys);
      // An existing track gets the bend and the click, and its next segment starts at the click.
      // Otherwise a new one-vertex track becomes the last element.
      if (Element* figure = Figure(); figure && !figure->vertices.empty()) {
        AppendCornerAndClick(*figure);
        host_.DrawElementNow(*figure);
        anchor_ = click_;
      } else {
        doc_.TakeUndoSnapshot();
        Element track = NewTrack(state_.trackWidth, layers_.activeLayer);
        AppendVertex(track, click_);
        AppendChecked(doc_.elements, std::move(track));
        doc_.MarkChanged();
        // A figure left behind by a command is not continued: this press starts a new one.
        state_.gesture = false;
      }
      break;
    }
    case Tool::kArea: {
      host_.ConfineCursor(true);
      if (feedback_.trackRubberBand) ToggleRubberBand();
      if (feedback_.cursorDot) ToggleCursorDot();
      Element* figure = Figure();
      // Without an area under construction, the tail of LeftPress starts a new one at the click.
      if (!figure || figure->vertices.empty()) {
        state_.gesture = false;
        break;
      }
      click_ = Snapped(p, keys);
      AppendCornerAndClick(*figure);
      // Drawn as an open outline until it is finished.
      host_.DrawElementNow(*figure);
      anchor_ = click_;
      // Clicking back on the first vertex closes the area. The early return skips the tail, so no
      // new area is started there.
      if (figure->vertices.front() == click_) {
        FinishArea();
        host_.ConfineCursor(false);
        return;
      }
      break;
    }
    case Tool::kPad:
    case Tool::kRing:
      click_ = Snapped(p, keys);
      PlaceRound(state_.tool == Tool::kRing, click_);
      break;
    case Tool::kText:
      if (feedback_.textFrame) ToggleTextFrame();
      // Text goes where the frame was last drawn, pointer_, not at the press point.
      host_.PlaceText(pointer_);
      state_.gesture = false;
      break;
    case Tool::kStrokeText:
      if (feedback_.strokeTextFrame) ToggleStrokeTextFrame();
      host_.UpdateNow();
      host_.PlaceStrokeText(pointer_);
      host_.UpdateNow();
      state_.gesture = false;
      break;
    case Tool::kZoom:
      // The zoom anchor is unsnapped and kept on the board. Setting the gesture leaves the tail
      // idle.
      anchor_ = ClampToBoard(Unsnapped(p));
      state_.gesture = true;
      break;
  }
  // Starts a gesture for each tool whose branch left none running, anchored at the snapped press
  // point.
  if (!state_.gesture) {
    anchor_ = pointer_ = Snapped(p, keys);
    if (state_.tool == Tool::kArea) {
      doc_.TakeUndoSnapshot();
      Element area = NewArea(state_.trackWidth, layers_.activeLayer);
      area.filled = 0;
      AppendVertex(area, anchor_);
      // Appended before the flag is set: when the list is full, no area is under construction.
      AppendChecked(doc_.elements, std::move(area));
      doc_.MarkChanged();
    }
    state_.gesture = true;
  }
}

void Interaction::RightPress(KeyState, PixelPoint p) {
  switch (state_.tool) {
    case Tool::kZoom:
      // A right press halves the zoom position; a plain left release doubles it in ZoomRelease.
      host_.SetZoomPosition(host_.ZoomPosition() / 2);
      break;
    case Tool::kArea:
      if (Element* figure = Figure(); figure && !figure->vertices.empty()) {
        // Closes the area by repeating its first vertex.
        AppendVertex(*figure, figure->vertices.front());
        doc_.MarkChanged();
        FinishArea();
      } else {
        host_.SwitchToPointerTool();
        EraseFeedback();
      }
      host_.ConfineCursor(false);
      break;
    case Tool::kTrack:
      if (Element* figure = Figure()) {
        // A track of a single vertex is removed. A longer track stays as drawn and ends when the
        // gesture is cleared below.
        if (figure->vertices.size() < 2) {
          Invalidate(*figure);
          doc_.elements.pop_back();
          doc_.MarkChanged();
          host_.UpdateNow();
        }
      } else {
        host_.SwitchToPointerTool();
        EraseFeedback();
      }
      host_.ConfineCursor(false);
      break;
    case Tool::kPointer: {
      nodeDrag_ = false;
      const Vertex at = Unsnapped(p);
      nodeIndex_ = -1;
      // The loop does not stop at a hit, so the last selected element in list order with a vertex
      // under the pointer wins.
      for (std::size_t i = 0; i < doc_.elements.size(); ++i) {
        if (!doc_.elements[i].selected) continue;
        const int v = HitVertex(at, doc_.elements[i]);
        if (v >= 0) {
          nodeElement_ = static_cast<int>(i);
          nodeIndex_ = v;
        }
      }
      if (nodeIndex_ >= 0) {
        const auto& e = doc_.elements[static_cast<std::size_t>(nodeElement_)];
        // The flag matches RemoveVertex, which keeps elements of two or fewer vertices.
        host_.PopupVertexMenu(p, e.vertices.size() > 2);
      } else {
        host_.PopupDrawingMenu(p);
      }
      break;
    }
    case Tool::kPad:
    case Tool::kRing:
    case Tool::kText:
    case Tool::kStrokeText:
      EraseFeedback();
      host_.SwitchToPointerTool();
      break;
  }
  if (feedback_.trackRubberBand) ToggleRubberBand();
  // A drag that a right press interrupts is over: its figures would otherwise stay behind, since
  // the menu takes the release of the left button.
  if (feedback_.moveOutline) ToggleMoveOutline();
  if (feedback_.rubberRect) ToggleRubberRect();
  state_.gesture = false;
}

// ---- move -------------------------------------------------------------------------------------

void Interaction::DragNode(KeyState keys, Vertex position) {
  if (nodeElement_ < 0 || static_cast<std::size_t>(nodeElement_) >= doc_.elements.size()) return;
  Element& e = doc_.elements[static_cast<std::size_t>(nodeElement_)];
  // Only a selected element's vertex is dragged; when the list changed under the drag (the
  // Delete key removed the element), another element now has that index and is left alone.
  if (!e.selected || nodeIndex_ < 0 || static_cast<std::size_t>(nodeIndex_) >= e.vertices.size()) {
    nodeDrag_ = false;
    return;
  }
  // The offset runs from anchor_, which starts at the snapped press point and then follows the
  // dragged vertex. A zero offset returns without redrawing.
  Vertex offset{I16(position.x - anchor_.x), I16(position.y - anchor_.y)};
  if (!keys.ctrl) offset = SnapToGrid(offset, state_.gridStep);
  if (offset.x == 0 && offset.y == 0) return;
  Invalidate(e);
  Vertex& v = e.vertices[static_cast<std::size_t>(nodeIndex_)];
  // A vertex on the grid stays on it; one off the grid keeps its distance to the grid.
  const bool onGrid = SnapToGrid(v, state_.gridStep) == v;
  v = {I16(v.x + offset.x), I16(v.y + offset.y)};
  if (!keys.ctrl && onGrid) v = SnapToGrid(v, state_.gridStep);
  // Later offsets are measured from the vertex's new place, so each move applies only the change
  // since the last.
  anchor_ = v;
  Invalidate(e);
  doc_.MarkChanged();
}

// A figure that follows the snapped pointer is drawn again only when the pointer reached another
// point.
void Interaction::FollowPointer(bool shown, void (Interaction::*toggle)(), Vertex to) {
  // A pointer that stays on the same snapped point causes no redraw and no flicker.
  if (to == pointer_) return;
  if (shown) (this->*toggle)();
  pointer_ = to;
  (this->*toggle)();
}

void Interaction::MouseMove(KeyState keys, PixelPoint p) {
  if (keys.leftButton) {
    ScrollState s = host_.Scroll();
    const SurfaceSize surface = SurfaceSizeFor(host_.Zoom(), doc_.boardWidth, doc_.boardHeight);
    // Each autoscroll step erases the feedback first, so figures drawn at the old scroll position
    // are not left behind.
    const AutoScrollPlan plan = AutoScroll(p.x, p.y, s, Round(host_.Zoom() * 200), surface);
    for (int i = 0; i < plan.count; ++i) {
      EraseFeedback();
      host_.ScrollTo(s.hpos, s.vpos, plan.steps[i].horizontal);
    }
  }
  const Vertex snapped = Snapped(p, keys);
  switch (state_.tool) {
    case Tool::kPointer:
      // A pointer gesture is a vertex drag, a move of the selection, or an unsnapped rubber
      // rectangle.
      if (!state_.gesture) break;
      if (nodeDrag_) {
        DragNode(keys, Unsnapped(p));
      } else if (moveFlag_) {
        FollowPointer(feedback_.moveOutline, &Interaction::ToggleMoveOutline, snapped);
      } else {
        if (feedback_.rubberRect) ToggleRubberRect();
        pointer_ = Unsnapped(p);
        ToggleRubberRect();
      }
      break;
    case Tool::kTrack:
    case Tool::kArea:
      // With a figure under way the rubber band follows the pointer. Otherwise a dot marks where
      // the first vertex would go.
      if (Figure()) {
        FollowPointer(feedback_.trackRubberBand, &Interaction::ToggleRubberBand, snapped);
      } else {
        if (feedback_.cursorDot) ToggleCursorDot();
        pointer_ = snapped;
        ToggleCursorDot();
      }
      break;
    case Tool::kPad:
    case Tool::kRing:
      FollowPointer(feedback_.padOutline, &Interaction::TogglePadOutline, snapped);
      break;
    case Tool::kText:
      FollowPointer(feedback_.textFrame, &Interaction::ToggleTextFrame, snapped);
      break;
    case Tool::kStrokeText:
      FollowPointer(feedback_.strokeTextFrame, &Interaction::ToggleStrokeTextFrame, snapped);
      break;
    case Tool::kZoom:
      if (!state_.gesture) break;
      if (feedback_.rubberRect) ToggleRubberRect();
      pointer_ = ClampToBoard(Unsnapped(p));
      ToggleRubberRect();
      break;
  }
  host_.PlaceRulerMarkers(snapped);
  // nullopt, for the stroke-text tool, leaves the current hint in place.
  if (auto hint = DrawingAreaHint(state_.tool, state_.gesture)) host_.SetDrawingAreaHint(*hint);
}

// ---- release ----------------------------------------------------------------------------------

void Interaction::MoveSelection() {
  doc_.TakeUndoSnapshot();
  Vertex lastGood = feedback_.lastGood;
  // The offset runs from anchor_ to pointer_, limited using the selection bounds taken at the
  // press and the board size.
  const Vertex d = ClampMoveOffset(anchor_, pointer_, selectionBounds_, doc_.boardWidth,
                                   doc_.boardHeight, lastGood);
  for (Element& e : doc_.elements) {
    if (!e.selected) continue;
    Invalidate(e);
    OffsetElement(e, d.x, d.y);
    Invalidate(e);
    // The snapshot is always taken, but a zero offset leaves the document unchanged.
    if (d.x != 0 || d.y != 0) doc_.MarkChanged();
  }
}

void Interaction::ZoomRelease(PixelPoint p) {
  bool rectangle = false;
  if (feedback_.rubberRect) {
    ToggleRubberRect();
    const int dx = std::abs(anchor_.x - pointer_.x), dy = std::abs(anchor_.y - pointer_.y);
    const double z = host_.Zoom();
    // A rectangle zoom needs both sides over 4 pixels at the current zoom: at zoom 0.5, dx = 20
    // gives 10 and qualifies.
    if (z * dx > 4 && z * dy > 4) {
      rectangle = true;
      const ScrollState s = host_.Scroll();
      const int zx = std::abs(Round(static_cast<double>(s.clientWidth) / dx * 100));
      // With a client width of 800 and dx = 400, zx = 200. The smaller of zx and zy is used, so
      // the whole rectangle fits.
      const int zy = std::abs(Round(static_cast<double>(s.clientHeight) / dy * 100));
      host_.SetZoomPosition(zx < zy ? zx : zy);
      // Board y values are at most 0, so abs gives the positive view coordinate that -at.y gives
      // below.
      host_.CentreView(std::min(std::abs(anchor_.x + pointer_.x) / 2, 30000),
                       std::min(std::abs(anchor_.y + pointer_.y) / 2, 30000));
    }
  }
  if (!rectangle) {
    const Vertex at = ClampToBoard(Unsnapped(p));
    host_.SetZoomPosition(host_.ZoomPosition() * 2);
    host_.CentreView(at.x, -at.y);
  }
}

void Interaction::MouseUp(MouseButton button, KeyState, PixelPoint p) {
  // Right releases are ignored; right presses do their work in RightPress.
  if (button != MouseButton::kLeft) return;
  if (state_.tool == Tool::kPointer) {
    if (feedback_.rubberRect) {
      ToggleRubberRect();
      SelectInRect(doc_.elements, layers_, anchor_, pointer_, doc_.invalidator);
      host_.TakeOverSelection();
      host_.UpdateNow();
    }
    if (feedback_.moveOutline) {
      ToggleMoveOutline();
      MoveSelection();
    }
    state_.gesture = false;
  } else if (state_.tool == Tool::kZoom) {
    ZoomRelease(p);
    state_.gesture = false;
  }
  moveFlag_ = false;
  nodeDrag_ = false;
}

// ---- figures ----------------------------------------------------------------------------------

void Interaction::FinishArea() {
  if (feedback_.trackRubberBand) ToggleRubberBand();
  if (feedback_.cursorDot) ToggleCursorDot();
  // The area is filled and drawn before the check. A degenerate area is then removed and the whole
  // view repainted to clear it.
  if (Element* area = Figure()) {
    area->filled = 1;
    doc_.MarkChanged();
    host_.DrawElementNow(*area);
    if (DegenerateArea(*area)) {
      doc_.elements.pop_back();
      EraseFeedbackAndRepaint();
    }
  }
  state_.gesture = false;
}

void Interaction::DeleteLastVertex(bool bandWasShown) {
  if (!Drawing(state_.tool)) return;
  Element* figure = Figure();
  if (!figure) return;
  // A single vertex is never removed, so the figure keeps its starting point.
  if (figure->vertices.size() <= 1) {
    // Nothing to remove, but the rubber band that the Delete key erased comes back.
    if (bandWasShown && !feedback_.trackRubberBand) ToggleRubberBand();
    return;
  }
  if (feedback_.trackRubberBand) ToggleRubberBand();
  Invalidate(*figure);
  figure->vertices.pop_back();
  doc_.MarkChanged();
  // The band restarts from the new last vertex and is drawn again below.
  anchor_ = figure->vertices.back();
  Invalidate(*figure);
  host_.UpdateNow();
  ToggleRubberBand();
}

}  // namespace kuprova
