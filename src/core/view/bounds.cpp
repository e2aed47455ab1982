/*
 * Computes bounding boxes, hit tests and rectangle selection for board elements in logical units.
 * ElementBounds gives the normalised box that every test checks first, and DrawnBounds widens it
 * by the vertex-marker overhang for repaints. Hit tests reduce each kind to polygons. PieceBand
 * turns a straight piece into a quadrilateral, PointInPolygon tests a point against one, and
 * RectMeetsConvex tests a rectangle against one by separating axes. PickElement and SelectInRect
 * walk an element list, skipping elements on ineligible layers. PickElement chooses one element by
 * kind priority, and SelectInRect hands every hit to SelectWithGroups.
 */
#include "core/view/bounds.h"

#include <algorithm>
#include <vector>

namespace kuprova {

bool HasBounds(const Element& e) {
  // Kinds are compared as ordered values, so every kind from kLine to kTrack passes this range
  // test.
  if (e.kind < kLine || e.kind > kTrack) return false;
  // A pad also needs a shape in 1..9, which ElementBounds splits into three size classes.
  if (e.kind == kPad) return e.shape >= 1 && e.shape <= 9;
  return true;
}

namespace {

// Truncates the corners to 16 bits and normalises them, so callers may pass corners in any order,
// such as the y + R top and y - R bottom used below.
Rect Spanned(int left, int top, int right, int bottom) {
  Rect r{static_cast<std::int16_t>(left), static_cast<std::int16_t>(top),
         static_cast<std::int16_t>(right), static_cast<std::int16_t>(bottom)};
  NormaliseRect(r);
  return r;
}

}  // namespace

Rect ElementBounds(const Element& e) {
  if (!HasBounds(e)) return Rect{};
  // For pads and rings, x2 holds the radius R rather than a second corner.
  const int x = e.x1, y = e.y1, R = e.x2;
  switch (e.kind) {
    case kLine: {
      const int a = HalfWidth(e);
      // Both ends are normalised first and then grown by the half width on every side; width 100
      // from (0,0) to (200,0) gives (-50,-50)-(250,50).
      Rect r = Spanned(e.x1, e.y1, e.x2, e.y2);
      return Spanned(r.left - a, r.top - a, r.right + a, r.bottom + a);
    }
    case kPad:
      // Shapes 1..3 are 2R square, 4..6 are twice as wide and 7..9 twice as tall; R 50 at (0,0)
      // with shape 5 spans x -100..100 and y -50..50.
      if (e.shape <= 3) return Spanned(x - R, y + R, x + R, y - R);
      if (e.shape <= 6) return Spanned(x - 2 * R, y + R, x + 2 * R, y - R);
      return Spanned(x - R, y + 2 * R, x + R, y - 2 * R);
    case kText:
      return Spanned(e.x1, e.y1, e.x2, e.y2);
    case kRing:
      return Spanned(x - R, y + R, x + R, y - R);
    default: {  // track, area
      const int a = HalfWidth(e);
      // With fewer than two vertices, the box stays the half-width square around the origin.
      int minX = 0, maxX = 0, minY = 0, maxY = 0;
      if (e.vertices.size() >= 2) {
        minX = maxX = e.vertices[0].x;
        minY = maxY = e.vertices[0].y;
        for (const Vertex& v : e.vertices) {
          minX = std::min<int>(minX, v.x);
          maxX = std::max<int>(maxX, v.x);
          minY = std::min<int>(minY, v.y);
          maxY = std::max<int>(maxY, v.y);
        }
      }
      return Spanned(minX - a, maxY + a, maxX + a, minY - a);
    }
  }
}

Rect DrawnBounds(const Element& e) {
  Rect b = ElementBounds(e);
  if (!e.HasVertexList() || !HasBounds(e)) return b;
  // Markers reach MarkerRadius from each vertex, while the box reaches only HalfWidth, so only the
  // excess is added; width 10 gives 20 - 5 = 15. Width 0 gives HalfWidth 20, so m is 0.
  const int m = std::max(0, MarkerRadius(e) - std::max(HalfWidth(e), 0));
  if (m == 0) return b;
  // Clamps so that the grown edges stay within 16 bits instead of wrapping.
  auto clamp = [](int v) {
    return static_cast<std::int16_t>(std::clamp<int>(v, INT16_MIN, INT16_MAX));
  };
  return {clamp(b.left - m), clamp(b.top - m), clamp(b.right + m), clamp(b.bottom + m)};
}

}  // namespace kuprova

