// The colours of sheets and their styles: a value, a palette entry or a theme entry, with a tint.
#pragma once

#include <zembra/system.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "base/xml.h"
#include "style/theme.h"

namespace XlsxMultiplatform {

/// The palette's own entries; higher indexes name system colours.
inline constexpr std::size_t kPaletteSize = 64;

/// What a workbook's colours can refer to.
struct Palette {
  const Theme& theme;
  std::span<const Color> indexedColors;  ///< empty for the default palette
};

/// A colour as a workbook of either format names it.
struct ColorRef {
  enum class Kind { Unnamed, Automatic, Rgb, Indexed, Theme };

  Kind kind = Kind::Unnamed;
  std::uint32_t value = 0;  ///< 0xRRGGBB, or the index
  double tint = 0;
};

/// The opaque colour written RRGGBB or AARRGGBB; black for anything else.
Color GetRgbFromHex(std::string_view text);
Color GetSystemColor(zbsys::SystemColor color);

/// Workbooks count light 1, dark 1, light 2, dark 2 and then the accents. Without a colour scheme only the
/// first two have a colour.
std::optional<Color> GetThemeColor(const Theme& theme, std::uint32_t index);

/// `unresolved` stands in for a colour that is not named, or is named in a theme that the workbook lacks.
Color ResolveColor(const ColorRef& color, const Palette& palette, Color unresolved = kWhite);

/// A `color`, `fgColor` or `bgColor` element; the system's text colour for an empty node.
Color ParseXlsxColor(XmlNode element, const Palette& palette, Color unresolved = kWhite);

}  // namespace XlsxMultiplatform
