#pragma once

#include "render/page_context.h"

namespace XlsxMultiplatform {

/// Draws the chart part that a `c:chart` of the sheet's drawing refers to; nothing when it names none.
void DrawXlsxChart(const PageContext& page, XmlNode chartReference, const Z_RECTD& box);

}  // namespace XlsxMultiplatform
