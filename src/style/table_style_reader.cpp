/*
 * Reads the table styles of a workbook and then adds the built-in ones. Each style element is
 * resolved at once: its type name becomes a part number and its dxfId a copy of that format, so
 * the dxfs must be complete beforehand.
 */
#include "style/table_style_reader.h"

#include <algorithm>
#include <array>

namespace XlsxMultiplatform {
namespace {

/// By their numbers.
// clang-format off
constexpr std::array<std::string_view, kTablePartCount> kPartNames = {
    "wholeTable", "headerRow", "totalRow", "firstColumn", "lastColumn",
    "firstRowStripe", "secondRowStripe", "firstColumnStripe", "secondColumnStripe",
    "firstHeaderCell", "lastHeaderCell", "firstTotalCell", "lastTotalCell",
    "firstSubtotalColumn", "secondSubtotalColumn", "thirdSubtotalColumn",
    "firstSubtotalRow", "secondSubtotalRow", "thirdSubtotalRow", "blankRow",
    "firstColumnSubheading", "secondColumnSubheading", "thirdColumnSubheading",
    "firstRowSubheading", "secondRowSubheading", "thirdRowSubheading",
    "pageFieldLabels", "pageFieldValues",
};
// clang-format on

TableStyle ParseTableStyle(XmlNode element, std::span<const Dxf> dxfs) {
  TableStyle style;
  for (const XmlNode child : XmlChildren(element, "tableStyleElement")) {
    // The position in the list is the part's number: "headerRow" gives 1. An unknown name gives
    // the end position, 28, which ToTablePart turns into Unknown.
    const auto code = std::ranges::find(kPartNames, XmlAttribute(child, "type")) - kPartNames.begin();
    style.AddElement(ToTablePart(code), XmlInt(child, "size", 1), XmlInt(child, "dxfId", kNoIndex), dxfs);
  }
  return style;
}

}  // namespace

TableStyles ParseTableStyles(XmlNode list, std::span<const Dxf> dxfs, const Theme& theme) {
  TableStyles styles;
  if (!list) return styles;
  styles.defaultTableStyle = XmlText(list, "defaultTableStyle");
  styles.defaultPivotStyle = XmlText(list, "defaultPivotStyle");
  for (const XmlNode style : XmlChildren(list, "tableStyle")) {
    styles.Add(XmlText(style, "name"), ParseTableStyle(style, dxfs));
  }
  // Has to follow the loop: Add keeps the first style of a name, so a built-in one added earlier
  // would shut out the workbook's own.
  RegisterBuiltinTableStyles(styles, theme);
  return styles;
}

}  // namespace XlsxMultiplatform
