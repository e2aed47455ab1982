/*
 * Decides an element's colour by selection and side, and draws each element kind with canvas
 * primitives in logical units, y upward. DrawElement sets the colours, and DrawByKind dispatches
 * by kind. DrawElementForPrint takes fixed colours and drops the selection. Canvas state carries
 * over from one call to the next, so helpers that change the pen or brush style set the solid
 * style back where later drawing expects it.
 */
#include "core/view/renderer.h"

#include <array>
#include <vector>

#include "core/document/element_ops.h"
#include "core/view/geometry.h"

namespace kuprova {

Colour ElementColourOf(const Element& e, int activeLayer) {
  if (e.selected) return kMagenta;
  const int layer = e.layer;
  // Layers 1, 3 and 5 count as copper; layers outside 1..6 fall through as non-copper, so they are
  // red.
  const bool copper = layer == 1 || layer == 3 || layer == 5;
  // Only layers 1..4 have a side and can be dimmed: with activeLayer 3, an unselected element on
  // layer 1 is grey and one on layer 2 is silver, while layers 5 and 6 stay black or red.
  if (layer >= 1 && layer <= 4) {
    const bool otherSide = (activeLayer <= 2) != (layer <= 2);
    if (otherSide) return copper ? kGrey : kSilver;
  }
  return copper ? kBlack : kRed;
}

void ElementColour(Canvas& c, const Element& e, int activeLayer) {
  const Colour colour = ElementColourOf(e, activeLayer);
  c.SetPenColour(colour);
  c.SetBrushColour(colour);
  c.SetBrushStyle(BrushStyle::kSolid);
}

void DrawPadShape(Canvas& c, Colour colour, Colour holeColour, int x, int y, int R, int r,
                  int shape) {
  // A clear pen of width 0 lets the brush fill the figure with no outline enlarging it.
  c.SetPenWidth(0);
  c.SetPenStyle(PenStyle::kClear);
  c.SetPenColour(colour);
  c.SetBrushColour(colour);
  // Half-side of the octagons' flat ends; deliberately not the regular octagon's 0.4142.
  const int k = Round(R * 0.3827);
  const int corner = Round(1.5 * R);
  // Passing half extents lets one octagon serve for the square shape and for both elongated
  // shapes.
  auto octagon = [&](int hx, int hy) {
    // hx, hy: half extents; the corners are cut by R - k on each axis.
    const std::array<CanvasPoint, 8> p{{{x - hx, y + hy - R + k},
                                        {x - hx + R - k, y + hy},
                                        {x + hx - R + k, y + hy},
                                        {x + hx, y + hy - R + k},
                                        {x + hx, y - hy + R - k},
                                        {x + hx - R + k, y - hy},
                                        {x - hx + R - k, y - hy},
                                        {x - hx, y - hy + R - k}}};
    c.Polygon(p);
  };
  // Shapes 1 to 3 are a circle, an octagon and a square, 2R wide; 4 to 6 are a rounded rectangle,
  // an octagon and a rectangle, 4R wide and 2R high; 7 to 9 are the same figures upright, 2R wide
  // and 4R high. Since y grows upward, y + R is passed as the top.
  switch (shape) {
    case 1:
      c.Ellipse(x - R, y + R, x + R, y - R);
      break;
    case 2:
      octagon(R, R);
      break;
    case 3:
      c.Rectangle(x - R, y + R, x + R, y - R);
      break;
    case 4:
      c.RoundRect(x - 2 * R, y + R, x + 2 * R, y - R, corner, corner);
      break;
    case 5:
      octagon(2 * R, R);
      break;
    case 6:
      c.Rectangle(x - 2 * R, y + R, x + 2 * R, y - R);
      break;
    case 7:
      c.RoundRect(x - R, y + 2 * R, x + R, y - 2 * R, corner, corner);
      break;
    case 8:
      octagon(R, 2 * R);
      break;
    case 9:
      c.Rectangle(x - R, y + 2 * R, x + R, y - 2 * R);
      break;
    default:
      break;
  }
  // The hole is drawn on top with the pen still clear. The solid pen style is restored afterwards,
  // but the pen and brush colours stay at holeColour.
  c.SetPenColour(holeColour);
  c.SetBrushColour(holeColour);
  c.Ellipse(x - r, y + r, x + r, y - r);
  c.SetPenStyle(PenStyle::kSolid);
}

Vertex RotatedTextExtent(TextSize size, int rotation) {
  const int w = size.width, h = size.height;
  // Vertex holds 16-bit coordinates, so the offsets are narrowed to int16.
  auto v = [](int dx, int dy) {
    return Vertex{static_cast<std::int16_t>(dx), static_cast<std::int16_t>(dy)};
  };
  switch (rotation) {
    case 0:
      return v(w, -h);
    case 90:
      return v(-h, -w);
    case 180:
      return v(-w, h);
    case 270:
      return v(h, w);
    default:
      return {};
  }
}

Font TextFont(int height, Colour colour, int rotation) {
  Font f;
  f.name = "Arial";
  f.height = height;
  f.bold = true;
  f.colour = colour;
  f.rotation = rotation;
  return f;
}

Vertex TextExtent(Canvas& c, std::string_view text, int height, int rotation) {
  // Measured unrotated (TextFont's default rotation 0) and in black; the rotation is applied
  // afterwards by RotatedTextExtent.
  c.SetFont(TextFont(height, kBlack));
  return RotatedTextExtent(c.TextExtent(text), rotation);
}

void DrawText(Canvas& c, const Element& e, Colour colour) {
  // A clear brush leaves the text's background unpainted. The brush stays clear afterwards; on
  // screen, the next ElementColour sets it back to solid.
  c.SetBrushStyle(BrushStyle::kClear);
  c.SetFont(TextFont(e.width, colour, e.rotation));
  c.TextOut(e.x1, e.y1, e.text());
}

void DrawRing(Canvas& c, const Element& e) {
  // t is the outer minus the inner radius, and a pen of width t centred on radius rho covers r..R.
  // Example R 100, r 60: t 40, rho 80, stroke from 60 to 100. With r 61, t is 39, Round(19.5) is
  // 20, so rho is again 80.
  const int t = e.x2 - e.y2;
  const int rho = e.x2 - Round(t / 2.0);
  c.SetPenStyle(PenStyle::kSolid);
  c.SetPenWidth(t);
  c.SetBrushStyle(BrushStyle::kClear);
  c.Ellipse(e.x1 - rho, e.y1 + rho, e.x1 + rho, e.y1 - rho);
  c.SetBrushStyle(BrushStyle::kSolid);
  c.SetPenStyle(PenStyle::kSolid);
}

void DrawVertexElement(Canvas& c, const Element& e, int dx, int dy) {
  const bool area = e.kind == kArea;
  // An area with fewer than two vertices draws nothing, not even markers; a track in that case
  // skips only its line.
  if (area && e.vertices.size() < 2) return;
  if (e.vertices.size() >= 2) {
    Element shifted;
    const Element* d = &e;
    // A zero offset draws from the element itself, without the copy.
    if (dx != 0 || dy != 0) {
      // Shifted as the element itself would be moved, 16-bit wrap-around included.
      shifted.kind = e.kind;
      shifted.vertices = e.vertices;
      OffsetElement(shifted, dx, dy);
      d = &shifted;
    }
    c.SetPenWidth(e.width);
    // Only a filled area becomes a polygon; tracks and unfilled areas are polylines through the
    // vertices in order.
    if (area && e.filled) {
      std::vector<CanvasPoint> points;
      points.reserve(d->vertices.size());
      for (const Vertex& v : d->vertices) points.push_back({v.x, v.y});
      c.Polygon(points);
    } else {
      c.MoveTo(d->vertices[0].x, d->vertices[0].y);
      for (std::size_t i = 1; i < d->vertices.size(); ++i)
        c.LineTo(d->vertices[i].x, d->vertices[i].y);
    }
  }
  // Markers appear only on a selected element outside any group. They are blue dots of radius half
  // the width but at least 20 (width 30 gives 20, width 100 gives 50), placed at the unshifted
  // vertices.
  if (e.selected && e.groups.empty()) {
    c.SetPenWidth(0);
    c.SetPenColour(kBlue);
    c.SetBrushColour(kBlue);
    c.SetBrushStyle(BrushStyle::kSolid);
    const int rho = std::max(e.width / 2, 20);
    for (const Vertex& v : e.vertices) c.Ellipse(v.x - rho, v.y + rho, v.x + rho, v.y - rho);
  }
}

namespace {

void DrawByKind(Canvas& c, const Element& e, Colour colour, bool solderMask) {
  switch (e.kind) {
    case kLine:
      c.SetPenWidth(e.width);
      c.MoveTo(e.x1, e.y1);
      c.LineTo(e.x2, e.y2);
      break;
    case kPad:
      // Solder-mask pads grow by kSolderMaskGrowth and get a zero-radius hole in the pad's own
      // colour, so no hole shows; on screen the hole is white with radius y2.
      if (solderMask)
        DrawPadShape(c, colour, colour, e.x1, e.y1, e.x2 + kSolderMaskGrowth, 0, e.shape);
      else
        DrawPadShape(c, colour, kWhite, e.x1, e.y1, e.x2, e.y2, e.shape);
      break;
    case kText:
      DrawText(c, e, colour);
      break;
    // Rings, areas and tracks ignore colour and draw with the pen and brush colours the caller
    // already set.
    case kRing:
      DrawRing(c, e);
      break;
    case kArea:
    case kTrack:
      DrawVertexElement(c, e, 0, 0);
      break;
    // Unknown kinds draw nothing.
    default:
      break;
  }
}

}  // namespace

void DrawElement(Canvas& c, int activeLayer, const Element& e) {
  ElementColour(c, e, activeLayer);
  // DrawPadShape sets the pen and brush colours itself, so the colour is passed to it as well as
  // set on the canvas.
  DrawByKind(c, e, ElementColourOf(e, activeLayer), false);
}

void DrawElementForPrint(Canvas& c, int /*activeLayer*/, Colour copperColour, Colour otherColour,
                         bool solderMask, const Element& e) {
  // On paper only layers 1 and 3 count as copper; layer 5 takes otherColour, unlike the screen
  // rule.
  const Colour colour = e.layer == 1 || e.layer == 3 ? copperColour : otherColour;
  c.SetPenColour(colour);
  c.SetBrushColour(colour);
  // Paper shows no selection: neither its colour nor the vertex markers.
  if (e.selected) {
    // A copy with selected cleared keeps DrawVertexElement from adding markers; the colour needs
    // no such step because it is fixed above.
    Element plain = e;
    plain.selected = 0;
    DrawByKind(c, plain, colour, solderMask);
  } else {
    DrawByKind(c, e, colour, solderMask);
  }
}

}  // namespace kuprova
