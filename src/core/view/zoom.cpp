/*
 * Computes zoom positions for fitting the board, fitting a dragged rectangle and wheel steps, each
 * clamped to 1..100.
 */
#include "core/view/zoom.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/view/geometry.h"

namespace kuprova {

namespace {

double FitAxis(int client, std::int32_t board) {
  // With a client of 800 and a board of 10000, this gives 8.
  if (board <= 0) return kMaxZoomPosition;
  return std::trunc(static_cast<double>(client) / board * 100.0);
}

}  // namespace

int ZoomToFitPosition(int clientWidth, int clientHeight, std::int32_t boardWidth,
                      std::int32_t boardHeight) {
  const double zx = FitAxis(clientWidth, boardWidth);
  const double zy = FitAxis(clientHeight, boardHeight);
  const double z = zx < zy ? zx : zy;
  if (z < kMinZoomPosition) return kMinZoomPosition;
  if (z > kMaxZoomPosition) return kMaxZoomPosition;
  return static_cast<int>(z);
}

int ZoomToRectPosition(int clientWidth, int clientHeight, int dx, int dy) {
  auto axis = [](int client, int d) -> double {
    if (d == 0) return kMaxZoomPosition;
    // Because of fabs, a rectangle dragged leftward or downward fits like its mirror; 800 pixels
    // over 4000 units gives 20.
    return std::fabs(std::nearbyint(static_cast<double>(client) / d * 100.0));
  };
  const double z = std::min(axis(clientWidth, dx), axis(clientHeight, dy));
  if (z < kMinZoomPosition) return kMinZoomPosition;
  if (z > kMaxZoomPosition) return kMaxZoomPosition;
  return static_cast<int>(z);
}

int WheelZoomPosition(int position, int steps) {
  int next = position;
  // One notch up from 8 gives 10, and one down from 10 gives 8. From position 1 the quarter rounds
  // to 0, so the minimum step moves it to 2.
  for (int i = 0; i < std::abs(steps); ++i)
    next =
        steps > 0 ? next + std::max(1, Round(next * 0.25)) : next - std::max(1, Round(next * 0.2));
  return ClampZoomPosition(next);
}

}  // namespace kuprova
