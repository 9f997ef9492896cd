#pragma once

#include "base/xml.h"
#include "style/color.h"

namespace XlsxMultiplatform {

/// Writers put the colour of a solid fill into `fgColor` for a cell, and into `bgColor` for a differential
/// format.
enum class FillOwner { Cell, Dxf };

/// A `fill` element of the styles part. A gradient is its first colour, and a pattern the nearest hatch.
_MyBrush ConvertFillToBrush(XmlNode fill, const Palette& palette, FillOwner owner);

}  // namespace XlsxMultiplatform
