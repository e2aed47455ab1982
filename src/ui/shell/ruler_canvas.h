// The rulers draw in pixels with y growing downward, while the Qt canvas lays out text for the
// board's y-upward mapping. This canvas mirrors every y coordinate and draws through a painter
// that mirrors y back, so the rulers come out as drawn and their labels upright.
#pragma once

#include <vector>

#include "core/view/canvas.h"

namespace kuprova::ui {

class MirroredYCanvas : public Canvas {
 public:
  explicit MirroredYCanvas(Canvas& inner) : c_(inner) {}

  void SetPenColour(Colour c) override { c_.SetPenColour(c); }
  void SetPenWidth(int width) override { c_.SetPenWidth(width); }
  void SetPenStyle(PenStyle s) override { c_.SetPenStyle(s); }
  void SetPenMix(PenMix m) override { c_.SetPenMix(m); }
  void SetBrushColour(Colour c) override { c_.SetBrushColour(c); }
  void SetBrushStyle(BrushStyle s) override { c_.SetBrushStyle(s); }
  void SetFont(const Font& f) override { c_.SetFont(f); }
  void MoveTo(int x, int y) override { c_.MoveTo(x, -y); }
  void LineTo(int x, int y) override { c_.LineTo(x, -y); }
  void Dot(int x, int y) override { c_.Dot(x, -y); }
  void Ellipse(int l, int t, int r, int b) override { c_.Ellipse(l, -t, r, -b); }
  void Rectangle(int l, int t, int r, int b) override { c_.Rectangle(l, -t, r, -b); }
  void RoundRect(int l, int t, int r, int b, int cw, int ch) override {
    c_.RoundRect(l, -t, r, -b, cw, ch);
  }
  void Polygon(std::span<const CanvasPoint> points) override {
    std::vector<CanvasPoint> m(points.begin(), points.end());
    for (CanvasPoint& p : m) p.y = -p.y;
    c_.Polygon(m);
  }
  void TextOut(int x, int y, std::string_view text) override { c_.TextOut(x, -y, text); }
  TextSize TextExtent(std::string_view text) override { return c_.TextExtent(text); }
  void ClipTo(int l, int t, int r, int b) override { c_.ClipTo(l, -t, r, -b); }
  void ClearClip() override { c_.ClearClip(); }

 private:
  Canvas& c_;
};

}  // namespace kuprova::ui
