/*
 * Reads the colour scheme and the two Latin typefaces of a theme, and maps scheme names to slots.
 * One table serves both the lookup by name and the reading of the scheme, so the two agree on the
 * names.
 */
#include "style/theme.h"

#include "base/limits.h"
#include "base/name_table.h"
#include "style/drawing_color.h"

namespace XlsxMultiplatform {
namespace {

constexpr Named<SchemeSlot> kSlots[] = {
    {"dk1", SchemeSlot::Dark1},       {"lt1", SchemeSlot::Light1},
    {"dk2", SchemeSlot::Dark2},       {"lt2", SchemeSlot::Light2},
    {"accent1", SchemeSlot::Accent1}, {"accent2", SchemeSlot::Accent2},
    {"accent3", SchemeSlot::Accent3}, {"accent4", SchemeSlot::Accent4},
    {"accent5", SchemeSlot::Accent5}, {"accent6", SchemeSlot::Accent6},
    {"hlink", SchemeSlot::Hyperlink}, {"folHlink", SchemeSlot::FollowedHyperlink},
};

ColorScheme ParseColorScheme(XmlNode element) {
  ColorScheme scheme;
  for (const auto& [name, slot] : kSlots) {
    const XmlNode entry = XmlChild(element, std::string("a:").append(name));
    // The slot gives the position, so the order of the elements in the file does not matter. A
    // missing or unreadable colour becomes black. The empty theme is passed because this scheme is
    // still being built.
    scheme.colors[static_cast<std::size_t>(slot)] = ParseDrawingXlsxColor(entry, Theme{}).value_or(kBlack);
  }
  return scheme;
}

}  // namespace

std::optional<SchemeSlot> FindSchemeSlot(std::string_view name) { return FindNamed(kSlots, name); }

Theme ParseTheme(XmlNode themeElements) {
  Theme theme;
  // Without this element the scheme stays unset, which differs from a scheme whose colours are all
  // black.
  if (const XmlNode colors = XmlChild(themeElements, "a:clrScheme")) {
    theme.colorScheme = ParseColorScheme(colors);
  }
  const XmlNode fonts = XmlChild(themeElements, "a:fontScheme");
  theme.majorFont =
      XmlText(XmlChild(fonts, "a:majorFont", "a:latin"), "typeface").substr(0, limits::kMaxFaceName);
  theme.minorFont =
      XmlText(XmlChild(fonts, "a:minorFont", "a:latin"), "typeface").substr(0, limits::kMaxFaceName);
  return theme;
}

}  // namespace XlsxMultiplatform
