#include "style/drawing_color.h"

#include "base/name_table.h"
#include "style/color.h"
#include "style/hsl.h"
#include "style/preset_colors.h"

namespace XlsxMultiplatform {
namespace {

// Hues are written in 60000ths of a degree, and 360 degrees of them make one turn: 10800000
// becomes 0.5.
constexpr double kFullTurn = 21'600'000;

/// The same in every workbook, whatever its theme says.
constexpr Named<Color> kFixedSchemeColors[] = {
    {"bg1", kWhite}, {"bg2", FromRgb(0xEEECE1)}, {"tx1", kBlack}, {"tx2", FromRgb(0x1F497D)}};

/// Written as "75000" or as "75%".
double ReadShare(XmlNode element, const char* attribute) {
  // "75000" is divided by 100000 and "75%" by 100, so both give 0.75.
  const bool isPercent = XmlAttribute(element, attribute).ends_with('%');
  return XmlDouble(element, attribute) / (isPercent ? 100 : 100'000);
}

// `absent` has to be the value that changes nothing in the caller's sum: 1 for a factor, 0 for an
// offset. A modifier without `val` counts as absent.
double ReadModifier(XmlNode colorElement, std::string_view name, double absent) {
  const XmlNode modifier = XmlChild(colorElement, name);
  return XmlHas(modifier, "val") ? ReadShare(modifier, "val") : absent;
}

Color RgbFromHsl(XmlNode element) {
  return FromHSLA({XmlInt(element, "hue") / kFullTurn, ReadShare(element, "sat"), ReadShare(element, "lum")});
}

Color RgbFromSCRGB(XmlNode element) {
  const auto channel = [&](const char* name) { return ToChannel(ReadShare(element, name)); };
  return MakeColor(channel("r"), channel("g"), channel("b"));
}

Color GetSchemeColor(std::string_view name, const Theme& theme) {
  const std::optional<SchemeSlot> slot = FindSchemeSlot(name);
  if (slot && theme.colorScheme) return (*theme.colorScheme)[*slot];
  return FindNamed(kFixedSchemeColors, name).value_or(kBlack);
}

Color ParseSchemeColor(XmlNode element, const Theme& theme) {
  Hsl hsl = RGB2HSL(GetSchemeColor(XmlAttribute(element, "val"), theme));
  // The factor comes before the offset: a luminance of 0.4 with 75000 and 25000 gives 0.4 * 0.75 +
  // 0.25 = 0.55, where the other order would give 0.4875.
  hsl.luminance *= ReadModifier(element, "a:lumMod", 1);
  hsl.luminance += ReadModifier(element, "a:lumOff", 0);
  const Color color = FromHSLA(hsl, ParseAlpha(element));
  const XmlNode shade = XmlChild(element, "a:shade");
  return XmlHas(shade, "val") ? Shaded(color, ReadShare(shade, "val")) : color;
}

}  // namespace

std::optional<Color> ParseDrawingXlsxColor(XmlNode parent, const Theme& theme) {
  if (const XmlNode hsl = XmlChild(parent, "a:hslClr")) return RgbFromHsl(hsl);
  if (const XmlNode preset = XmlChild(parent, "a:prstClr")) {
    return RgbFromPreset(XmlAttribute(preset, "val")).value_or(kBlack);
  }
  if (const XmlNode rgb = XmlChild(parent, "a:srgbClr")) return GetRgbFromHex(XmlAttribute(rgb, "val"));
  if (const XmlNode shares = XmlChild(parent, "a:scrgbClr")) return RgbFromSCRGB(shares);
  if (const XmlNode scheme = XmlChild(parent, "a:schemeClr")) return ParseSchemeColor(scheme, theme);
  // The colour that the writer saved is used, not the present one of this system.
  if (const XmlNode sys = XmlChild(parent, "a:sysClr")) return GetRgbFromHex(XmlAttribute(sys, "lastClr"));
  return std::nullopt;
}

double ParseAlpha(XmlNode colorElement) { return ReadModifier(colorElement, "a:alpha", 1); }

}  // namespace XlsxMultiplatform