namespace kuprova {

std::array<Vertex, 4> PieceBand(Vertex a, Vertex b, int c) {
  // After the swap, a.x <= b.x, and a vertical piece has a.y >= b.y, which is the order the corner
  // lists below assume.
  if ((b.y == a.y && b.x < a.x) || (b.x == a.x && b.y > a.y) || b.x < a.x) std::swap(a, b);
  // For a 45-degree piece, an axis offset of g puts the band's sides about c from the centre line.
  const int g = Round(c * 1.4);
  auto v = [](int x, int y) {
    return Vertex{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
  };
  if (a.x == b.x)  // also a piece of length zero: a square of 2c
    return {v(a.x - c, a.y + c), v(a.x + c, a.y + c), v(b.x + c, b.y - c), v(b.x - c, b.y - c)};
  if (a.y == b.y)
    return {v(a.x - c, a.y + c), v(b.x + c, b.y + c), v(b.x + c, b.y - c), v(a.x - c, a.y - c)};
  // The piece falls to the right here; the next line handles the piece rising to the right.
  if (b.y < a.y) return {v(a.x - g, a.y), v(a.x, a.y + g), v(b.x + g, b.y), v(b.x, b.y - g)};
  return {v(a.x, a.y - g), v(a.x - g, a.y), v(b.x, b.y + g), v(b.x + g, b.y)};
}

bool PointInPolygon(std::span<const Vertex> poly, int x, int y) {
  // Sample the centre of the unit at (x, y) so that points on an edge fall on one side only.
  const double px = x + 0.5, py = y + 0.5;
  // Counts signed crossings of a rightward ray. An upward edge with the sample point on its left
  // adds one, and a downward edge with it on its right subtracts one. Any nonzero total is inside,
  // and an empty polygon is never inside.
  int winding = 0;
  const std::size_t n = poly.size();
  for (std::size_t i = 0; i < n; ++i) {
    const double x0 = poly[i].x, y0 = poly[i].y;
    const double x1 = poly[(i + 1) % n].x, y1 = poly[(i + 1) % n].y;
    const double side = (x1 - x0) * (py - y0) - (px - x0) * (y1 - y0);
    if (y0 <= py) {
      if (y1 > py && side > 0) ++winding;
    } else if (y1 <= py && side < 0) {
      --winding;
    }
  }
  return winding != 0;
}

namespace {

// Projection of the polygon's corners onto an axis.
void Project(std::span<const Vertex> poly, double ax, double ay, double& lo, double& hi) {
  // The polygon must be non-empty, since its first corner seeds lo and hi.
  lo = hi = poly[0].x * ax + poly[0].y * ay;
  for (const Vertex& v : poly) {
    const double p = v.x * ax + v.y * ay;
    lo = std::min(lo, p);
    hi = std::max(hi, p);
  }
}

}  // namespace

bool RectMeetsConvex(const Rect& r, std::span<const Vertex> poly) {
  // An empty or inverted rectangle meets nothing, so r must be normalised with a positive extent.
  if (poly.empty() || r.left >= r.right || r.top >= r.bottom) return false;
  const std::array<Vertex, 4> box{
      {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}}};
  // Separating axes: the rectangle's two and the normals of the polygon's edges. Touching
  // shapes share no area and count as apart.
  auto separated = [&](double ax, double ay) {
    double a0, a1, b0, b1;
    Project(box, ax, ay, a0, a1);
    Project(poly, ax, ay, b0, b1);
    // Using <= makes projections that only touch count as separated.
    return a1 <= b0 || b1 <= a0;
  };
  if (separated(1, 0) || separated(0, 1)) return false;
  for (std::size_t i = 0; i < poly.size(); ++i) {
    const Vertex& p = poly[i];
    const Vertex& q = poly[(i + 1) % poly.size()];
    // A repeated corner gives a zero normal, which projects everything to 0 and would falsely
    // report separation.
    if (p == q) continue;
    // The edge's normal is (-dy, dx); its sign does not matter for an overlap test.
    if (separated(-(q.y - p.y), q.x - p.x)) return false;
  }
  return true;
}

namespace {

// A pad is hit anywhere in its bounding box.
Rect PadBox(const Element& e) {
  return ElementBounds(e);
}

bool InCorners(Vertex p, int l, int t, int r, int b) {
  const std::array<Vertex, 4> c{{{static_cast<std::int16_t>(l), static_cast<std::int16_t>(t)},
                                 {static_cast<std::int16_t>(r), static_cast<std::int16_t>(t)},
                                 {static_cast<std::int16_t>(r), static_cast<std::int16_t>(b)},
                                 {static_cast<std::int16_t>(l), static_cast<std::int16_t>(b)}}};
  // The box is tested as a polygon, so its edges follow the same unit-centre rule as the bands.
  return PointInPolygon(c, p.x, p.y);
}

}  // namespace

bool HitElement(Vertex p, const Element& e) {
  if (!HasBounds(e)) return false;
  switch (e.kind) {
    case kLine: {
      const auto band = PieceBand({e.x1, e.y1}, {e.x2, e.y2}, HalfWidth(e));
      return PointInPolygon(band, p.x, p.y);
    }
    case kRing: {
      const int x = e.x1, y = e.y1, R = e.x2;
      return InCorners(p, x - R, y + R, x + R, y - R);
    }
    case kPad: {
      const Rect b = PadBox(e);
      return InCorners(p, b.left, b.top, b.right, b.bottom);
    }
    case kText:
      return InCorners(p, e.x1, e.y1, e.x2, e.y2);
    case kArea:
      return e.vertices.size() > 2 && PointInPolygon(e.vertices, p.x, p.y);
    case kTrack: {
      // A 60-unit square with p as its top-left corner; normalising puts it at x p.x..p.x+60 and y
      // p.y-60..p.y.
      Rect square{p.x, static_cast<std::int16_t>(p.y - 60), static_cast<std::int16_t>(p.x + 60),
                  p.y};
      NormaliseRect(square);
      return TrackMeetsRect(square, e);
    }
    default:
      return false;
  }
}

bool TrackMeetsRect(const Rect& r, const Element& e) {
  if (e.vertices.size() < 2) return false;
  const int a = HalfWidth(e);
  for (std::size_t i = 0; i + 1 < e.vertices.size(); ++i) {
    const auto band = PieceBand(e.vertices[i], e.vertices[i + 1], a);
    if (RectMeetsConvex(r, band)) return true;
  }
  return false;
}

int HitVertex(Vertex p, const Element& e) {
  if (!e.HasVertexList()) return -1;
  const int rho = MarkerRadius(e);
  int hit = -1;
  for (std::size_t i = 0; i < e.vertices.size(); ++i) {
    const Vertex& v = e.vertices[i];
    const Rect square{static_cast<std::int16_t>(v.x - rho), static_cast<std::int16_t>(v.y - rho),
                      static_cast<std::int16_t>(v.x + rho), static_cast<std::int16_t>(v.y + rho)};
    // Later vertices overwrite earlier hits, so where markers overlap, the highest index wins.
    if (PointInRect(square, p.x, p.y)) hit = static_cast<int>(i);
  }
  return hit;
}

int PickElement(const ElementList& list, const LayerView& layers, Vertex p) {
  int result = -1;
  // Walks from the end, so the latest hit is the first candidate. Only the kind rules below
  // replace it, which is how a later element wins within its class. For [pad, line, ring] under p,
  // the ring is taken first, the line replaces it, and the pad replaces the line.
  for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
    const Element& e = list[i];
    if (!layers.Eligible(e.layer) || !HasBounds(e)) continue;
    if (!PointInRect(ElementBounds(e), p.x, p.y)) continue;
    // A vertex of a selected area returns at once, ahead of every priority rule.
    if (e.kind == kArea && e.selected && HitVertex(p, e) >= 0) return i;
    if (!HitElement(p, e)) continue;
    if (result == -1) {
      result = i;
      continue;
    }
    if (list[result].kind == kRing && e.kind != kRing) result = i;
    if (list[result].kind != kPad && e.kind == kPad) result = i;
  }
  return result;
}

int PickElement(const ElementList& list, const LayerView& layers, PixelPoint p, double zoom) {
  return PickElement(list, layers, PixelToLogical(p, zoom));
}

int SelectInRect(ElementList& list, const LayerView& layers, Vertex p1, Vertex p2,
                 Invalidator* inv) {
  // p1 and p2 may be any two opposite corners.
  Rect r{p1.x, p1.y, p2.x, p2.y};
  NormaliseRect(r);
  std::vector<std::size_t> taken;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Element& e = list[i];
    if (!layers.Eligible(e.layer) || !HasBounds(e)) continue;
    // Tracks are tested piece by piece, because the box of a diagonal track covers area the track
    // does not.
    const bool in = e.kind == kTrack ? TrackMeetsRect(r, e) : RectsIntersect(ElementBounds(e), r);
    if (in) taken.push_back(i);
  }
  // Only the collected indices are passed, in list order; other elements keep their selection.
  SelectWithGroups(list, taken, true, inv);
  return static_cast<int>(taken.size());
}

}  // namespace kuprova
