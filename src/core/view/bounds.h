// Bounding boxes of elements.
#pragma once

#include "core/document/element.h"
#include "core/view/geometry.h"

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

}  // namespace kuprova
