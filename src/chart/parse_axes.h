#pragma once

#include "chart/parse_look.h"

namespace XlsxMultiplatform::chart {

/// The axes of x and of y: the first two that the chart-type element names, or invisible ones in their place.
/// Their labels and titles are `defFontSize` points high unless they say otherwise.
std::pair<Axis, Axis> ParseAxes(XmlNode typeElement, double defFontSize, const GeneralProperties& context);

}  // namespace XlsxMultiplatform::chart
