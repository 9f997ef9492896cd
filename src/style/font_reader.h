// The `font` elements of the styles part, and the `rPr` elements of rich text, which say the same things.
#pragma once

#include "base/xml.h"
#include "style/color.h"
#include "style/styles.h"

namespace XlsxMultiplatform {

/// Just the properties that the element gives.
Dxf::DxfFont ParseDxfFont(XmlNode element, const Palette& palette, double dpi);

/// A whole font: the face and the size that the element does not give are those of `fallback`.
MyLogFont ParseFont(XmlNode element, const Palette& palette, double dpi, const MyLogFont& fallback);

/// The workbook's first font as the unit of its columns. Here a property counts only when its value is
/// written out.
NormalFont ParseNormalFont(XmlNode element);

}  // namespace XlsxMultiplatform
