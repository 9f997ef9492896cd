/*
 * Reads the text and font properties of DrawingML runs. ApplyRunProperties edits a font that
 * already holds values, so outer properties have to be applied before inner ones for the inner to
 * win. What an element does not name keeps its earlier value.
 */
#include "style/drawing_text.h"

#include "base/limits.h"
#include "base/text.h"
#include "draw/geometry.h"

namespace XlsxMultiplatform {
namespace {

/// An attribute that is on unless it holds the word `off`.
bool ParseDecoration(XmlNode properties, const char* attribute, std::string_view off, bool inherited) {
  // The attribute holds a word, not a boolean: "sng" and "dbl" both underline.
  return XmlHas(properties, attribute) ? XmlAttribute(properties, attribute) != off : inherited;
}

}  // namespace

std::optional<std::string_view> FindRunText(XmlNode child) {
  if (XmlIsNamed(child, "a:br")) return "\n";
  if (XmlIsNamed(child, "a:r") || XmlIsNamed(child, "a:fld")) return XmlContent(XmlChild(child, "a:t"));
  return std::nullopt;
}

std::optional<double> ParseFontSize(XmlNode properties) {
  constexpr double kUnitsPerPoint = 100;
  const double points = XmlInt(properties, "sz") / kUnitsPerPoint;
  // Sizes are in hundredths of a point, so 1100 is 11 points. Zero and less count as not given.
  if (points <= 0) return std::nullopt;
  return std::min(points, limits::kMaxFontPoints);
}

void SetTypeface(_DOC_LOGFONT& font, std::string_view name, const Theme& theme) {
  // Only the prefix is compared, so "+mj-lt" and "+mj-ea" both give the major font.
  const std::u16string face = name.starts_with("+mj-")   ? theme.majorFont
                              : name.starts_with("+mn-") ? theme.minorFont
                                                         : ToUtf16(name);
  if (!face.empty()) font.lfFaceName = Head(face, limits::kMaxFaceName);
}

void ApplyRunProperties(_DOC_LOGFONT& font, XmlNode properties, const Theme& theme, double dpi) {
  if (const std::optional<double> points = ParseFontSize(properties)) {
    font.dHeight = PointsToPixels(*points, dpi);
  }
  if (XmlHas(properties, "b")) font.lfWeight = XmlBool(properties, "b") ? kBoldWeight : kNormalWeight;
  font.lfItalic = XmlBool(properties, "i", font.lfItalic);
  font.lfUnderline = ParseDecoration(properties, "u", "none", font.lfUnderline) || XmlChild(properties, "u");
  font.lfStrikeOut = ParseDecoration(properties, "strike", "noStrike", font.lfStrikeOut);
  SetTypeface(font, XmlAttribute(XmlChild(properties, "a:latin"), "typeface"), theme);
}

}  // namespace XlsxMultiplatform
