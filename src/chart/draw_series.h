#pragma once

#include "chart/plot.h"

namespace XlsxMultiplatform::chart {

/// The areas, bars or lines of a chart with axes. Only markers reach beyond the plot.
void DrawSeries(Engine& engine, const OuterClip& clip, const _PlotArea& plotArea, const Plot& plot);

}  // namespace XlsxMultiplatform::chart
