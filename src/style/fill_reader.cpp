/*
 * Turns a `fill` element into a brush, from the first stop of a gradient or else from a pattern.
 * ConvertPattern reads both colours before it looks at the type, and for a solid one asks
 * ShowsBackground which of them is seen, as that depends on the owner of the fill.
 */
#include "style/fill_reader.h"

#include "base/name_table.h"

namespace XlsxMultiplatform {
namespace {

constexpr Named<Hatch> kHatches[] = {
    {"darkHorizontal", Hatch::Horizontal},
    {"darkTrellis", Hatch::Horizontal},
    {"lightHorizontal", Hatch::Horizontal},
    {"darkGray", Hatch::Vertical},
    {"darkVertical", Hatch::Vertical},
    {"gray0625", Hatch::Vertical},
    {"lightGray", Hatch::Vertical},
    {"lightVertical", Hatch::Vertical},
    {"darkUp", Hatch::Up},
    {"gray125", Hatch::Up},
    {"lightUp", Hatch::Up},
    {"darkDown", Hatch::Down},
    {"lightDown", Hatch::Down},
    {"darkGrid", Hatch::Cross},
    {"lightGrid", Hatch::Cross},
    {"mediumGray", Hatch::Cross},
    {"lightTrellis", Hatch::DiagonalCross},
};

/// Whether a solid pattern with these two colour elements shows the second.
bool ShowsBackground(XmlNode foreground, XmlNode background, FillOwner owner) {
  // With one element missing, the other is shown. With both missing the answer makes no
  // difference, since both were read as the same system colour.
  if (!foreground) return true;
  if (!background) return false;
  if (XmlBool(foreground, "auto")) return true;

  const bool isIndexed = XmlHas(foreground, "indexed");
  const bool isBackgroundIndexed = XmlHas(background, "indexed");
  const bool isBackgroundSet = !isBackgroundIndexed && !XmlHas(background, "auto");
  if (owner == FillOwner::Cell) return (isIndexed && isBackgroundSet) || XmlHas(background, "tint");
  // With `rgb` in both elements a differential format shows the second. With indexes 10 and 12 it
  // keeps the first, and with 64 and 12 it shows the second.
  if (!isIndexed) return isBackgroundSet;
  // The first entry past the palette is the automatic colour under another name.
  return !isBackgroundIndexed || XmlInt(foreground, "indexed") == kPaletteSize;
}

_MyBrush ConvertPattern(XmlNode pattern, const Palette& palette, FillOwner owner) {
  const XmlNode foreground = XmlChild(pattern, "fgColor");
  const XmlNode background = XmlChild(pattern, "bgColor");
  const std::string_view type = XmlAttribute(pattern, "patternType");
  const bool hasBackground = background && !XmlBool(background, "auto");
  const bool isSolid = type == "solid" || type.empty();
  // The automatic colour is black, and would bury the text of each cell that the format reaches.
  if (owner == FillOwner::Dxf && isSolid && !foreground && !hasBackground) return {};

  _MyBrush brush{BrushKind::Solid, ParseXlsxColor(foreground, palette), ParseXlsxColor(background, palette)};
  if (type == "solid") {
    if (ShowsBackground(foreground, background, owner)) brush.foreground = brush.background;
  } else if (const std::optional<Hatch> hatch = FindNamed(kHatches, type)) {
    brush.kind = BrushKind::Hatched;
    brush.hatch = *hatch;
  } else if (type.empty() && (foreground || background)) {
    // A pattern without a type is solid in its first colour, or in its second when there is no
    // first.
    brush.foreground = brush.background = foreground ? brush.foreground : brush.background;
  } else {
    // Reached by "none", by a name that is not in the table, and by a pattern that gives neither
    // type nor colour or is missing.
    return {};
  }
  // This has to come after the copy above: a solid fill that shows an automatic second colour
  // keeps it as its foreground, and only the background turns white.
  if (!hasBackground) brush.background = kWhite;
  return brush;
}

}  // namespace

_MyBrush ConvertFillToBrush(XmlNode fill, const Palette& palette, FillOwner owner) {
  const XmlNode gradient = XmlChild(fill, "gradientFill");
  if (!gradient) return ConvertPattern(XmlChild(fill, "patternFill"), palette, owner);
  const Color color = ParseXlsxColor(XmlChild(gradient, "stop", "color"), palette);
  return {BrushKind::Solid, color, color};
}

}  // namespace XlsxMultiplatform
