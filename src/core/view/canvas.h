// The drawing surface the renderer, the layout painter, the feedback figures and the rulers draw
// on. Coordinates and pen widths are in the units of the mapping the caller has set up (logical
// units for the board, pixels for the rulers); the canvas never chooses the mapping itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kuprova {

struct Colour {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend bool operator==(const Colour&, const Colour&) = default;
};

inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kWhite{255, 255, 255};
inline constexpr Colour kRed{255, 0, 0};
inline constexpr Colour kBlue{0, 0, 255};
inline constexpr Colour kMagenta{255, 0, 255};
inline constexpr Colour kGrey{128, 128, 128};
inline constexpr Colour kSilver{192, 192, 192};
inline constexpr Colour kBoardYellow{255, 255, 128};
inline constexpr Colour kMaroon{128, 0, 0};

struct CanvasPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const CanvasPoint&, const CanvasPoint&) = default;
};

struct TextSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const TextSize&, const TextSize&) = default;
};

enum class PenStyle : std::uint8_t { kSolid, kDot, kClear };
// kNotXor: the result is the inverse of (destination xor pen); drawing a figure twice restores
// what was there.
enum class PenMix : std::uint8_t { kCopy, kNotXor };
enum class BrushStyle : std::uint8_t { kSolid, kClear };

struct Font {
  std::string name = "Arial";
  // Negative: the character height without internal leading; positive: the height of the
  // whole character cell.
  int height = 13;
  bool bold = false;
  Colour colour = kBlack;
  // Degrees, 0, 90, 180 or 270; the text turns clockwise as seen on the board (y upward).
  int rotation = 0;
  friend bool operator==(const Font&, const Font&) = default;
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual void SetPenColour(Colour c) = 0;
  // 0 draws the thinnest line the device has (one pixel); a negative width is ignored and the
  // pen keeps the width it had. Wide pens have round ends and round joins.
  virtual void SetPenWidth(int width) = 0;
  virtual void SetPenStyle(PenStyle s) = 0;
  virtual void SetPenMix(PenMix m) = 0;
  virtual void SetBrushColour(Colour c) = 0;
  virtual void SetBrushStyle(BrushStyle s) = 0;
  virtual void SetFont(const Font& f) = 0;

  virtual void MoveTo(int x, int y) = 0;
  // A piece of length zero shows as a round dot as wide as the pen.
  virtual void LineTo(int x, int y) = 0;
  // A round dot as wide as the pen.
  virtual void Dot(int x, int y) = 0;
  // The figures are filled with the brush and outlined with the pen; the box runs from
  // (left, top) to (right, bottom) in any order.
  virtual void Ellipse(int left, int top, int right, int bottom) = 0;
  virtual void Rectangle(int left, int top, int right, int bottom) = 0;
  virtual void RoundRect(int left, int top, int right, int bottom, int cornerWidth,
                         int cornerHeight) = 0;
  // Winding fill rule.
  virtual void Polygon(std::span<const CanvasPoint> points) = 0;
  // Text in code page 1251 with the current font; (x, y) is the top-left corner of the text cell
  // before the rotation, the background stays as it is.
  virtual void TextOut(int x, int y, std::string_view text) = 0;
  // Width and cell height of the unrotated text with the current font.
  virtual TextSize TextExtent(std::string_view text) = 0;
  // Limits drawing to the rectangle (in the caller's units) until ClearClip; the caller's own
  // clipping (the dirty area) stays in force as well.
  virtual void ClipTo(int left, int top, int right, int bottom) = 0;
  virtual void ClearClip() = 0;
};

}  // namespace kuprova
