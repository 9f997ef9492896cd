// Which plots of a chart part are drawn: the chart drawer draws them, and the page keeper asks whether a
// chart draws anything before it keeps a page for it.
#pragma once

#include <cstddef>
#include <string_view>

#include "base/xml.h"

namespace XlsxMultiplatform {

/// The plots that are drawn, in the order in which one is chosen when a plot area holds several.
inline constexpr std::string_view kDrawnPlots[] = {"c:pie3DChart", "c:areaChart",  "c:barChart",
                                                   "c:lineChart",  "c:radarChart", "c:scatterChart",
                                                   "c:pieChart",   "c:bar3DChart"};

struct DrawnPlot {
  XmlNode element;       ///< null when the chart draws nothing at all, not even its frame
  std::size_t kind = 0;  ///< its place in kDrawnPlots
};

/// The plot that the chart of `chartSpace` draws: the first of kDrawnPlots that its plot area holds.
DrawnPlot FindDrawnPlot(XmlNode chartSpace);

}  // namespace XlsxMultiplatform
