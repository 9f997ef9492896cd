// The colours of DrawingML: themes, shapes and charts.
#pragma once

#include <optional>

#include "base/xml.h"
#include "style/theme.h"

namespace XlsxMultiplatform {

/// The colour that a child of `parent` names; none when there is no such child. Modifiers and alpha count
/// only in an `a:schemeClr`.
std::optional<Color> ParseDrawingXlsxColor(XmlNode parent, const Theme& theme);

/// The `a:alpha` of a colour element such as `a:srgbClr`, as a share; 1 when it has none.
double ParseAlpha(XmlNode colorElement);

}  // namespace XlsxMultiplatform
