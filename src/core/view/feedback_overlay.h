// The feedback figures as a screen that repaints needs them: a canvas that keeps each figure
// drawn on it. The figures are drawn with an inverting mix, so drawing the same figure a second
// time takes it away again; the overlay does the same with its list, and Replay draws exactly the
// figures that are shown, over a freshly painted picture, without traces.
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

  // Everything drawn between these two calls is one figure. Ending a figure that equals a shown
  // one takes both away; otherwise the figure is shown from now on.
  void BeginFigure();
  void EndFigure();

  // Draws the shown figures, in the order they were drawn.
  void Replay(Canvas& c) const;
  std::size_t FigureCount() const { return figures_.size(); }
  void Clear() { figures_.clear(); }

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
  std::vector<Figure> figures_;
};

}  // namespace kuprova
