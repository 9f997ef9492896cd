// What every element of a chart may have: fill and outline, a font, a place.
#pragma once

#include "base/xml.h"
#include "chart/general_properties.h"
#include "chart/model.h"

namespace XlsxMultiplatform::chart {

/// The `c:spPr` of `owner`. `automatic` gives the fill, the line or the line's width that it does not name.
_SHAPEPR ParseShapeProperties(XmlNode owner, const _SHAPEPR& automatic, const GeneralProperties& context);

/// The size, in points, of the texts that name none; titles are larger.
inline constexpr double kDefaultFontSize = 10;

/// Black Calibri.
_RunProps DefaultRunProperties(double points, const GeneralProperties& context);

/// What an `a:rPr` or its kin changes of `inherited`.
_RunProps ParseRunProperties(XmlNode element, _RunProps inherited, const GeneralProperties& context);

/// The run properties in the `c:txPr` of `owner`.
XmlNode FindTextProperties(XmlNode owner);

/// The `c:layout` of `owner`; none when its place is automatic.
std::optional<_LAYOUT> ParseLayout(XmlNode owner);

/// The content of a `c:v` or an `a:t`, as far as a chart shows it.
std::u16string ParseText(std::string_view content);

/// The text of a `c:tx` that holds one or refers to a cell.
std::u16string ParseCachedText(XmlNode tx);

}  // namespace XlsxMultiplatform::chart
