// Device space, in which pixel (x, y) is the square from (x, y) to (x + 1, y + 1).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "kernel/affine.h"

namespace zbdrw {

using zbkrn::Affine;

/// Device coordinates are held within this distance: far outside any bitmap, yet their differences fit an
/// int.
constexpr double kFarthest = 1e9;
/// Coordinates closer than this are one coordinate, reached by different arithmetic.
constexpr double kRoundingNoise = 1e-6;

/// The nearest whole coordinate. What is no number lands far outside.
inline int Snap(double coordinate) {
  const double held = coordinate > -kFarthest ? std::min(coordinate, kFarthest) : -kFarthest;
  // Made positive, a number is rounded down by the conversion, which is much quicker than std::floor.
  return static_cast<int>(held + kFarthest + 0.5 + kRoundingNoise) - static_cast<int>(kFarthest);
}

inline bool AreEqual(double a, double b) { return a == b || std::abs(a - b) < kRoundingNoise; }

inline bool AreEqual(Z_POINTD a, Z_POINTD b) { return AreEqual(a.x, b.x) && AreEqual(a.y, b.y); }

inline bool IsNumber(Z_POINTD point) { return !std::isnan(point.x) && !std::isnan(point.y); }

inline double Distance(Z_POINTD a, Z_POINTD b) { return std::hypot(a.x - b.x, a.y - b.y); }

inline Z_POINTD Between(Z_POINTD from, Z_POINTD to, double share) {
  return {from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share};
}

/// Whether each axis keeps its place, though it may be stretched or mirrored.
inline bool KeepsAxes(const Affine& transform) {
  return AreEqual(transform.m12, 0) && AreEqual(transform.m21, 0);
}

/// Whether each axis takes the place of the other, as in a quarter turn.
inline bool SwapsAxes(const Affine& transform) {
  return AreEqual(transform.m11, 0) && AreEqual(transform.m22, 0);
}

/// The pixels from (left, top) up to, but without, (right, bottom).
struct PixelBox {
  int left = 0, top = 0, right = 0, bottom = 0;

  /// With each edge at the nearest whole coordinate.
  static PixelBox Between(Z_POINTD a, Z_POINTD b) {
    return {Snap(std::min(a.x, b.x)), Snap(std::min(a.y, b.y)), Snap(std::max(a.x, b.x)),
            Snap(std::max(a.y, b.y))};
  }

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  std::size_t Area() const { return IsEmpty() ? 0 : std::size_t{1} * Width() * Height(); }
  bool IsEmpty() const { return right <= left || bottom <= top; }
  bool Contains(double x, double y) const { return x >= left && x < right && y >= top && y < bottom; }

  Z_RECTD ToRect() const { return {1.0 * left, 1.0 * top, 1.0 * Width(), 1.0 * Height()}; }
  PixelBox Grown(int margin) const { return {left - margin, top - margin, right + margin, bottom + margin}; }
  PixelBox Moved(int x, int y) const { return {left + x, top + y, right + x, bottom + y}; }

  PixelBox Within(const PixelBox& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }

  /// The smallest box that holds both.
  PixelBox With(const PixelBox& other) const {
    if (IsEmpty() || other.IsEmpty()) return IsEmpty() ? other : *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
  }
};

/// Cuts an area into pieces that are small enough to be worked on in a buffer, whatever the size of the page.
template <typename Visit>
void ForEachTile(const PixelBox& area, const Visit& visit) {
  constexpr int kTileSide = 2048;
  for (int top = area.top; top < area.bottom; top += kTileSide) {
    for (int left = area.left; left < area.right; left += kTileSide) {
      visit(PixelBox{left, top, left + kTileSide, top + kTileSide}.Within(area));
    }
  }
}

/// Stands for all of a pixel, as a coverage or an alpha.
constexpr std::uint8_t kFull = 255;

/// The product of two such shares.
inline std::uint8_t Multiply(unsigned a, unsigned b) {
  return static_cast<std::uint8_t>((a * b + kFull / 2) / kFull);
}

/// A view of how much of each pixel of `box` is covered.
struct Mask {
  PixelBox box;
  const std::uint8_t* coverage;
  std::size_t stride;

  const std::uint8_t* At(int x, int y) const { return coverage + (y - box.top) * stride + (x - box.left); }
};

}  // namespace zbdrw
