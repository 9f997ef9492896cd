#pragma once

#include "chart/parse_look.h"

namespace XlsxMultiplatform::chart {

/// Adds the series of a chart-type element and their categories to a plot area that has its kind and its
/// axes. The x axis gets the kind that the data bear out.
void ParseSeries(XmlNode typeElement, const GeneralProperties& context, _PlotArea& plotArea);

}  // namespace XlsxMultiplatform::chart
