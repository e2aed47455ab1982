// Rectangles and rounding shared by the whole program.
#pragma once

#include <cmath>
#include <cstdint>

namespace kuprova {

// To the nearest integer, exact halves to the even neighbour: Round(2.5) = 2, Round(3.5) = 4.
// Relies on the default rounding mode, which nothing in the program changes. Values beyond the
// int range (a damaged board size of two billion units, times a factor) saturate instead of
// being undefined.
inline int Round(double v) {
  const double r = std::nearbyint(v);
  if (!(r > -2147483648.0)) return r < 0 ? INT32_MIN : 0;  // NaN gives 0
  if (r > 2147483647.0) return INT32_MAX;
  return static_cast<int>(r);
}

// Logical rectangle. Normalised means left <= right and top <= bottom; as y grows upward, the
// "top" of a normalised rectangle is its lower edge on the board.
struct Rect {
  std::int16_t left = 0;
  std::int16_t top = 0;
  std::int16_t right = 0;
  std::int16_t bottom = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

inline void NormaliseRect(Rect& r) {
  if (r.right < r.left) std::swap(r.left, r.right);
  if (r.bottom < r.top) std::swap(r.top, r.bottom);
}

// left <= x < right and top <= y < bottom.
inline bool PointInRect(const Rect& r, int x, int y) {
  return r.left <= x && x < r.right && r.top <= y && y < r.bottom;
}

// Positive overlap on both axes; touching edges do not count.
inline bool RectsIntersect(const Rect& a, const Rect& b) {
  int l = a.left > b.left ? a.left : b.left;
  int r = a.right < b.right ? a.right : b.right;
  int t = a.top > b.top ? a.top : b.top;
  int bo = a.bottom < b.bottom ? a.bottom : b.bottom;
  return l < r && t < bo;
}

inline Rect UnionRect(const Rect& a, const Rect& b) {
  Rect u;
  u.left = a.left < b.left ? a.left : b.left;
  u.top = a.top < b.top ? a.top : b.top;
  u.right = a.right > b.right ? a.right : b.right;
  u.bottom = a.bottom > b.bottom ? a.bottom : b.bottom;
  return u;
}

}  // namespace kuprova
