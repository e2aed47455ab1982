#include "core/view/stroke_raster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace kuprova {
namespace {

constexpr std::uint32_t kInk = 0xff102030;

double DistanceToPiece(DevicePoint p, DevicePoint a, DevicePoint b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len2 = dx * dx + dy * dy;
  double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

double DistanceToPolyline(DevicePoint p, const std::vector<DevicePoint>& pts) {
  double d = DistanceToPiece(p, pts[0], pts[0]);
  for (std::size_t i = 1; i < pts.size(); ++i)
    d = std::min(d, DistanceToPiece(p, pts[i - 1], pts[i]));
  return d;
}

struct Buffer {
  int width, height;
  std::vector<std::uint32_t> pixels;
  Buffer(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, 0) {}
  PixelTarget Target(int l, int t, int r, int b) { return {pixels.data(), width, l, t, r, b}; }
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Every pixel is set exactly when its centre lies within the radius of the polyline; only
// centres whose distance equals the radius to rounding may go either way.
TEST(StrokeRaster, FillsExactlyThePixelsWithinTheRadius) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> coord(-20, 140), radius(0.3, 25);
  std::uniform_int_distribution<int> count(1, 6);
  for (int round = 0; round < 300; ++round) {
    std::vector<DevicePoint> pts;
    const int n = count(rng);
    for (int i = 0; i < n; ++i) {
      // Now and then an axis-parallel piece or a repeated vertex, the special cases of the filler.
      DevicePoint q{coord(rng), coord(rng)};
      if (i > 0 && round % 5 == 1) q.x = pts.back().x;
      if (i > 0 && round % 5 == 2) q.y = pts.back().y;
      if (i > 0 && round % 7 == 3) q = pts.back();
      pts.push_back(q);
    }
    const double r = radius(rng);
    Buffer buf(120, 100);
    // A clip inside the buffer: nothing outside it may change.
    FillRoundPolyline(buf.Target(10, 5, 110, 95), pts, r, kInk);
    for (int y = 0; y < buf.height; ++y)
      for (int x = 0; x < buf.width; ++x) {
        const bool inClip = x >= 10 && x < 110 && y >= 5 && y < 95;
        const double d = DistanceToPolyline({x + 0.5, y + 0.5}, pts);
        const bool set = buf.At(x, y) == kInk;
        if (!inClip) {
          ASSERT_FALSE(set) << "outside the clip at " << x << "," << y;
        } else if (std::fabs(d - r) > 1e-9) {
          ASSERT_EQ(set, d < r) << "round " << round << " pixel " << x << "," << y << " d " << d
                                << " r " << r;
        }
      }
  }
}

TEST(StrokeRaster, FarAwayAndDegenerateInputDrawsNothing) {
  Buffer buf(50, 50);
  const std::vector<DevicePoint> far{{-1e6, -1e6}, {-1e6 + 10, 1e6}};
  FillRoundPolyline(buf.Target(0, 0, 50, 50), far, 5, kInk);
  const std::vector<DevicePoint> dot{{25, 25}};
  FillRoundPolyline(buf.Target(0, 0, 50, 50), dot, 0, kInk);     // no radius
  FillRoundPolyline(buf.Target(30, 30, 30, 50), dot, 10, kInk);  // empty clip
  FillRoundPolyline(buf.Target(0, 0, 50, 50), {}, 10, kInk);     // no points
  EXPECT_EQ(std::count(buf.pixels.begin(), buf.pixels.end(), kInk), 0);
  // A single point is a round dot.
  FillRoundPolyline(buf.Target(0, 0, 50, 50), dot, 4, kInk);
  EXPECT_EQ(buf.At(25, 25), kInk);
  EXPECT_EQ(buf.At(28, 25), kInk);
  EXPECT_NE(buf.At(28, 28), kInk);
}

}  // namespace
}  // namespace kuprova
