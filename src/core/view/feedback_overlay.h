// The feedback figures as a screen that repaints needs them: a canvas that keeps what each figure
// drew. The figures are drawn with an inverting mix and carry a shown flag; each has a slot here,
// which holds the drawing while the figure is shown and nothing while it is not. Replay draws
// exactly the shown figures over a freshly painted picture, so nothing is ever left behind, even
// when a figure is erased with another pen than it was drawn with.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/view/canvas.h"

namespace kuprova {

class FeedbackOverlay : public Canvas {
 public:
  // measure answers TextExtent while figures are recorded; null measures nothing.
  explicit FeedbackOverlay(Canvas* measure = nullptr) : measure_(measure) {}
  void SetMeasuringCanvas(Canvas* measure) { measure_ = measure; }

  static constexpr int kSlots = 8;

  // Everything drawn between these two calls is one drawing of the figure in `slot` (0..7).
  // shown: the figure's shown flag after the drawing; when set, the slot shows this drawing from
  // now on, otherwise the slot is emptied.
  void BeginFigure();
  void EndFigure(int slot, bool shown);

  // Draws the shown figures, slot by slot.
  void Replay(Canvas& c) const;
  std::size_t FigureCount() const;
  void Clear();

  void SetPenColour(Colour c) override { Add(kPenColour, PackColour(c)); }
  void SetPenWidth(int width) override { Add(kPenWidth, width); }
  void SetPenStyle(PenStyle s) override { Add(kPenStyle, static_cast<int>(s)); }
  void SetPenMix(PenMix m) override { Add(kPenMix, static_cast<int>(m)); }
  void SetBrushColour(Colour c) override { Add(kBrushColour, PackColour(c)); }
  void SetBrushStyle(BrushStyle s) override { Add(kBrushStyle, static_cast<int>(s)); }
  void SetFont(const Font& f) override;
  void MoveTo(int x, int y) override { Add(kMoveTo, x, y); }
  void LineTo(int x, int y) override { Add(kLineTo, x, y); }
  void Dot(int x, int y) override { Add(kDot, x, y); }
  void Ellipse(int l, int t, int r, int b) override { Add(kEllipse, l, t, r, b); }
  void Rectangle(int l, int t, int r, int b) override { Add(kRectangle, l, t, r, b); }
  void RoundRect(int l, int t, int r, int b, int cw, int ch) override {
    Add(kRoundRect, l, t, r, b, cw, ch);
  }
  void ClipTo(int l, int t, int r, int b) override { Add(kClipTo, l, t, r, b); }
  void ClearClip() override { Add(kClearClip); }
  void Polygon(std::span<const CanvasPoint> points) override;
  void TextOut(int x, int y, std::string_view text) override;
  TextSize TextExtent(std::string_view text) override {
    return measure_ ? measure_->TextExtent(text) : TextSize{};
  }

 private:
  enum Op : std::uint8_t {
    kPenColour,
    kPenWidth,
    kPenStyle,
    kPenMix,
    kBrushColour,
    kBrushStyle,
    kFont,
    kMoveTo,
    kLineTo,
    kDot,
    kEllipse,
    kRectangle,
    kRoundRect,
    kClipTo,
    kClearClip,
    kPolygon,
    kTextOut,
  };
  // Fonts, polygons and texts live beside the commands, which refer to them by index.
  struct Command {
    Op op;
    std::array<int, 6> a;
    bool operator==(const Command&) const = default;
  };
  struct Figure {
    std::vector<Command> commands;
    std::vector<Font> fonts;
    std::vector<std::vector<CanvasPoint>> polygons;
    std::vector<std::string> texts;
    bool operator==(const Figure&) const = default;
  };

  static int PackColour(Colour c) { return c.r << 16 | c.g << 8 | c.b; }
  static Colour UnpackColour(int v) {
    return {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
            static_cast<std::uint8_t>(v)};
  }
  void Add(Op op, int a0 = 0, int a1 = 0, int a2 = 0, int a3 = 0, int a4 = 0, int a5 = 0) {
    current_.commands.push_back({op, {a0, a1, a2, a3, a4, a5}});
  }
  static void ReplayFigure(const Figure& f, Canvas& c);

  Canvas* measure_;
  Figure current_;
  std::array<Figure, kSlots> figures_;  // an empty figure: nothing shown in that slot
};

}  // namespace kuprova
