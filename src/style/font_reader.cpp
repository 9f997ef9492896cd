/*
 * Reads a font element into one of three forms. ParseDxfFont keeps a property that is not given as
 * an empty optional, which is not the same as one switched off. ParseFont lays that result over a
 * font that starts from the fallback, and ParseNormalFont fills the gaps with defaults and keeps
 * its size in points, not pixels.
 */
#include "style/font_reader.h"

#include <algorithm>

#include "base/limits.h"
#include "draw/geometry.h"

namespace XlsxMultiplatform {
namespace {

std::optional<std::u16string> ReadFace(XmlNode font) {
  XmlNode name = XmlChild(font, "name");
  // Rich text names its face in `rFont`, the styles part in `name`.
  if (!name) name = XmlChild(font, "rFont");
  if (!XmlHas(name, "val")) return std::nullopt;
  return XmlText(name, "val").substr(0, limits::kMaxFaceName);
}

std::optional<double> ReadPoints(XmlNode font) {
  const XmlNode size = XmlChild(font, "sz");
  if (!XmlHas(size, "val")) return std::nullopt;
  // A negative size counts by its magnitude, so -11 is 11 points.
  return std::min(std::abs(XmlDouble(size, "val")), limits::kMaxFontPoints);
}

std::optional<std::uint8_t> ReadCharSet(XmlNode font) {
  const XmlNode charSet = XmlChild(font, "charset");
  if (!XmlHas(charSet, "val")) return std::nullopt;
  return static_cast<std::uint8_t>(XmlInt(charSet, "val"));
}

/// An element such as `<i/>`, which switches its property on unless its value says otherwise.
std::optional<bool> ReadSwitch(XmlNode font, std::string_view name) {
  const XmlNode element = XmlChild(font, name);
  if (!element) return std::nullopt;
  return XmlBool(element, "val", true);
}

std::optional<bool> ReadUnderline(XmlNode font) {
  const std::string_view kind = XmlAttribute(XmlChild(font, "u"), "val");
  // These words are not booleans, so they are tested before ReadSwitch. The prefix also covers
  // "singleAccounting" and "doubleAccounting".
  if (kind.starts_with("single") || kind.starts_with("double")) return true;
  return ReadSwitch(font, "u");
}

constexpr std::int32_t Weight(bool isBold) { return isBold ? kBoldWeight : kNormalWeight; }

}  // namespace

Dxf::DxfFont ParseDxfFont(XmlNode element, const Palette& palette, double dpi) {
  Dxf::DxfFont font;
  // Text whose colour cannot be resolved is black, not the white that ParseXlsxColor would
  // otherwise put in.
  if (const XmlNode color = XmlChild(element, "color")) font.color = ParseXlsxColor(color, palette, kBlack);
  font.face = ReadFace(element);
  if (const std::optional<double> points = ReadPoints(element)) font.size = PointsToPixels(*points, dpi);
  if (const std::optional<bool> isBold = ReadSwitch(element, "b")) font.weight = Weight(*isBold);
  font.italic = ReadSwitch(element, "i");
  font.strikeOut = ReadSwitch(element, "strike");
  font.underline = ReadUnderline(element);
  font.charSet = ReadCharSet(element);
  return font;
}

MyLogFont ParseFont(XmlNode element, const Palette& palette, double dpi, const MyLogFont& fallback) {
  // Only the height and the face are taken over; the fallback's weight, slant and colour are not.
  MyLogFont font{
      {.dHeight = fallback.lf.dHeight, .lfCharSet = kDefaultCharSet, .lfFaceName = fallback.lf.lfFaceName}};
  ApplyFontOverride(ParseDxfFont(element, palette, dpi), font, true);
  return font;
}

NormalFont ParseNormalFont(XmlNode element) {
  // No default is passed here, so a bare `<b/>` leaves the weight normal, where ReadSwitch would
  // make it bold.
  const auto isOn = [&](std::string_view name) { return XmlBool(XmlChild(element, name), "val"); };
  return {ReadPoints(element).value_or(kDefaultFontPoints),
          {.lfWeight = Weight(isOn("b")),
           .lfItalic = isOn("i"),
           .lfUnderline = XmlHas(XmlChild(element, "u"), "val") && ReadUnderline(element) == true,
           .lfStrikeOut = isOn("strike"),
           .lfCharSet = ReadCharSet(element).value_or(kDefaultCharSet),
           .lfFaceName = ReadFace(element).value_or(kDefaultFontFace)}};
}

}  // namespace XlsxMultiplatform
