#include "core/view/bounds.h"

#include <algorithm>

namespace kuprova {

bool HasBounds(const Element& e) {
  if (e.kind < kLine || e.kind > kTrack) return false;
  if (e.kind == kPad) return e.shape >= 1 && e.shape <= 9;
  return true;
}

namespace {

Rect Spanned(int left, int top, int right, int bottom) {
  Rect r{static_cast<std::int16_t>(left), static_cast<std::int16_t>(top),
         static_cast<std::int16_t>(right), static_cast<std::int16_t>(bottom)};
  NormaliseRect(r);
  return r;
}

}  // namespace

Rect ElementBounds(const Element& e) {
  if (!HasBounds(e)) return Rect{};
  const int x = e.x1, y = e.y1, R = e.x2;
  switch (e.kind) {
    case kLine: {
      const int a = HalfWidth(e);
      Rect r = Spanned(e.x1, e.y1, e.x2, e.y2);
      return Spanned(r.left - a, r.top - a, r.right + a, r.bottom + a);
    }
    case kPad:
      if (e.shape <= 3) return Spanned(x - R, y + R, x + R, y - R);
      if (e.shape <= 6) return Spanned(x - 2 * R, y + R, x + 2 * R, y - R);
      return Spanned(x - R, y + 2 * R, x + R, y - 2 * R);
    case kText:
      return Spanned(e.x1, e.y1, e.x2, e.y2);
    case kRing:
      return Spanned(x - R, y + R, x + R, y - R);
    default: {  // track, area
      const int a = HalfWidth(e);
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

}  // namespace kuprova
