// The logical unit (0.01 mm, y upward, origin at the board's top-left corner) and its mapping to
// the pixels of the drawing area: zoom, scrolling, centring and grid snapping.
#pragma once

#include <cstdint>
#include <string>

#include "core/document/element.h"
#include "core/view/geometry.h"

namespace kuprova {

// Grid steps below this stand for the 0.635 mm grid, applied as exactly 63.5 units.
inline constexpr double kFineGridLimit = 65.0;
inline constexpr double kFineGridStep = 63.5;
inline constexpr double kDefaultGridStep = 254.0;
inline constexpr int kStartZoomPosition = 10;

struct PixelPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

struct PixelRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Zoom factor z (pixels per logical unit) of a zoom position.
inline double ZoomFactorOf(int zoomPosition) {
  return zoomPosition / 100.0;
}

// The grid step as snapping and the grid drawing use it.
inline double EffectiveGridStep(double gridStep) {
  return gridStep < kFineGridLimit ? kFineGridStep : gridStep;
}

// Both coordinates to the nearest grid point, ties to the even multiple.
Vertex SnapToGrid(Vertex p, double gridStep);

// p is a pixel of the drawing surface as mouse events deliver it (origin at the board's
// top-left pixel, independent of scrolling).
Vertex PixelToLogical(PixelPoint p, double zoom, bool snap = false,
                      double gridStep = kDefaultGridStep);

// The forward mapping into the pixels of the scrolled container's client area.
PixelPoint LogicalToPixel(Vertex p, double zoom, int hpos = 0, int vpos = 0);

// Size of the drawing surface: the board plus one pixel for its frame.
struct SurfaceSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const SurfaceSize&, const SurfaceSize&) = default;
};
SurfaceSize SurfaceSizeFor(double zoom, std::int32_t boardWidth, std::int32_t boardHeight);

// What the scrolling container knows: scroll positions and client size, in pixels.
struct ScrollState {
  int hpos = 0;
  int vpos = 0;
  int clientWidth = 0;
  int clientHeight = 0;
};

// The container keeps a scroll position between 0 and the surface size minus the client size.
int ClampScroll(int position, int surfaceExtent, int clientExtent);

// Scroll positions that put board position (x, d) (d = -y, below the top edge) in the middle of
// the client area, before the container clamps them.
PixelPoint CentreView(int x, int d, double zoom, int clientWidth, int clientHeight);

// The outcome of a zoom change: the new factor, surface size, scroll positions (clamped) and
// scroll increment, keeping the board point in the middle of the visible area where the scroll
// range allows.
struct ZoomChange {
  double zoom = 0.1;
  SurfaceSize surface;
  int hpos = 0;
  int vpos = 0;
  int increment = 20;
};
ZoomChange ZoomFactorChange(const ScrollState& before, double oldZoom, int newZoomPosition,
                            std::int32_t boardWidth, std::int32_t boardHeight);

// Caption of the zoom label: z * 100 right-aligned in 5 characters, then " %".
std::string ZoomCaption(double zoom);

// One mouse move during a drag: which way to scroll. Each step erases the feedback, moves the
// scroll position by one increment (the container clamps) and repaints the ruler of its
// direction.
struct AutoScrollStep {
  bool horizontal = false;
  int delta = 0;
};
struct AutoScrollPlan {
  int count = 0;
  AutoScrollStep steps[4];
};
// x, y a pixel of the drawing surface. The scroll positions of s are updated as the container
// would (clamped to the surface extents), in the order right, left, down, up.
AutoScrollPlan AutoScroll(int x, int y, ScrollState& s, int increment, SurfaceSize surface);

// The pixel rectangle (client area of the container) to repaint for an element: its bounding box
// in pixels, grown by 5 pixels, or for an area by Round(width * z) + 2.
PixelRect InvalidationRect(const Element& e, double zoom, int hpos = 0, int vpos = 0);

// Logical rectangle (normalised) that covers the pixel rectangle of the drawing surface, for
// painting only what was invalidated.
Rect LogicalClipOf(const PixelRect& r, double zoom);

}  // namespace kuprova
