#pragma once

#include "base/xml.h"
#include "chart/general_properties.h"
#include "chart/model.h"

namespace XlsxMultiplatform::chart {

/// None for a `c:chartSpace` without a chart of a kind that is drawn. Of several kinds in one plot area only
/// one is read.
std::optional<_CHARTSPACE> ParseChartSpace(XmlNode chartSpace, const GeneralProperties& context);

}  // namespace XlsxMultiplatform::chart
