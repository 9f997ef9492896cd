// A pen as it acts on the device.
#pragma once

#include <zembra/drawing.h>

#include <vector>

#include "drawing/geometry.h"

namespace zbdrw {

/// Lengths are in pixels, and none is below one.
struct Stroke {
  /// Many times the side of a page; with its mitres it stays far inside Cairo's fixed-point range.
  static constexpr double kMaxWidth = 32768;
  /// A corner whose tip would be longer than this many widths is cut off.
  static constexpr double kMitreLimit = 10;

  Color color;
  double width;
  /// Dashes and gaps in turn, an even number of them; none for a solid line.
  std::vector<double> dashes;
  /// Whether a line covers its two end points, so that the separate sides of a cell meet in its corners.
  bool coversEnds;

  /// The width of a horizontal or vertical line, which is always whole pixels.
  int Thickness() const { return static_cast<int>(std::ceil(width - 0.5)); }
  /// How far from its figure the stroke can be seen.
  int Reach() const { return Snap(width * kMitreLimit / 2) + 2; }
};

}  // namespace zbdrw
