/*
 * Opens the part named by the relationship id of a chart reference and draws its chart space into
 * the given box.
 */
#include "render/chart_frame.h"

#include "chart/chart.h"

namespace XlsxMultiplatform {

void DrawXlsxChart(const PageContext& page, XmlNode chartReference, const Z_RECTD& box) {
  const XmlDocument part =
      OpenPartById(page.package, page.sheet.drawing.relationships, XmlAttribute(chartReference, "r:id"));
  // `dpi` leaves the print scale out, since `scale` hands it over separately;
  // PageContext::Resolution would already include it.
  const chart::GeneralProperties context{.theme = page.workbook.theme,
                                         .utilEngine = page.utilEngine,
                                         .dpi = static_cast<double>(page.workbook.Options.uXResolution),
                                         .scale = page.sheet.dPrintScale,
                                         .clipRect = page.marginsRect,
                                         .poll = page.poll};
  chart::DrawChart(context, page.engine, XmlChild(part.Top(), "c:chartSpace"), box);
}

}  // namespace XlsxMultiplatform
