// The four sides of a rectangle, so that a rule of the layout is written once for all of them.
#pragma once

#include <cstddef>
#include <iterator>

#include "draw/geometry.h"

namespace XlsxMultiplatform::chart {

enum class Side { Left, Top, Right, Bottom };

inline constexpr Side kSides[] = {Side::Left, Side::Top, Side::Right, Side::Bottom};

constexpr bool IsHorizontal(Side side) { return side == Side::Top || side == Side::Bottom; }

constexpr Side Opposite(Side side) {
  return kSides[(static_cast<std::size_t>(side) + 2) % std::size(kSides)];
}

/// 1 where coordinates grow away from the rectangle, else -1.
constexpr double Outward(Side side) { return side == Side::Right || side == Side::Bottom ? 1 : -1; }

/// The x of an upright side, the y of a horizontal one.
constexpr double Edge(const Z_RECTD& rect, Side side) {
  if (IsHorizontal(side)) return side == Side::Top ? rect.y : Bottom(rect);
  return side == Side::Left ? rect.x : Right(rect);
}

/// With one edge moved; the others stay.
constexpr Z_RECTD WithEdge(const Z_RECTD& rect, Side side, double edge) {
  const auto at = [&](Side other) { return other == side ? edge : Edge(rect, other); };
  return RectFromEdges(at(Side::Left), at(Side::Top), at(Side::Right), at(Side::Bottom));
}

/// From the edge of `inner` out to that of `outer`; negative where `inner` sticks out.
constexpr double Room(const Z_RECTD& inner, const Z_RECTD& outer, Side side) {
  return (Edge(outer, side) - Edge(inner, side)) * Outward(side);
}

/// The point that lies at `along` in the direction of a side, and at `across` in the other.
constexpr Z_POINTD PointBy(Side side, double along, double across) {
  return IsHorizontal(side) ? Z_POINTD{along, across} : Z_POINTD{across, along};
}

/// Moved no further than it takes to lie in `outer`; if it is too large, its top left corner does.
constexpr Z_RECTD MovedInto(const Z_RECTD& rect, const Z_RECTD& outer) {
  return {std::max(outer.x, std::min(rect.x, Right(outer) - rect.width)),
          std::max(outer.y, std::min(rect.y, Bottom(outer) - rect.height)), rect.width, rect.height};
}

/// The largest square in the middle of the rectangle.
constexpr Z_RECTD CenteredSquare(const Z_RECTD& rect) {
  const double side = std::min(rect.width, rect.height);
  return Inflated(rect, (side - rect.width) / 2, (side - rect.height) / 2);
}

}  // namespace XlsxMultiplatform::chart
