#pragma once

#include "chart/axis_scale.h"
#include "draw/text.h"

namespace XlsxMultiplatform::chart {

/// The angles at which labels are tried, in this order, before some of them are left out.
inline constexpr double kFlat = 0;
inline constexpr double kSlanted = -45;
inline constexpr double kUpright = -90;

/// The share of a slanted text's length that it covers of the axis.
inline constexpr double kSlantedShare = 0.707;

/// One for every `stride`th of `count` categories: its innermost text, or else its number.
std::vector<AxisLabel> MakeCategoryLabels(const _PlotArea& plotArea, std::int32_t count, std::int32_t stride);

/// Wraps, turns and leaves out labels until they fit side by side, and gives their angle.
double FitCategoryLabels(std::vector<AxisLabel>& labels, const Axis& axis, std::int32_t stride,
                         Z_POINTD plotSize, const DrawFont& font);

/// The width of the widest label and the height of the highest.
Z_POINTD MeasureLabels(const std::vector<AxisLabel>& labels, const DrawFont& font);

/// Keeps the first label and every `skip`th after it.
void SkipLabels(std::vector<AxisLabel>& labels, std::int32_t skip);

}  // namespace XlsxMultiplatform::chart
