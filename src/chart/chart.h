// Charts: a chart part is parsed into the model, laid out in its frame, and drawn.
#pragma once

#include "base/xml.h"
#include "chart/general_properties.h"

namespace XlsxMultiplatform::chart {

/// Draws a `c:chartSpace` from the values that it caches, and nothing outside `chartRect`. A chart of a kind
/// that is not drawn leaves its frame empty.
void DrawChart(const GeneralProperties& context, Engine& engine, XmlNode chartSpace,
               const Z_RECTD& chartRect);

}  // namespace XlsxMultiplatform::chart
