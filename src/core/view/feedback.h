// The live figures that follow the pointer while the user works. Each is drawn with an inverting
// pen mix, so a second identical call erases it; each call flips the figure's shown flag.
#pragma once

#include <cstdint>

#include "core/document/element.h"
#include "core/view/canvas.h"
#include "core/view/geometry.h"

namespace kuprova {

struct FeedbackState {
  bool trackRubberBand = false;
  bool cursorDot = false;
  bool padOutline = false;
  bool textFrame = false;
  bool strokeTextFrame = false;
  bool moveOutline = false;
  bool rubberRect = false;
  // Shared by the text frames (pointer point) and the move outline (offset): used when a clamp
  // overflows 16 bits.
  Vertex lastGood;
  // The offset the move outline last showed while a macro was dragged.
  Vertex dropOffset;
};

// Black while a copper layer (1, 3) is active, red for a component print layer.
Colour FeedbackColour(int activeLayer);

// The corner of the rubber band: the pointer itself when straight, else the point from which a
// 45-degree leg reaches the pointer after a horizontal or vertical leg from the anchor.
Vertex RubberBandCorner(Vertex anchor, Vertex pointer, bool straight);

// Anchor -> corner -> pointer. When drawing (not erasing) the straight flag takes shiftDown.
// Returns the corner.
Vertex DrawTrackRubberBand(Canvas& c, FeedbackState& s, int activeLayer, int trackWidth,
                           Vertex anchor, Vertex pointer, bool& straight, bool shiftDown);

// A round dot as wide as the track width (at least 20) at the pointer.
void DrawCursorDot(Canvas& c, FeedbackState& s, int activeLayer, int trackWidth, Vertex pointer);

// The pad figure at the pointer, its hole showing the screen; the ring tool shows shape 1.
void DrawPadOutline(Canvas& c, FeedbackState& s, int activeLayer, Vertex pointer, int outerRadius,
                    int innerRadius, int shape, bool ringTool);

// Moves the pointer so that a text frame of the given extent stays inside the board (right and
// bottom edges); when the moved point leaves the 16-bit range, returns lastGood instead. Stores
// the result in lastGood. The extent may be wider than 16 bits.
Vertex ClampTextFrame(Vertex pointer, WidePoint extent, std::int32_t boardWidth,
                      std::int32_t boardHeight, Vertex& lastGood);
// The same for the stroke-text frame, clamped at the right and the top edge.
Vertex ClampStrokeTextFrame(Vertex pointer, WidePoint extent, std::int32_t boardWidth,
                            Vertex& lastGood);

// The outline (20 units wide) of a text to be placed; pointer is clamped as ClampTextFrame does
// and updated.
void DrawTextFrame(Canvas& c, FeedbackState& s, int activeLayer, Vertex& pointer, WidePoint extent,
                   std::int32_t boardWidth, std::int32_t boardHeight);
void DrawStrokeTextFrame(Canvas& c, FeedbackState& s, int activeLayer, Vertex& pointer,
                         WidePoint extent, std::int32_t boardWidth);

// Offset pointer - anchor, clamped so that the selection bounds (normalised: left = min x, top =
// min y, right = max x, bottom = max y) stay on the board; lastGood on overflow. Stores the result
// in lastGood.
Vertex ClampMoveOffset(Vertex anchor, Vertex pointer, const Rect& selection,
                       std::int32_t boardWidth, std::int32_t boardHeight, Vertex& lastGood);

// The elements being moved, in black at the clamped offset: every element of list when a macro
// is dragged (the offset is then kept as the drop offset), else its selected elements. Returns
// the offset.
Vertex DrawMoveOutline(Canvas& c, FeedbackState& s, const ElementList& list, bool macroDrag,
                       Vertex anchor, Vertex pointer, const Rect& selection,
                       std::int32_t boardWidth, std::int32_t boardHeight);

// Dotted red rectangle from anchor to pointer.
void DrawRubberRect(Canvas& c, FeedbackState& s, Vertex anchor, Vertex pointer);

}  // namespace kuprova
