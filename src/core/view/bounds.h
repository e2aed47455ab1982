// Bounding boxes of elements.
#pragma once

#include <array>
#include <span>

#include "core/document/element.h"
#include "core/document/element_ops.h"
#include "core/view/geometry.h"
#include "core/view/layer_view.h"
#include "core/view/view_transform.h"

namespace kuprova {

// Half width of a line-like element: width div 2, or 20 when that is 0.
inline int HalfWidth(const Element& e) {
  int a = e.width / 2;
  return a == 0 ? 20 : a;
}

// Whether the element has a defined bounding box: kinds 1..6, pads with shapes 1..9. Elements a
// foreign file brought with other values are kept but never drawn or hit.
bool HasBounds(const Element& e);

// Normalised bounding box; an empty rectangle at the origin for elements without bounds.
Rect ElementBounds(const Element& e);

// Radius of the vertex markers and of the squares that pick a vertex: width div 2, at least 20.
inline int MarkerRadius(const Element& e) {
  const int rho = e.width / 2;
  return rho < 20 ? 20 : rho;
}

// The quadrilateral around a straight piece from a to b with half width c, in the corner order
// the hit tests use; its ends reach Round(c * 1.4) along the axes for oblique pieces.
std::array<Vertex, 4> PieceBand(Vertex a, Vertex b, int c);

// Point in polygon by the winding rule, in logical units.
bool PointInPolygon(std::span<const Vertex> polygon, int x, int y);
// Whether the normalised rectangle and the convex polygon share an area.
bool RectMeetsConvex(const Rect& r, std::span<const Vertex> polygon);

// Whether p lies on the element: bands for lines, squares for rings, boxes for pads, the text
// cell, the polygon of an area with 3 or more vertices, and for tracks the 0.6 mm square right of
// and below p.
bool HitElement(Vertex p, const Element& e);

// Whether any piece of a track meets r (normalised); tracks with fewer than 2 vertices never do.
bool TrackMeetsRect(const Rect& r, const Element& e);

// Index of the last vertex of a track or area whose marker square holds p, or -1.
int HitVertex(Vertex p, const Element& e);

// The element a click at logical point p picks among the eligible ones, or -1: pads win over
// everything, rings lose to everything, a later element wins within its class, and a vertex of a
// selected area wins over all of that.
int PickElement(const ElementList& list, const LayerView& layers, Vertex p);
// The same for a pixel of the drawing surface, converted without snapping.
int PickElement(const ElementList& list, const LayerView& layers, PixelPoint p, double zoom);

// Selects, with their groups, the eligible elements in the rectangle spanned by p1 and p2: tracks
// by their pieces, everything else by bounding box. Deselects nothing. Returns how many elements
// were taken.
int SelectInRect(ElementList& list, const LayerView& layers, Vertex p1, Vertex p2,
                 Invalidator* inv = nullptr);

// The element's bounding box intersects r.
// What drawing the element may cover: its box, and for tracks and areas also the vertex markers
// a selection adds, which reach past a thin track. Selecting and deselecting repaint this much.
Rect DrawnBounds(const Element& e);

inline bool ElementInClip(const Rect& r, const Element& e) {
  return HasBounds(e) && RectsIntersect(DrawnBounds(e), r);
}

}  // namespace kuprova
