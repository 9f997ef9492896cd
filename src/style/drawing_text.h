// The runs of DrawingML text, which shapes and charts write alike.
#pragma once

#include <optional>

#include "base/xml.h"
#include "style/theme.h"

namespace XlsxMultiplatform {

/// What a child of an `a:p` adds to its paragraph: the text of a run or a field, or a line feed. Nothing for
/// any other child.
std::optional<std::string_view> FindRunText(XmlNode child);

/// The size that an `a:rPr` or its kin names, in points.
std::optional<double> ParseFontSize(XmlNode properties);

/// `name` is a face, or one of the words for the theme's two fonts. An empty one changes nothing.
void SetTypeface(_DOC_LOGFONT& font, std::string_view name, const Theme& theme);

/// Changes what an `a:rPr` or its kin names, and leaves the rest of the font.
void ApplyRunProperties(_DOC_LOGFONT& font, XmlNode properties, const Theme& theme, double dpi);

}  // namespace XlsxMultiplatform
