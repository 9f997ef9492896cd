#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/xml.h"
#include "draw/paint.h"

namespace XlsxMultiplatform {

/// The entries of a colour scheme, in the order in which a theme lists them.
enum class SchemeSlot {
  Dark1,
  Light1,
  Dark2,
  Light2,
  Accent1,
  Accent2,
  Accent3,
  Accent4,
  Accent5,
  Accent6,
  Hyperlink,
  FollowedHyperlink,
};

/// The slot of a name such as "dk1" or "accent2".
std::optional<SchemeSlot> FindSchemeSlot(std::string_view name);

struct ColorScheme {
  std::array<Color, 12> colors{};  ///< by SchemeSlot

  Color operator[](SchemeSlot slot) const { return colors[static_cast<std::size_t>(slot)]; }
};

/// What is used of a workbook's theme. A default one stands for a workbook without.
struct Theme {
  std::optional<ColorScheme> colorScheme;
  std::u16string majorFont;  ///< the Latin typefaces; empty when the theme names none
  std::u16string minorFont;
};

/// Reads the `a:themeElements` element of a theme part.
Theme ParseTheme(XmlNode themeElements);

}  // namespace XlsxMultiplatform
