// Where the parts of a chart stand in its frame.
#pragma once

#include "chart/legend.h"
#include "chart/plot.h"

namespace XlsxMultiplatform::chart {

struct ChartLayout {
  std::optional<TitleLayout> title;
  std::optional<LegendLayout> legend;
  Plot plot;  ///< that of a pie has only its rectangle
};

/// The title and the legend take their room first; the plot has the rest, less the room of its labels.
ChartLayout LayOutChart(const _CHARTSPACE& space, const Z_RECTD& frame, const GeneralProperties& context);

}  // namespace XlsxMultiplatform::chart
