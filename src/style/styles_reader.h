// The styles part of an XML workbook. `dpi` is the vertical resolution, at which fonts are sized.
#pragma once

#include "base/abort_poll.h"
#include "base/xml.h"
#include "style/color.h"
#include "style/styles.h"

namespace XlsxMultiplatform {

/// An empty node gives the styles of a workbook without a styles part: one plain format and one font.
XlsxStyles ParseStylesXml(XmlNode styleSheet, const Theme& theme, double dpi, const AbortPoll& poll = {});

/// The `rPr` element of a run of rich text.
MyLogFont ParseRunFont(XmlNode rPr, const XlsxStyles& styles, const Theme& theme, double dpi);

/// Gives each id that a cell format uses, and that the workbook has no code for, its built-in code.
void AddBuiltinNumberFormats(XlsxStyles& styles);

/// The pen for a kind of line, by its number in the binary format.
PenStyle MapBorderStyle(std::size_t number);

/// A `dxf` element.
Dxf ParseDxf(XmlNode element, const Palette& palette, double dpi);

}  // namespace XlsxMultiplatform
