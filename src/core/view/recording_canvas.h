// A canvas that writes every call down as a line of text, for exact tests of what the renderer,
// the painter, the feedback figures and the rulers draw.
#pragma once

#include <string>
#include <vector>

#include "core/view/canvas.h"

namespace kuprova {

class RecordingCanvas : public Canvas {
 public:
  std::vector<std::string> calls;

  // Text measures as if every character were 6/10 of the font height wide and the cell exactly
  // as high as the font.
  static TextSize FakeExtent(std::string_view text, int height);

  void SetPenColour(Colour c) override;
  void SetPenWidth(int width) override;
  void SetPenStyle(PenStyle s) override;
  void SetPenMix(PenMix m) override;
  void SetBrushColour(Colour c) override;
  void SetBrushStyle(BrushStyle s) override;
  void SetFont(const Font& f) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Dot(int x, int y) override;
  void Ellipse(int left, int top, int right, int bottom) override;
  void Rectangle(int left, int top, int right, int bottom) override;
  void RoundRect(int left, int top, int right, int bottom, int cornerWidth,
                 int cornerHeight) override;
  void Polygon(std::span<const CanvasPoint> points) override;
  void TextOut(int x, int y, std::string_view text) override;
  TextSize TextExtent(std::string_view text) override;
  void ClipTo(int left, int top, int right, int bottom) override;
  void ClearClip() override;

  // The calls that draw something, without the state changes.
  std::vector<std::string> Figures() const;
  void Clear() { calls.clear(); }

 private:
  Font font_;
};

}  // namespace kuprova
