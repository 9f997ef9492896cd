// The geometry of a shape, in device coordinates.
#pragma once

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "drawing/meter.h"
#include "drawing/outline.h"

namespace zbdrw {

/// One figure. When it is closed, its first point is not repeated at the end.
struct Polyline {
  std::vector<Z_POINTD> points;
  bool isClosed = false;
};

/// The outline's figures with every coordinate within kFarthest; one with a point that is no number is left
/// out. Curves are followed closely only where they pass through `window`. Throws std::bad_alloc for millions
/// of points.
std::vector<Polyline> Flatten(const Outline& outline, const Affine& transform, const PixelBox& window,
                              Meter& meter);

/// The figure with what leaves the window laid flat along its border, which changes nothing inside it.
Polyline Fold(std::span<const Z_POINTD> points, bool isClosed, const PixelBox& window);

/// Calls `visit(from, to)` for each segment.
template <typename Visit>
void ForEachSegment(std::span<const Z_POINTD> points, bool isClosed, const Visit& visit) {
  for (std::size_t i = 1; i < points.size(); ++i) visit(points[i - 1], points[i]);
  if (isClosed && points.size() > 1) visit(points.back(), points.front());
}

/// Whether every segment is horizontal or vertical.
bool IsUpright(std::span<const Z_POINTD> points, bool isClosed);

/// Two opposite corners, when the figures enclose one upright rectangle and nothing else.
std::optional<std::pair<Z_POINTD, Z_POINTD>> AsUprightRectangle(std::span<const Polyline> figures);

/// The pixels that the points lie in or between.
PixelBox BoundsOf(std::span<const Z_POINTD> points);
PixelBox BoundsOf(std::span<const Polyline> figures);

}  // namespace zbdrw
