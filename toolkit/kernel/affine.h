// A Z_MATRIX as a value to calculate with.
#pragma once

#include <zembra/kernel.h>

#include <array>

namespace zbkrn {

struct Affine {
  double m11 = 1, m12 = 0, m21 = 0, m22 = 1, dx = 0, dy = 0;

  static Affine From(const Z_MATRIX& matrix);
  static Affine Translation(double x, double y) { return {.dx = x, .dy = y}; }
  static Affine Scaling(double x, double y) { return {.m11 = x, .m22 = y}; }
  /// Clockwise on the page; exact for multiples of a right angle.
  static Affine Rotation(double degrees);

  Z_MATRIX ToMatrix() const;
  /// This step, and `next` after it.
  Affine Then(const Affine& next) const;

  Z_POINTD Map(Z_POINTD point) const {
    return {m11 * point.x + m21 * point.y + dx, m12 * point.x + m22 * point.y + dy};
  }
  std::array<Z_POINTD, 4> MapCorners(const Z_RECTD& rect) const;
  /// The bounds of the four mapped corners.
  Z_RECTD MapBounds(const Z_RECTD& rect) const;

  bool operator==(const Affine&) const = default;
};

/// Clockwise from the corner (x, y).
inline std::array<Z_POINTD, 4> CornersOf(const Z_RECTD& rect) {
  const double right = rect.x + rect.width;
  const double bottom = rect.y + rect.height;
  return {{{rect.x, rect.y}, {right, rect.y}, {right, bottom}, {rect.x, bottom}}};
}

}  // namespace zbkrn
