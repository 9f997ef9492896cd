// Which plots of a chart part are drawn: the chart drawer draws them, and the page keeper asks whether a
// chart draws anything before it keeps a page for it.
#pragma once

#include "base/xml.h"

namespace XlsxMultiplatform {

/// The plot that a chart draws: the first of the kinds that are drawn, by their order in this file's table,
/// that the plot area of `chartSpace` holds. Null when it holds none, and the chart draws nothing at all, not
/// even its frame.
XmlNode FindDrawnPlot(XmlNode chartSpace);

}  // namespace XlsxMultiplatform
