// What an axis shows, in the units of its data. Ticks, labels and points all reach the page through Share,
// so they cannot disagree.
#pragma once

#include <string>
#include <vector>

#include "chart/general_properties.h"
#include "chart/model.h"

namespace XlsxMultiplatform::chart {

struct AxisLabel {
  double value = 0;
  std::u16string text;
};

struct AxisScale {
  double computedMin = 0;
  double computedMax = 0;
  double slot = 1;     ///< the width of one category
  double padding = 0;  ///< beyond each end: half a slot when the categories lie between the ticks
  bool isReversed = false;
  std::vector<double> majorTicks;
  std::vector<double> minorTicks;
  std::vector<AxisLabel> labels;
  double labelAngle = 0;  ///< degrees, clockwise

  /// 0 at the left or the bottom of the plot, 1 at the other end.
  double Share(double value) const;
};

/// Scales the x or the y axis of a plot area, and chooses labels that fit `plotSize`.
AxisScale Configure(const Axis& axis, const _PlotArea& plotArea, Z_POINTD plotSize,
                    const GeneralProperties& context);

}  // namespace XlsxMultiplatform::chart
