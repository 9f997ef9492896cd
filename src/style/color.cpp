/*
 * Turns a colour reference into a colour in two steps: ReadColorRef notes which attribute names
 * it, then ResolveColor looks the value up and applies the tint. A lookup that has no answer
 * returns no value, and the caller's `unresolved` colour takes its place before the tint, so the
 * tint acts on that too. An index outside a table that does exist is black instead, and never
 * reaches `unresolved`.
 */
#include "style/color.h"

#include <array>
#include <charconv>

#include "style/hsl.h"

namespace XlsxMultiplatform {
namespace {

using zbsys::SystemColor;

// Used only when the workbook brings no palette of its own. Entries 8 to 15 repeat 0 to 7, so
// indexes 2 and 10 are both red.
constexpr std::array<std::uint32_t, kPaletteSize> kDefaultPalette = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF,  //
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF,  //
    0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080,  //
    0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF,  //
    0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF,  //
    0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,  //
    0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696,  //
    0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333,
};

// The indexes past the palette have gaps, so they are searched for instead of being used as
// positions; 70, for one, is not listed and ends up black.
constexpr std::pair<std::uint32_t, SystemColor> kSystemEntries[] = {
    {64, SystemColor::WindowText}, {65, SystemColor::Window},   {77, SystemColor::WindowText},
    {78, SystemColor::Window},     {81, SystemColor::InfoText}, {32767, SystemColor::WindowText},
};

// More than six digits means that alpha comes first, and it is dropped: "FF336699" gives 0x336699.
// Text without a leading hex digit leaves the 0 in place, which is black.
std::uint32_t ReadRgb(std::string_view text) {
  constexpr std::size_t kRgbDigits = 6;
  constexpr std::size_t kAlphaDigits = 2;
  if (text.size() > kRgbDigits) text.remove_prefix(kAlphaDigits);
  std::uint32_t rgb = 0;
  std::from_chars(text.data(), text.data() + text.size(), rgb, 16);
  return rgb;
}

/// Black for an index that names nothing.
Color GetColorFromPalette(std::span<const Color> indexedColors, std::uint32_t index) {
  if (index < kPaletteSize) {
    if (indexedColors.empty()) return FromRgb(kDefaultPalette[index]);
    // A workbook's own palette replaces the default one as a whole: an index past its end is
    // black, not the default entry of that number.
    return index < indexedColors.size() ? indexedColors[index] : kBlack;
  }
  for (const auto& [entry, color] : kSystemEntries) {
    if (entry == index) return GetSystemColor(color);
  }
  return kBlack;
}

std::optional<Color> FindBaseColor(const ColorRef& color, const Palette& palette) {
  switch (color.kind) {
    case ColorRef::Kind::Automatic: return kBlack;
    case ColorRef::Kind::Rgb: return FromRgb(color.value);
    case ColorRef::Kind::Indexed: return GetColorFromPalette(palette.indexedColors, color.value);
    case ColorRef::Kind::Theme: return GetThemeColor(palette.theme, color.value);
    case ColorRef::Kind::Unnamed: break;
  }
  return std::nullopt;
}

ColorRef ReadColorRef(XmlNode element) {
  using Kind = ColorRef::Kind;
  // A negative index wraps to a huge one, so it fails the range checks of the lookups instead of
  // reaching in front of a table.
  const auto index = [&](const char* name) { return static_cast<std::uint32_t>(XmlInt(element, name)); };
  const double tint = XmlDouble(element, "tint");
  if (XmlHas(element, "rgb")) return {Kind::Rgb, ReadRgb(XmlAttribute(element, "rgb")), tint};
  if (XmlHas(element, "indexed")) return {Kind::Indexed, index("indexed"), tint};
  if (XmlHas(element, "theme")) return {Kind::Theme, index("theme"), tint};
  return {XmlBool(element, "auto") ? Kind::Automatic : Kind::Unnamed, 0, tint};
}

}  // namespace

Color GetRgbFromHex(std::string_view text) { return FromRgb(ReadRgb(text)); }

Color GetSystemColor(SystemColor color) { return zbsys::GetSysColor(color) | kBlack; }

std::optional<Color> GetThemeColor(const Theme& theme, std::uint32_t index) {
  constexpr auto kFirstAccent = static_cast<std::uint32_t>(SchemeSlot::Accent1);
  // The scheme stores dark before light, while workbooks count light first. The xor swaps the
  // neighbours, 0 with 1 and 2 with 3, and the accents keep their numbers.
  const std::uint32_t slot = index < kFirstAccent ? index ^ 1 : index;
  if (theme.colorScheme) {
    const auto& colors = theme.colorScheme->colors;
    return slot < colors.size() ? colors[slot] : kBlack;
  }
  // These two tests take the index as the workbook wrote it, not the swapped slot.
  if (index == 0) return GetSystemColor(SystemColor::Window);
  if (index == 1) return GetSystemColor(SystemColor::WindowText);
  return std::nullopt;
}

Color ResolveColor(const ColorRef& color, const Palette& palette, Color unresolved) {
  return ApplyColorTint(FindBaseColor(color, palette).value_or(unresolved), color.tint);
}

Color ParseXlsxColor(XmlNode element, const Palette& palette, Color unresolved) {
  // Only a missing element takes this way, without any tint. An element that is there but names no
  // colour goes on to `unresolved`.
  if (!element) return GetSystemColor(SystemColor::WindowText);
  return ResolveColor(ReadColorRef(element), palette, unresolved);
}

}  // namespace XlsxMultiplatform
