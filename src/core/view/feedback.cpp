/*
 * Draws the temporary figures that follow the pointer while tracks, pads and texts are placed, a
 * selection is moved or a selection rectangle is dragged. Each Draw function sets the not-xor mix,
 * draws, restores the copy mix and toggles its flag in FeedbackState. The caller therefore erases
 * a figure by repeating the call with the same arguments before drawing it at a new position. The
 * clamp helpers compute in long and fall back to FeedbackState::lastGood when a result would leave
 * the 16-bit range. That one field serves both the text frames and the move outline.
 */
#include "core/view/feedback.h"

#include <cstdlib>
#include <optional>

#include "core/document/element_ops.h"
#include "core/view/renderer.h"

namespace kuprova {

namespace {

bool Fits16(long v) {
  return v >= -32768 && v <= 32767;
}

Vertex V(long x, long y) {
  return {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
}

}  // namespace

Colour FeedbackColour(int activeLayer) {
  // Layers 2 and 4 are red; every other value gives black.
  return activeLayer == 2 || activeLayer == 4 ? kRed : kBlack;
}

Vertex RubberBandCorner(Vertex anchor, Vertex pointer, bool straight) {
  if (straight) return pointer;
  const int dx = pointer.x - anchor.x, dy = pointer.y - anchor.y;
  // d is the shorter leg; stepping back d on both axes from the pointer leaves a straight first
  // leg. With anchor (0,0) and pointer (100,30), d is 30 and the corner is (70,0).
  const int d = std::min(std::abs(dx), std::abs(dy));
  return V(dx < 0 ? pointer.x + d : pointer.x - d, dy < 0 ? pointer.y + d : pointer.y - d);
}

Vertex DrawTrackRubberBand(Canvas& c, FeedbackState& s, int activeLayer, int trackWidth,
                           Vertex anchor, Vertex pointer, bool& straight, bool shiftDown) {
  c.SetPenWidth(trackWidth);
  c.SetPenMix(PenMix::kNotXor);
  c.SetPenColour(FeedbackColour(activeLayer));
  // Straight follows shift only when the band is not shown, so the erasing call retraces the same
  // corner even if shift changed meanwhile.
  if (!s.trackRubberBand) straight = shiftDown;
  const Vertex corner = RubberBandCorner(anchor, pointer, straight);
  c.MoveTo(anchor.x, anchor.y);
  c.LineTo(corner.x, corner.y);
  c.LineTo(pointer.x, pointer.y);
  c.SetPenMix(PenMix::kCopy);
  s.trackRubberBand = !s.trackRubberBand;
  return corner;
}

void DrawCursorDot(Canvas& c, FeedbackState& s, int activeLayer, int trackWidth, Vertex pointer) {
  c.SetPenWidth(std::max(trackWidth, 20));
  c.SetPenMix(PenMix::kNotXor);
  c.SetPenColour(FeedbackColour(activeLayer));
  c.MoveTo(pointer.x, pointer.y);
  // A zero-length piece shows as a round dot as wide as the pen.
  c.LineTo(pointer.x, pointer.y);
  c.SetPenMix(PenMix::kCopy);
  s.cursorDot = !s.cursorDot;
}

void DrawPadOutline(Canvas& c, FeedbackState& s, int activeLayer, Vertex pointer, int outerRadius,
                    int innerRadius, int shape, bool ringTool) {
  c.SetPenWidth(0);
  c.SetPenMix(PenMix::kNotXor);
  // The figure is all fill: a brush left clear by a text or a rubber rectangle would hide it.
  c.SetBrushStyle(BrushStyle::kSolid);
  const Colour colour = FeedbackColour(activeLayer);
  DrawPadShape(c, colour, colour, pointer.x, pointer.y, outerRadius, innerRadius,
               ringTool ? 1 : shape);
  c.SetPenMix(PenMix::kCopy);
  s.padOutline = !s.padOutline;
}

namespace {

// The clamps of the frames, computed without wrapping: nullopt when the moved pointer point
// leaves the range of the stored coordinates.
std::optional<Vertex> ClampFrame(Vertex pointer, WidePoint extent, long W, long H, bool atTop) {
  // Works in long so that point plus extent cannot wrap. The frame's right edge is pulled back to
  // W. Its top is pulled to 0 for stroke text, and its bottom to -H otherwise. With W 1000, x 950
  // and extent 100, x becomes 900.
  long x = pointer.x, y = pointer.y;
  const long dx = extent.x, dy = extent.y;
  if (x + dx > W) x = W - dx;
  if (!Fits16(x)) return std::nullopt;
  if (atTop) {
    if (y + dy > 0) y = -dy;
  } else if (y + dy < -H) {
    y = -H - dy;
  }
  if (!Fits16(y)) return std::nullopt;
  return V(x, y);
}

void FrameRectangle(Canvas& c, int activeLayer, Vertex p, WidePoint extent) {
  c.SetPenMix(PenMix::kNotXor);
  c.SetBrushStyle(BrushStyle::kClear);
  const Colour colour = FeedbackColour(activeLayer);
  c.SetPenColour(colour);
  c.SetBrushColour(colour);
  // The frame outline is always 20 units wide, whatever pen the caller left.
  c.SetPenWidth(20);
  c.Rectangle(p.x, p.y, p.x + extent.x, p.y + extent.y);
  c.SetPenMix(PenMix::kCopy);
  c.SetBrushStyle(BrushStyle::kSolid);
}

}  // namespace

Vertex ClampTextFrame(Vertex pointer, WidePoint extent, std::int32_t W, std::int32_t H,
                      Vertex& lastGood) {
  // When the clamp fails, the previous good point is kept. The result is stored back so that the
  // erasing call reproduces the same frame.
  lastGood = ClampFrame(pointer, extent, W, H, false).value_or(lastGood);
  return lastGood;
}

Vertex ClampStrokeTextFrame(Vertex pointer, WidePoint extent, std::int32_t W, Vertex& lastGood) {
  lastGood = ClampFrame(pointer, extent, W, 0, true).value_or(lastGood);
  return lastGood;
}

void DrawTextFrame(Canvas& c, FeedbackState& s, int activeLayer, Vertex& pointer, WidePoint extent,
                   std::int32_t W, std::int32_t H) {
  // Writes the clamped point back, so the caller erases and places the text where the frame was
  // shown.
  pointer = ClampTextFrame(pointer, extent, W, H, s.lastGood);
  FrameRectangle(c, activeLayer, pointer, extent);
  s.textFrame = !s.textFrame;
}

void DrawStrokeTextFrame(Canvas& c, FeedbackState& s, int activeLayer, Vertex& pointer,
                         WidePoint extent, std::int32_t W) {
  pointer = ClampStrokeTextFrame(pointer, extent, W, s.lastGood);
  FrameRectangle(c, activeLayer, pointer, extent);
  s.strokeTextFrame = !s.strokeTextFrame;
}

Vertex ClampMoveOffset(Vertex anchor, Vertex pointer, const Rect& sel, std::int32_t W,
                       std::int32_t H, Vertex& lastGood) {
  auto clamp = [&]() -> std::optional<Vertex> {
    // Checks happen in order. Offsets or shifted left and right edges outside 16 bits fail first.
    // Then x is clamped to keep left >= 0 and right <= W, and then y is clamped to keep bottom <=
    // 0 and top >= -H. With left 100, right 300, W 1000 and dx 800, right + dx is 1100, so dx
    // becomes 700.
    long dx = static_cast<long>(pointer.x) - anchor.x;
    long dy = static_cast<long>(pointer.y) - anchor.y;
    if (!Fits16(dx) || !Fits16(dy)) return std::nullopt;
    if (!Fits16(sel.left + dx) || !Fits16(sel.right + dx)) return std::nullopt;
    // When the selection is wider than the board, the right-edge clamp on the next line runs last
    // and wins.
    if (sel.left + dx < 0) dx = -sel.left;
    if (sel.right + dx > W) dx = W - sel.right;
    if (!Fits16(dx) || !Fits16(sel.top + dy) || !Fits16(sel.bottom + dy)) return std::nullopt;
    if (sel.bottom + dy > 0) dy = -sel.bottom;
    if (sel.top + dy < -H) dy = -H - sel.top;
    if (!Fits16(dy)) return std::nullopt;
    return V(dx, dy);
  };
  lastGood = clamp().value_or(lastGood);
  return lastGood;
}

Vertex DrawMoveOutline(Canvas& c, FeedbackState& s, const ElementList& list, bool macroDrag,
                       Vertex anchor, Vertex pointer, const Rect& selection, std::int32_t W,
                       std::int32_t H) {
  const Vertex off = ClampMoveOffset(anchor, pointer, selection, W, H, s.lastGood);
  const int dx = off.x, dy = off.y;
  c.SetPenMix(PenMix::kNotXor);
  // Pads and filled areas are fills: the brush must be solid whatever the last text left.
  c.SetBrushStyle(BrushStyle::kSolid);
  for (const Element& e : list) {
    // During a macro drag, every element of the list is drawn, selected or not.
    if (!macroDrag && !e.selected) continue;
    // Black for every element: the markers of a track or area leave the pen blue.
    c.SetPenColour(kBlack);
    c.SetBrushColour(kBlack);
    switch (e.kind) {
      case kLine:
        c.SetPenWidth(e.width);
        c.MoveTo(e.x1 + dx, e.y1 + dy);
        c.LineTo(e.x2 + dx, e.y2 + dy);
        break;
      case kPad:
        DrawPadShape(c, kBlack, kBlack, e.x1 + dx, e.y1 + dy, e.x2, e.y2, e.shape);
        break;
      case kText:
        c.SetBrushStyle(BrushStyle::kSolid);
        c.SetPenWidth(20);
        c.Rectangle(e.x1 + dx, e.y1 + dy, e.x2 + dx, e.y2 + dy);
        break;
      case kRing: {
        // Draws a shifted copy, so the list's elements are left untouched.
        Element moved = e;
        OffsetElement(moved, dx, dy);
        DrawRing(c, moved);
        break;
      }
      case kArea:
      case kTrack:
        // Vertex elements take the offset directly instead of a shifted copy.
        DrawVertexElement(c, e, dx, dy);
        break;
      default:
        break;
    }
  }
  // Keeps the offset last shown, so the drop lands where the outline was seen.
  if (macroDrag) s.dropOffset = off;
  c.SetPenMix(PenMix::kCopy);
  s.moveOutline = !s.moveOutline;
  return off;
}

void DrawRubberRect(Canvas& c, FeedbackState& s, Vertex anchor, Vertex pointer) {
  c.SetPenWidth(0);
  c.SetPenStyle(PenStyle::kDot);
  c.SetPenMix(PenMix::kNotXor);
  c.SetPenColour(kRed);
  c.SetBrushStyle(BrushStyle::kClear);
  c.Rectangle(anchor.x, anchor.y, pointer.x, pointer.y);
  c.SetPenMix(PenMix::kCopy);
  // Leaves a solid black pen for the caller, since this figure alone changes the style to dotted.
  c.SetPenStyle(PenStyle::kSolid);
  c.SetPenColour(kBlack);
  s.rubberRect = !s.rubberRect;
}

}  // namespace kuprova
