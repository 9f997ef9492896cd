// The fills and lines of DrawingML as brushes and pens. A fill that names no colour is transparent. `dpi` is
// the resolution times any scale by which lines grow.
#pragma once

#include "base/xml.h"
#include "style/theme.h"

namespace XlsxMultiplatform {

/// An `a:solidFill`, or the `a:fillRef` of a shape's style.
_MyBrush ParseSolidFill(XmlNode fill, const Theme& theme);

/// An `a:gradFill` as the colour of its first stop; no brush without a stop.
_MyBrush ParseGradientFill(XmlNode fill, const Theme& theme);

/// The fill of an `xdr:sp` or its kin: its own, or else that of its style. `sheetColor` stands in for a
/// colour that a pattern does not name.
_MyBrush ShapeFillToBrush(XmlNode shape, const Theme& theme, Color sheetColor);

/// An `a:ln`; no pen unless it has a solid fill.
tagLOGPEN GetLineLogPen(XmlNode line, const Theme& theme, double dpi);

/// The outline of an `xdr:sp` or its kin: its own, or else that of its style.
tagLOGPEN GetShapeLogPen(XmlNode shape, const Theme& theme, double dpi);

}  // namespace XlsxMultiplatform
