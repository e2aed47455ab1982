/*
 * Converts between logical board units and drawing-surface pixels, flipping y because pixels grow
 * downward. It also derives the scroll state that goes with a zoom: surface size, clamped scroll
 * positions, centring and increment. Values converted into 16-bit units clamp at the range's edge,
 * and snapping moves towards zero rather than leave the range. ZoomFactorChange finds the board
 * point at the view's centre under the old zoom and recentres on it under the new one.
 */
#include "core/view/view_transform.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "core/view/bounds.h"

namespace kuprova {

namespace {

constexpr int kUnitMin = std::numeric_limits<std::int16_t>::min();
constexpr int kUnitMax = std::numeric_limits<std::int16_t>::max();

// A pointer far beyond a large board lies outside the 16-bit range; it stays at the range's
// edge instead of wrapping round to the other side of the board.
std::int16_t ToUnit(double v) {
  return static_cast<std::int16_t>(Round(std::clamp<double>(v, kUnitMin, kUnitMax)));
}

// The nearest grid point, or the next one towards zero when that one would leave the range.
int SnapCoordinate(int v, double gridStep) {
  // With step 1000, v = 32700 gives k = 33. Since 33000 exceeds the range, k drops to 32 and the
  // result is 32000.
  if (gridStep >= kFineGridLimit) {
    const int s = Round(gridStep);
    int k = Round(static_cast<double>(v) / s);
    while (k != 0 && (s * k < kUnitMin || s * k > kUnitMax)) k += k > 0 ? -1 : 1;
    return s * k;
  }
  // With the fine step, v = 100 gives k = Round(1.575) = 2 and the point Round(127.0) = 127.
  int k = Round(v / kFineGridStep);
  while (k != 0 && (Round(kFineGridStep * k) < kUnitMin || Round(kFineGridStep * k) > kUnitMax))
    k += k > 0 ? -1 : 1;
  return Round(kFineGridStep * k);
}

}  // namespace

Vertex SnapToGrid(Vertex p, double gridStep) {
  return {static_cast<std::int16_t>(SnapCoordinate(p.x, gridStep)),
          static_cast<std::int16_t>(SnapCoordinate(p.y, gridStep))};
}

Vertex PixelToLogical(PixelPoint p, double zoom, bool snap, double gridStep) {
  // At zoom 0.1 the pixel (50, 30) becomes (500, -300); snapping runs on the already clamped
  // point.
  Vertex v{ToUnit(p.x / zoom), ToUnit(-p.y / zoom)};
  return snap ? SnapToGrid(v, gridStep) : v;
}

PixelPoint LogicalToPixel(Vertex p, double zoom, int hpos, int vpos) {
  return {Round(p.x * zoom) - hpos, Round(-p.y * zoom) - vpos};
}

SurfaceSize SurfaceSizeFor(double zoom, std::int32_t boardWidth, std::int32_t boardHeight) {
  return {Round(zoom * boardWidth + 1), Round(zoom * boardHeight + 1)};
}

int ClampScroll(int position, int surfaceExtent, int clientExtent) {
  // When the client is at least as large as the surface, the range is 0 and the position is 0.
  const int range = std::max(0, surfaceExtent - clientExtent);
  return std::clamp(position, 0, range);
}

// With x = 5000, zoom 0.1 and width 800: the integer half 400 becomes 4000 units, and (5000 -
// 4000) * 0.1 gives 100.
PixelPoint CentreView(int x, int d, double zoom, int clientWidth, int clientHeight) {
  return {Round((x - Round((clientWidth / 2) / zoom)) * zoom),
          Round((d - Round((clientHeight / 2) / zoom)) * zoom)};
}

ZoomChange ZoomFactorChange(const ScrollState& before, double oldZoom, int newZoomPosition,
                            std::int32_t boardWidth, std::int32_t boardHeight) {
  // The board point under the middle of the client area at the old zoom, in d form, capped at
  // 30000.
  const int cx = std::min(Round((before.clientWidth / 2 + before.hpos) / oldZoom), 30000);
  const int cy = std::min(Round((before.clientHeight / 2 + before.vpos) / oldZoom), 30000);
  ZoomChange c;
  c.zoom = ZoomFactorOf(newZoomPosition);
  c.surface = SurfaceSizeFor(c.zoom, boardWidth, boardHeight);
  const PixelPoint centre = CentreView(cx, cy, c.zoom, before.clientWidth, before.clientHeight);
  c.hpos = ClampScroll(centre.x, c.surface.width, before.clientWidth);
  c.vpos = ClampScroll(centre.y, c.surface.height, before.clientHeight);
  // The increment scales with the zoom: 0.1 gives 20.
  c.increment = Round(c.zoom * 200);
  return c;
}

std::string ZoomCaption(double zoom) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%5.0f %%", zoom * 100);
  return buf;
}

AutoScrollPlan AutoScroll(int x, int y, ScrollState& s, int increment, SurfaceSize surface) {
  AutoScrollPlan plan;
  // Each step clamps the position at once, so later checks see the updated hpos or vpos.
  auto step = [&](bool horizontal, int delta) {
    int& pos = horizontal ? s.hpos : s.vpos;
    pos = horizontal ? ClampScroll(pos + delta, surface.width, s.clientWidth)
                     : ClampScroll(pos + delta, surface.height, s.clientHeight);
    plan.steps[plan.count++] = {horizontal, delta};
  };
  if (x > s.clientWidth + s.hpos) step(true, increment);
  if (x < s.hpos && s.hpos > 0) step(true, -increment);
  if (y > s.clientHeight + s.vpos) step(false, increment);
  if (y < s.vpos && s.vpos > 0) step(false, -increment);
  return plan;
}

PixelRect InvalidationRect(const Element& e, double zoom, int hpos, int vpos) {
  if (!HasBounds(e)) return {};
  const Rect b = DrawnBounds(e);
  const PixelPoint a = LogicalToPixel({b.left, b.top}, zoom, hpos, vpos);
  const PixelPoint c = LogicalToPixel({b.right, b.bottom}, zoom, hpos, vpos);
  // A negative width (damaged data) must not shrink the rectangle below the box.
  const int margin = e.kind == kArea ? std::max(Round(e.width * zoom), 0) + 2 : 5;
  // Taking min and max orders the corners, since the y flip can swap top and bottom in pixels.
  return {std::min(a.x, c.x) - margin, std::min(a.y, c.y) - margin, std::max(a.x, c.x) + margin,
          std::max(a.y, c.y) + margin};
}

Rect LogicalClipOf(const PixelRect& r, double zoom) {
  // Clamping before the int conversion keeps a huge quotient, such as one from a tiny zoom,
  // defined.
  auto unit = [](double v) { return ToUnit(static_cast<int>(std::clamp(v, -32768.0, 32767.0))); };
  // One unit of slack on every side: pixels cover fractions of units.
  Rect clip{unit(std::floor(r.left / zoom) - 1), unit(std::floor(-r.bottom / zoom) - 1),
            unit(std::ceil(r.right / zoom) + 1), unit(std::ceil(-r.top / zoom) + 1)};
  NormaliseRect(clip);
  return clip;
}

}  // namespace kuprova
