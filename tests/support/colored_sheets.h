/*
 * Builds a workbook of three sheets that can be told apart by colour and by number. One loop adds
 * a fill, a cell format and a sheet per colour, and the collected fills and formats go into the
 * styles at the end.
 */
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <iterator>

#include "support/workbook_builder.h"

namespace XlsxMultiplatform::testing {

inline constexpr std::uint32_t kSheetColors[] = {0xFF0000, 0x00C000, 0x0000FF};

/// Three sheets, each of which shows its colour in A1 and its number in A2. The second has `rowCount` rows.
inline WorkbookBuilder ColoredSheets(int rowCount = 2) {
  WorkbookBuilder builder;
  // Two empty fills come first, so colour 1 is fill 2, hence number + 1 below. The one empty
  // format makes its cell format number 1.
  std::string fills = "<fill/><fill/>";
  std::string formats = "<xf/>";
  for (int number = 1; const std::uint32_t color : kSheetColors) {
    fills += fmt::format(
        R"(<fill><patternFill patternType="solid"><fgColor rgb="FF{:06X}"/></patternFill></fill>)", color);
    formats += fmt::format(R"(<xf fillId="{}" applyFill="1"/>)", number + 1);
    std::string rows = fmt::format(R"(<row r="1"><c r="A1" s="{}"/></row>)", number);
    // Values are multiples of the sheet's number: row 4 of sheet 2 holds 6. A rowCount below 2
    // leaves that sheet without A2.
    for (int row = 2; row <= (number == 2 ? rowCount : 2); ++row) {
      rows += fmt::format(R"(<row r="{0}"><c r="A{0}"><v>{1}</v></c></row>)", row, number * (row - 1));
    }
    builder.Sheet("<sheetData>" + rows + "</sheetData>");
    ++number;
  }
  return builder.Styles(fmt::format(
      R"(<fonts><font><sz val="11"/><name val="Calibri"/></font></fonts><fills>{}</fills><cellXfs>{}</cellXfs>)",
      fills, formats));
}

}  // namespace XlsxMultiplatform::testing
