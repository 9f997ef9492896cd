#pragma once

#include "chart/model.h"

namespace XlsxMultiplatform::chart {

/// Puts each point of a stacked chart on those of the series before it. Positive and negative bars stack
/// apart. In a stack of percentages the magnitudes of a category add up to 1.
void StackSeries(_PlotArea& plotArea);

}  // namespace XlsxMultiplatform::chart
