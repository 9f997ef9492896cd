/*
 * Tries the names of kDrawnPlots in turn, so the table's order decides between several plots, not
 * the document's.
 */
#include "style/chart_plot.h"

namespace XlsxMultiplatform {

DrawnPlot FindDrawnPlot(XmlNode chartSpace) {
  const XmlNode plotArea = XmlChild(chartSpace, "c:chart", "c:plotArea");
  for (std::size_t kind = 0; kind < std::size(kDrawnPlots); ++kind) {
    if (const XmlNode plot = XmlChild(plotArea, kDrawnPlots[kind])) return {plot, kind};
  }
  return {};
}

}  // namespace XlsxMultiplatform
