#include "style/chart_plot.h"

#include <string_view>

namespace XlsxMultiplatform {

XmlNode FindDrawnPlot(XmlNode chartSpace) {
  constexpr std::string_view kDrawnPlots[] = {"c:pie3DChart", "c:areaChart",    "c:barChart", "c:lineChart",
                                              "c:radarChart", "c:scatterChart", "c:pieChart", "c:bar3DChart"};
  const XmlNode plotArea = XmlChild(chartSpace, "c:chart", "c:plotArea");
  for (const std::string_view name : kDrawnPlots) {
    if (const XmlNode plot = XmlChild(plotArea, name)) return plot;
  }
  return {};
}

}  // namespace XlsxMultiplatform
