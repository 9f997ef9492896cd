#pragma once

#include "draw/scopes.h"
#include "style/theme.h"

namespace XlsxMultiplatform::chart {

/// What one chart frame is drawn with.
struct GeneralProperties {
  const Theme& theme;
  Engine& utilEngine;  ///< measures the texts
  double dpi = 96;
  double scale = 1;      ///< the sheet's print scale: texts and gaps follow it, lines and markers do not
  OuterClip clipRect{};  ///< the page's clip, which holds again after the chart
  AbortPoll poll{};

  double FontHeight(double points) const { return PointsToPixels(points, dpi) * scale; }
  /// A length that does not follow the print scale, in whole pixels.
  double WholePixels(double points) const { return Round(PointsToPixels(points, dpi)); }
  /// Between the frame and a title or a legend.
  double Gap() const { return 12.3 * scale; }
};

}  // namespace XlsxMultiplatform::chart
