#include "core/view/stroke_raster.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kuprova {

namespace {

// Rows whose pixel centres lie in [lo, hi], limited to the target.
bool RowRange(const PixelTarget& t, double lo, double hi, int& first, int& last) {
  if (!(lo <= hi)) return false;
  const double f = std::ceil(lo - 0.5), l = std::floor(hi - 0.5);
  if (f > t.bottom - 1 || l < t.top) return false;
  first = f < t.top ? t.top : static_cast<int>(f);
  last = l > t.bottom - 1 ? t.bottom - 1 : static_cast<int>(l);
  return first <= last;
}

// The pixels of row y whose centres lie in [xl, xr].
inline void FillSpan(const PixelTarget& t, int y, double xl, double xr, std::uint32_t pixel) {
  if (!(xl <= xr)) return;
  const double f = std::ceil(xl - 0.5), l = std::floor(xr - 0.5);
  if (f > t.right - 1 || l < t.left) return;
  const int first = f < t.left ? t.left : static_cast<int>(f);
  const int last = l > t.right - 1 ? t.right - 1 : static_cast<int>(l);
  if (first > last) return;
  std::uint32_t* row = t.bits + static_cast<std::ptrdiff_t>(y) * t.stride;
  std::fill(row + first, row + last + 1, pixel);
}

void FillDisc(const PixelTarget& t, DevicePoint c, double r, std::uint32_t pixel) {
  if (c.x + r < t.left || c.x - r > t.right) return;
  int first = 0, last = 0;
  if (!RowRange(t, c.y - r, c.y + r, first, last)) return;
  const double r2 = r * r;
  for (int y = first; y <= last; ++y) {
    const double dy = y + 0.5 - c.y;
    const double h2 = r2 - dy * dy;
    if (h2 < 0) continue;
    const double h = std::sqrt(h2);
    FillSpan(t, y, c.x - h, c.x + h, pixel);
  }
}

// The band of points within r of the infinite line through a and b, between the normals at a and
// at b: the straight part of a piece.
void FillBand(const PixelTarget& t, DevicePoint a, DevicePoint b, double r, std::uint32_t pixel) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len = std::hypot(dx, dy);
  if (!(len > 0)) return;
  if (std::max(a.x, b.x) + r < t.left || std::min(a.x, b.x) - r > t.right) return;
  const double ux = dx / len, uy = dy / len;  // along the piece
  const double nx = -uy, ny = ux;             // across it
  const double reach = r * std::fabs(ny);
  int first = 0, last = 0;
  if (!RowRange(t, std::min(a.y, b.y) - reach, std::max(a.y, b.y) + reach, first, last)) return;
  constexpr double kFlat = 1e-12;
  const double inf = std::numeric_limits<double>::infinity();
  // For x on row y: across = (x - a.x) nx + (y - a.y) ny must lie in [-r, r], along =
  // (x - a.x) ux + (y - a.y) uy in [0, len]. Each is linear in x.
  const bool acrossFlat = std::fabs(nx) < kFlat, alongFlat = std::fabs(ux) < kFlat;
  const double inx = acrossFlat ? 0 : 1 / nx, iux = alongFlat ? 0 : 1 / ux;
  for (int y = first; y <= last; ++y) {
    const double ry = y + 0.5 - a.y;
    double xl = -inf, xr = inf;
    const double c1 = ry * ny;
    if (acrossFlat) {
      if (std::fabs(c1) > r) continue;
    } else {
      double p = (-r - c1) * inx, q = (r - c1) * inx;
      if (p > q) std::swap(p, q);
      xl = std::max(xl, p), xr = std::min(xr, q);
    }
    const double c2 = ry * uy;
    if (alongFlat) {
      if (c2 < 0 || c2 > len) continue;
    } else {
      double p = -c2 * iux, q = (len - c2) * iux;
      if (p > q) std::swap(p, q);
      xl = std::max(xl, p), xr = std::min(xr, q);
    }
    FillSpan(t, y, a.x + xl, a.x + xr, pixel);
  }
}

}  // namespace

void FillRoundPolyline(const PixelTarget& target, std::span<const DevicePoint> points,
                       double radius, std::uint32_t pixel) {
  if (points.empty() || !(radius > 0) || target.left >= target.right || target.top >= target.bottom)
    return;
  // The discs at the vertices are the round ends and joins; a vertex repeated in a row needs its
  // disc once.
  FillDisc(target, points[0], radius, pixel);
  for (std::size_t i = 1; i < points.size(); ++i) {
    if (points[i] == points[i - 1]) continue;
    FillBand(target, points[i - 1], points[i], radius, pixel);
    FillDisc(target, points[i], radius, pixel);
  }
}

}  // namespace kuprova
