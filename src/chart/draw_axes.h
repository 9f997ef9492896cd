#pragma once

#include "chart/plot.h"

namespace XlsxMultiplatform::chart {

/// What lies under the series: the gridlines and the axis lines, or the web of a radar.
void DrawPhase1(Engine& engine, const Plot& plot);

/// What lies over them: tick marks, labels and the titles of the axes.
void DrawPhase2(Engine& engine, const Plot& plot);

}  // namespace XlsxMultiplatform::chart
