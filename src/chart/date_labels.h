#pragma once

#include "chart/axis_scale.h"
#include "draw/text.h"

namespace XlsxMultiplatform::chart {

/// Gives a scale of dates its labels and their angle: from the first date on, in the shortest step of days,
/// months or years at which they fit side by side.
void FitDateLabels(AxisScale& scale, const Axis& axis, DateSystem dateSystem, double axisLength,
                   const DrawFont& font);

}  // namespace XlsxMultiplatform::chart
