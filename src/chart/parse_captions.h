// The texts around a plot: titles and the legend.
#pragma once

#include "chart/parse_look.h"

namespace XlsxMultiplatform::chart {

/// A `c:title`, `autoFontSize` points high unless it says otherwise. Without a text of its own it takes
/// `defaultText`, and there is no title when that is empty too.
std::optional<Title> ParseTitle(XmlNode element, double autoFontSize, std::u16string_view defaultText,
                                const GeneralProperties& context);

std::optional<Legend> ParseLegend(XmlNode element, const GeneralProperties& context);

}  // namespace XlsxMultiplatform::chart
