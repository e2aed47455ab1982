// The canvas over a QPainter. The caller sets the painter's transform (for the board:
// BoardTransform) before creating the canvas or calls SyncTransform after changing it.
#pragma once

#include <QBrush>
#include <QFont>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QTransform>
#include <vector>

#include "core/view/canvas.h"
#include "core/view/stroke_raster.h"

namespace kuprova {

class QtCanvas : public Canvas {
 public:
  explicit QtCanvas(QPainter& painter);
  ~QtCanvas() override;
  QtCanvas(const QtCanvas&) = delete;
  QtCanvas& operator=(const QtCanvas&) = delete;

  // Logical (x, y) to pixel (x * zoom - hpos, -y * zoom - vpos).
  static QTransform BoardTransform(double zoom, int hpos = 0, int vpos = 0);

  // Re-reads the painter's transform (the size of a device pixel in canvas units).
  void SyncTransform();
  // Draws what is still batched (consecutive line pieces are drawn as one polyline, so that
  // joins are round and an inverting mix does not cancel itself where pieces meet).
  void Flush();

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

 private:
  void ApplyState();
  // Pens up to one device pixel wide are drawn one pixel wide, as width 0 always is.
  bool Hairline() const { return penWidth_ <= 0 || penWidth_ <= pixel_ * 1.0001; }
  QPen MakePen() const;
  // Wide solid lines drawn opaquely into an image through a scaling transform and a rectangular
  // clip are filled by the span filler instead of Qt's stroker: the same figure, found exactly
  // rather than through curve outlines. Anything else (an inverting mix, widgets, printers,
  // rotations) goes through QPainter.
  void FindPixelTarget();
  bool FastStroke() const;
  void FillStroke(std::span<const DevicePoint> points);
  // A circle filled with the brush and either no outline or a one-pixel outline of the brush's
  // colour (pad bodies and holes, vertex markers), filled as a disc by the same span filler.
  bool FillDisc(int left, int top, int right, int bottom);
  std::vector<DevicePoint> devicePoints_;
  bool pixelTarget_ = false;
  PixelTarget target_;
  QTransform toDevice_;
  // Em size of the current font in canvas units, and the font at the reference size.
  double FontEm();
  QFont ReferenceFont() const;

  QPainter& p_;
  double pixel_ = 1.0;  // one device pixel in canvas units
  bool rasterOps_ = false;

  Colour penColour_;
  int penWidth_ = 0;
  PenStyle penStyle_ = PenStyle::kSolid;
  PenMix mix_ = PenMix::kCopy;
  Colour brushColour_ = kWhite;
  BrushStyle brushStyle_ = BrushStyle::kSolid;
  Font font_;
  bool dirty_ = true;

  QPointF current_;
  QPolygonF path_;

  bool clipped_ = false;
};

}  // namespace kuprova
