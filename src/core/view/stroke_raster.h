// Wide lines with round ends and round joins filled straight into a 32-bit pixel buffer, row by
// row: a polyline of radius r covers every pixel whose centre lies within r of one of its pieces.
// This is the figure a general stroker approximates with curves; filling it exactly needs no
// outline at all, which is what makes dense boards fast to draw.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace kuprova {

// The pixels that may be written: row y starts at bits + y * stride; only columns left..right-1
// of rows top..bottom-1 are touched.
struct PixelTarget {
  std::uint32_t* bits = nullptr;
  std::ptrdiff_t stride = 0;  // in pixels
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// A point in device pixels; pixel (i, j) has its centre at (i + 0.5, j + 0.5).
struct DevicePoint {
  double x = 0;
  double y = 0;
  friend bool operator==(const DevicePoint&, const DevicePoint&) = default;
};

// Every pixel whose centre lies within radius of the polyline through points (one point: a
// round dot) gets the value pixel. Pixels covered by several pieces are written several times,
// so this is for opaque copying only, never for an inverting mix.
void FillRoundPolyline(const PixelTarget& target, std::span<const DevicePoint> points,
                       double radius, std::uint32_t pixel);

}  // namespace kuprova
