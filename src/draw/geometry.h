// Lengths, angles and rectangles.
#pragma once

#include <zembra/kernel.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

namespace XlsxMultiplatform {

inline constexpr double kPointsPerInch = 72;
inline constexpr double kEmuPerInch = 914'400;
inline constexpr double kRadiansPerDegree = std::numbers::pi / 180;
/// The unit of every angle in DrawingML.
inline constexpr double kAngleUnitsPerDegree = 60'000;

constexpr double PointsToPixels(double points, double dpi) { return points * dpi / kPointsPerInch; }
constexpr double EmuToPixels(double emu, double dpi) { return emu * dpi / kEmuPerInch; }
constexpr Z_POINTD EmuToPixels(Z_POINTD emu, Z_POINTD dpi) {
  return {EmuToPixels(emu.x, dpi.x), EmuToPixels(emu.y, dpi.y)};
}

/// What a direction becomes when x and y are stretched by `scale`. It stays in its quadrant and its turn.
inline double StretchedAngle(double radians, Z_POINTD scale) {
  const double stretched = std::atan2(scale.y * std::sin(radians), scale.x * std::cos(radians));
  return radians + std::remainder(stretched - radians, 2 * std::numbers::pi);
}

constexpr double Right(const Z_RECTD& rect) { return rect.x + rect.width; }
constexpr double Bottom(const Z_RECTD& rect) { return rect.y + rect.height; }
constexpr Z_POINTD Center(const Z_RECTD& rect) { return {rect.x + rect.width / 2, rect.y + rect.height / 2}; }

constexpr Z_RECTD RectFromEdges(double left, double top, double right, double bottom) {
  return {left, top, right - left, bottom - top};
}

constexpr Z_RECTD Moved(const Z_RECTD& rect, double dx, double dy) {
  return {rect.x + dx, rect.y + dy, rect.width, rect.height};
}

/// Grown by `dx` to the left and the right and by `dy` up and down; negative amounts shrink it.
constexpr Z_RECTD Inflated(const Z_RECTD& rect, double dx, double dy) {
  return {rect.x - dx, rect.y - dy, rect.width + 2 * dx, rect.height + 2 * dy};
}

/// The corner and the size, each to the nearest whole pixel.
inline Z_RECTD Rounded(const Z_RECTD& rect) {
  return {std::round(rect.x), std::round(rect.y), std::round(rect.width), std::round(rect.height)};
}

/// Whether the rectangle is finite and both wider and higher than 0.
inline bool HasArea(const Z_RECTD& rect) {
  return rect.width > 0 && rect.height > 0 && std::isfinite(Right(rect)) && std::isfinite(Bottom(rect));
}

/// Whether the two overlap or share an edge.
constexpr bool Touches(const Z_RECTD& a, const Z_RECTD& b) {
  return a.x <= Right(b) && b.x <= Right(a) && a.y <= Bottom(b) && b.y <= Bottom(a);
}

/// What the two have in common; without area when that is nothing.
constexpr Z_RECTD Intersection(const Z_RECTD& a, const Z_RECTD& b) {
  const double left = std::max(a.x, b.x);
  const double top = std::max(a.y, b.y);
  return RectFromEdges(left, top, std::max(left, std::min(Right(a), Right(b))),
                       std::max(top, std::min(Bottom(a), Bottom(b))));
}

/// The smallest upright rectangle around what is added to it. Points that are not finite are passed over.
class Bounds {
 public:
  void Add(Z_POINTD point) {
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return;
    m_left = std::min(m_left, point.x);
    m_top = std::min(m_top, point.y);
    m_right = std::max(m_right, point.x);
    m_bottom = std::max(m_bottom, point.y);
  }
  void Add(const Z_RECTD& rect) {
    Add(Z_POINTD{rect.x, rect.y});
    Add(Z_POINTD{Right(rect), Bottom(rect)});
  }
  void Add(const std::optional<Z_RECTD>& rect) {
    if (rect) Add(*rect);
  }

  /// None until a point has been added.
  std::optional<Z_RECTD> Box() const {
    if (m_left > m_right) return std::nullopt;
    return RectFromEdges(m_left, m_top, m_right, m_bottom);
  }

 private:
  static constexpr double kInfinity = std::numeric_limits<double>::infinity();
  double m_left = kInfinity;
  double m_top = kInfinity;
  double m_right = -kInfinity;
  double m_bottom = -kInfinity;
};

}  // namespace XlsxMultiplatform
