#pragma once

#include "load/conditional_format.h"
#include "package/package.h"
#include "style/color.h"

namespace XlsxMultiplatform {

/// The `conditionalFormatting` children of a `worksheet` element, and the icon sets of its extensions.
SheetRules ReadConditionalFormats(XlsxPackage& package, XmlNode worksheet, const Palette& palette);

}  // namespace XlsxMultiplatform
