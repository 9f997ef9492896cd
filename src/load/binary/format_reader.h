// The records of a binary styles part that say how a cell looks. `dpi` is the vertical resolution.
#pragma once

#include "biff/records.h"
#include "style/color.h"
#include "style/formats.h"

namespace XlsxMultiplatform {

/// A face or a size that the record does not give is that of `fallback`.
MyLogFont ParseXlsbFont(const biff::XlsbRecord& record, const Palette& palette, double dpi,
                        const MyLogFont& fallback);

/// A gradient is its first colour, and a pattern the nearest hatch.
_MyBrush ParseXlsbFill(const biff::XlsbRecord& record, const Palette& palette);

MyBorder ParseXlsbBorder(const biff::XlsbRecord& record, const Palette& palette);

Dxf ParseXlsbDxf(const biff::XlsbRecord& record, const Palette& palette, double dpi);

}  // namespace XlsxMultiplatform
