// Zoom positions (1..100 pixels per millimetre) the view is set to.
#pragma once

#include <cstdint>

namespace kuprova {

inline constexpr int kMinZoomPosition = 1;
inline constexpr int kMaxZoomPosition = 100;

inline int ClampZoomPosition(long long p) {
  return p < kMinZoomPosition   ? kMinZoomPosition
         : p > kMaxZoomPosition ? kMaxZoomPosition
                                : static_cast<int>(p);
}

// Zoom position that shows the whole board after loading: the smaller of
// Trunc(clientWidth / W * 100) and Trunc(clientHeight / H * 100), clamped to 1..100. A board
// dimension of 0 or less (a damaged file) does not limit the fit.
int ZoomToFitPosition(int clientWidth, int clientHeight, std::int32_t boardWidth,
                      std::int32_t boardHeight);

// Zoom position that fits a dragged rectangle of dx by dy logical units: the smaller of
// |Round(clientWidth / dx * 100)| and |Round(clientHeight / dy * 100)|, clamped to 1..100. A
// side of length 0 does not limit the fit.
int ZoomToRectPosition(int clientWidth, int clientHeight, int dx, int dy);

// The zoom position after steps notches of the mouse wheel (positive: closer), each a quarter up
// or a fifth down and at least one position, clamped to 1..100. The zoom keys step the same way.
int WheelZoomPosition(int position, int steps);

}  // namespace kuprova
