// The built-in stroke font: every character a few polylines on a small grid, placed on the board
// as ordinary tracks so that the lettering plots and prints like copper.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/document/document.h"

namespace kuprova {

// A code of a glyph: a grid point (gx to the right, gy downward from the baseline) or one of the
// two marks.
struct GlyphCode {
  int gx = 0;
  int gy = 0;
  friend bool operator==(const GlyphCode&, const GlyphCode&) = default;
};
inline constexpr GlyphCode kPenUp{-10, -10};
inline constexpr GlyphCode kGlyphEnd{-20, -20};

// The glyph string of a character: "XX" pen up, "ZZ" end, else two characters per point.
// Characters without an entry have the glyph "ZZ".
std::string_view Glyph(unsigned char ch);
// The i-th code of the glyph (from 0); past the end it stays at kGlyphEnd.
GlyphCode GlyphPoint(unsigned char ch, int i);
// Grid units the character occupies: 4 with fixed spacing, else 1 for the space and the largest
// gx of the glyph (0 without points).
int GlyphAdvance(unsigned char ch, bool fixed);

enum class StrokeThickness : std::uint8_t { kThin, kNormal, kThick };

// Everything the stroke-text dialog holds. The text is bytes of code page 1251; only ASCII
// characters have glyphs.
struct StrokeTextSettings {
  std::string text;
  double height = 5.0;  // mm, 0.1 .. 50
  bool fixed = false;
  StrokeThickness thickness = StrokeThickness::kNormal;
  int rotation = 0;  // 0, 90, 180 or 270 degrees, clockwise as seen on the board
};

inline constexpr std::size_t kMaxStrokeTextLength = 50;
inline constexpr double kMinStrokeTextHeight = 0.1;
inline constexpr double kMaxStrokeTextHeight = 50.0;

// Logical units per grid step of the placed glyphs (height div 9) and of the frame (div 8: the
// frame is about an eighth larger than the capitals).
int StrokeGridUnit(double heightMm);
int StrokeFrameUnit(double heightMm);
// Width of the strokes for grid unit u.
int StrokeWidth(int u, StrokeThickness t);
// How far the origin moves after a character along the reading direction.
int StrokeAdvance(unsigned char ch, bool fixed, int u);

// Size of the frame that follows the pointer: from the origin along the text and up to the top
// of the capitals, turned with the rotation. Computed in 32 bits: a long, tall text is wider than
// 16 bits can say.
WidePoint StrokeTextExtent(const StrokeTextSettings& s);

// One character as tracks of the given width and layer, with origin o and grid unit u: a track
// per stroke, grouped when there are several. Vertices beyond the 16-bit range stop at its ends.
void PlaceStrokeChar(Document& doc, int layer, int width, int rotation, WidePoint o,
                     unsigned char ch, int u);

// The whole text with origin p (the left end of the first character's baseline at rotation 0) as
// tracks on layer, grouped into one outer group, as one undoable edit; leaves nothing selected.
// When the list fills up midway, the text placed so far is taken away again before the error
// goes on.
void PlaceStrokeText(Document& doc, int layer, const StrokeTextSettings& s, Vertex p);

}  // namespace kuprova
