/*
 * Turns the XML of a styles part into the tables of XlsxStyles. ParseStylesXml runs the steps in
 * an order that matters: the indexed colours come first because the palette for borders, fonts,
 * fills and dxfs is made from them. The workbook's number formats come before the built-in codes,
 * which only fill gaps, and the dxfs come before the table styles, which copy formats out of them.
 * ParseRunFont and ParseDxf read single elements with the same helpers, so a run or a dxf gets its
 * colours in the same way as the tables do.
 */
#include "style/styles_reader.h"

#include <algorithm>

#include "base/name_table.h"
#include "base/text.h"
#include "style/fill_reader.h"
#include "style/font_reader.h"
#include "style/table_style_reader.h"

namespace XlsxMultiplatform {
namespace {

constexpr Named<HorizontalAlignment> kHorizontalAlignments[] = {
    {"general", HorizontalAlignment::General},
    {"left", HorizontalAlignment::Left},
    {"center", HorizontalAlignment::Center},
    {"right", HorizontalAlignment::Right},
    {"fill", HorizontalAlignment::Fill},
    {"justify", HorizontalAlignment::Justify},
    {"centerContinuous", HorizontalAlignment::CenterContinuous},
    {"distributed", HorizontalAlignment::Distributed},
};

constexpr Named<VerticalAlignment> kVerticalAlignments[] = {
    {"top", VerticalAlignment::Top},
    {"center", VerticalAlignment::Center},
    {"bottom", VerticalAlignment::Bottom},
    {"justify", VerticalAlignment::Justify},
    {"distributed", VerticalAlignment::Distributed},
};

/// By their numbers in the binary format, from 1. The weight of a line is not kept.
constexpr Named<PenStyle> kBorderStyles[] = {
    {"thin", PenStyle::Solid},
    {"medium", PenStyle::Solid},
    {"dashed", PenStyle::Dash},
    {"dotted", PenStyle::Dot},
    {"thick", PenStyle::Solid},
    {"double", PenStyle::Solid},
    {"hair", PenStyle::DashDotDot},
    {"mediumDashed", PenStyle::Dash},
    {"dashDot", PenStyle::DashDot},
    {"mediumDashDot", PenStyle::DashDot},
    {"dashDotDot", PenStyle::DashDotDot},
    {"mediumDashDotDot", PenStyle::DashDotDot},
    {"slantDashDot", PenStyle::DashDot},
};

// A missing or unknown name gives NotGiven, which stays distinct from an explicit "general". A
// negative indent becomes 0.
MyAlignment ParseAlignment(XmlNode element) {
  return {
      .horizontal = FindNamed(kHorizontalAlignments, XmlAttribute(element, "horizontal"))
                        .value_or(HorizontalAlignment::NotGiven),
      .vertical = FindNamed(kVerticalAlignments, XmlAttribute(element, "vertical"))
                      .value_or(VerticalAlignment::NotGiven),
      .wrapText = XmlBool(element, "wrapText"),
      .indent = std::max(XmlInt(element, "indent"), 0),
  };
}

// The apply flags count as true when left out, so a format with a fillId but no applyFill still
// shows its fill. An id left out becomes kNoIndex rather than 0, because 0 is a real entry.
CellXf ParseCellXf(XmlNode element) {
  return {
      .applyAlignment = XmlBool(element, "applyAlignment", true),
      .applyBorder = XmlBool(element, "applyBorder", true),
      .applyFill = XmlBool(element, "applyFill", true),
      .borderId = XmlInt(element, "borderId", kNoIndex),
      .fillId = XmlInt(element, "fillId", kNoIndex),
      .fontId = XmlInt(element, "fontId", kNoIndex),
      .numFmtId = XmlInt(element, "numFmtId", kNoIndex),
      .alignment = ParseAlignment(XmlChild(element, "alignment")),
  };
}

BorderFormat ParseBorderSide(XmlNode side, const Palette& palette) {
  const std::optional<PenStyle> style = FindNamed(kBorderStyles, XmlAttribute(side, "style"));
  // A side that is absent, or whose style is not in the table, such as "none", ends up as a
  // default BorderFormat, and its colour is not read.
  if (!style) return {};
  return {*style, ParseXlsxColor(XmlChild(side, "color"), palette, kBlack)};
}

MyBorder ParseBorder(XmlNode element, const Palette& palette) {
  const auto side = [&](std::string_view name) { return ParseBorderSide(XmlChild(element, name), palette); };
  return {
      .left = side("left"),
      .right = side("right"),
      .top = side("top"),
      .bottom = side("bottom"),
      .diagonal = side("diagonal"),
      .horizontal = side("horizontal"),
      .vertical = side("vertical"),
      .diagonalDown = XmlBool(element, "diagonalDown"),
      .diagonalUp = XmlBool(element, "diagonalUp"),
  };
}

/// What `parse` makes of each `item` of a list. The list's `count` attribute is not asked.
template <typename Parser>
auto ParseList(XmlNode list, std::string_view item, Parser parse) {
  // The call inside decltype is never run; it only names the type that the parser returns.
  std::vector<decltype(parse(list))> entries;
  for (const XmlNode element : XmlChildren(list, item)) entries.push_back(parse(element));
  return entries;
}

// The first font is read over the default font and then handed to ParseFont as the base for each
// font of the list, the first one included. A list without fonts still gives one entry, so the
// table is never empty.
std::vector<MyLogFont> ParseFonts(XmlNode list, const Palette& palette, double dpi) {
  const MyLogFont first = ParseFont(XmlChild(list, "font"), palette, dpi, DefaultFont(dpi));
  auto fonts = ParseList(list, "font", [&](XmlNode font) { return ParseFont(font, palette, dpi, first); });
  if (fonts.empty()) fonts.push_back(first);
  return fonts;
}

NumberFormat ParseNumberFormat(XmlNode element) {
  return NumberFormat(UnescapeText(XmlAttribute(element, "formatCode")));
}

// The cost grows with the length of the code: one of 10 bytes costs kStepsPerFormat plus 10 times
// kStepsPerFormatByte.
void ChargeFormat(XmlNode element, const AbortPoll& poll) {
  poll.Charge(limits::kStepsPerFormat +
              limits::kStepsPerFormatByte * XmlAttribute(element, "formatCode").size());
}

std::map<std::int32_t, NumberFormat> ParseNumberFormats(XmlNode list, const AbortPoll& poll) {
  std::map<std::int32_t, NumberFormat> formats;
  for (const XmlNode format : XmlChildren(list, "numFmt")) {
    // An entry lacking its id or its code is skipped, so that id can still get a built-in code
    // later.
    if (!XmlHas(format, "numFmtId") || !XmlHas(format, "formatCode")) continue;
    ChargeFormat(format, poll);
    // Assignment lets the later of two entries with the same id win.
    formats[XmlInt(format, "numFmtId")] = ParseNumberFormat(format);
  }
  return formats;
}

}  // namespace

XlsxStyles ParseStylesXml(XmlNode styleSheet, const Theme& theme, double dpi, const AbortPoll& poll) {
  XlsxStyles styles;
  styles.indexedColors = ParseList(XmlChild(styleSheet, "colors", "indexedColors"), "rgbColor",
                                   [](XmlNode color) { return GetRgbFromHex(XmlAttribute(color, "rgb")); });
  // Made only once the indexed colours are complete; they must stay unchanged while the palette is
  // in use.
  const Palette palette{theme, styles.indexedColors};

  styles.cellXfs = ParseList(XmlChild(styleSheet, "cellXfs"), "xf", ParseCellXf);
  // Keeps at least one cell format in the table, so that index 0 exists even for an empty styles
  // part.
  if (styles.cellXfs.empty()) styles.cellXfs.emplace_back();
  styles.borders = ParseList(XmlChild(styleSheet, "borders"), "border",
                             [&](XmlNode border) { return ParseBorder(border, palette); });
  styles.fonts = ParseFonts(XmlChild(styleSheet, "fonts"), palette, dpi);
  // Stays unset when the part lists no font, although the font table then still has its one entry.
  if (const XmlNode first = XmlChild(styleSheet, "fonts", "font")) styles.normalFont = ParseNormalFont(first);
  styles.fills = ParseList(XmlChild(styleSheet, "fills"), "fill",
                           [&](XmlNode fill) { return ConvertFillToBrush(fill, palette, FillOwner::Cell); });
  styles.dxfs = ParseList(XmlChild(styleSheet, "dxfs"), "dxf", [&](XmlNode dxf) {
    // ParseDxf takes no poll, so the cost of its format code is charged here, before the code is
    // parsed.
    ChargeFormat(XmlChild(dxf, "numFmt"), poll);
    return ParseDxf(dxf, palette, dpi);
  });
  styles.numberFormats = ParseNumberFormats(XmlChild(styleSheet, "numFmts"), poll);
  // Needs both the cell formats, whose ids it walks, and the workbook's own codes, which it must
  // not replace.
  AddBuiltinNumberFormats(styles);
  styles.tableStyles = ParseTableStyles(XmlChild(styleSheet, "tableStyles"), styles.dxfs, theme);
  return styles;
}

void AddBuiltinNumberFormats(XlsxStyles& styles) {
  for (const CellXf& format : styles.cellXfs) {
    // The lookup also skips an id that an earlier cell format has already added, so each code is
    // parsed once.
    if (format.numFmtId < 0 || styles.numberFormats.contains(format.numFmtId)) continue;
    // An id without a built-in code is left out of the map, and GetNumberFormat then answers it
    // with "General".
    if (const std::optional<std::u16string> code = BuiltinFormatCode(format.numFmtId)) {
      styles.numberFormats.emplace(format.numFmtId, NumberFormat(*code));
    }
  }
}

PenStyle MapBorderStyle(std::size_t number) {
  // The numbers start at 1 and the array at 0: 3 picks entry 2, "dashed", and gives Dash. 0, and
  // anything above the 13 entries, gives None.
  return number >= 1 && number <= std::size(kBorderStyles) ? kBorderStyles[number - 1].value : PenStyle::None;
}

MyLogFont ParseRunFont(XmlNode rPr, const XlsxStyles& styles, const Theme& theme, double dpi) {
  // The base is the default font, not the first font of the workbook as in ParseFonts.
  return ParseFont(rPr, {theme, styles.indexedColors}, dpi, DefaultFont(dpi));
}

// Only the elements that are present are set; the rest of the Dxf keeps its defaults, so it can be
// told which parts the format changes.
Dxf ParseDxf(XmlNode element, const Palette& palette, double dpi) {
  Dxf dxf;
  if (const XmlNode border = XmlChild(element, "border")) dxf.border = ParseBorder(border, palette);
  if (const XmlNode fill = XmlChild(element, "fill")) {
    dxf.fill = ConvertFillToBrush(fill, palette, FillOwner::Dxf);
  }
  if (const XmlNode font = XmlChild(element, "font")) dxf.font = ParseDxfFont(font, palette, dpi);
  // A numFmt without a formatCode is passed over, as is a missing one.
  if (const XmlNode format = XmlChild(element, "numFmt"); XmlHas(format, "formatCode")) {
    dxf.numberFormat = ParseNumberFormat(format);
  }
  return dxf;
}

}  // namespace XlsxMultiplatform
