#pragma once

#include <span>

#include "base/xml.h"
#include "style/table_style.h"

namespace XlsxMultiplatform {

/// The `tableStyles` element of a styles part. Without one a workbook has no styles, not even the built-in.
TableStyles ParseTableStyles(XmlNode list, std::span<const Dxf> dxfs, const Theme& theme);

}  // namespace XlsxMultiplatform
