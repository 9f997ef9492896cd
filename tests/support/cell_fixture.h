// Small sheets for the tests of cell layout and drawing. With the trace engine's metrics a column is 70
// pixels wide, a row 20 high, a character 7 wide, and a text 1.75 from the side of its cell.
#pragma once

#include <fmt/format.h>

#include <string>

#include "support/workbook_builder.h"

namespace XlsxMultiplatform::testing {

inline std::string TextCell(std::string_view reference, std::string_view text, int style = 0) {
  return fmt::format(R"(<c r="{}" s="{}" t="inlineStr"><is><t>{}</t></is></c>)", reference, style, text);
}

inline std::string NumberCell(std::string_view reference, std::string_view number, int style = 0) {
  return fmt::format(R"(<c r="{}" s="{}"><v>{}</v></c>)", reference, style, number);
}

inline std::string EmptyCell(std::string_view reference, int style) {
  return fmt::format(R"(<c r="{}" s="{}"/>)", reference, style);
}

inline std::string Row(int number, std::string_view cells, std::string_view attributes = "") {
  return fmt::format(R"(<row r="{}" {}>{}</row>)", number, attributes, cells);
}

inline std::string Merged(std::string_view range) {
  return fmt::format(R"(<mergeCells><mergeCell ref="{}"/></mergeCells>)", range);
}

inline std::string AlignedFormat(std::string_view alignment, std::string_view attributes = "") {
  return fmt::format("<xf {}><alignment {}/></xf>", attributes, alignment);
}

struct CellFixture {
  std::string rows;
  /// The cell formats from 1 on. They may name font 1 (red, 22 points), fill 1 (yellow), fill
  /// 2 (hatched), border 1 (a box), border 2 (dotted diagonals) and number format 164 (hides all).
  std::string formats;
  std::string afterRows;

  WorkbookBuilder Builder() const {
    WorkbookBuilder builder;
    builder.Styles(R"(
      <numFmts><numFmt numFmtId="164" formatCode=";;;"/></numFmts>
      <fonts><font><sz val="11"/><name val="Calibri"/></font><font><sz val="22"/><color rgb="FFFF0000"/></font></fonts>
      <fills><fill><patternFill patternType="none"/></fill>
        <fill><patternFill patternType="solid"><fgColor rgb="FFFFFF00"/></patternFill></fill>
        <fill><patternFill patternType="darkVertical"><fgColor rgb="FF0000FF"/></patternFill></fill></fills>
      <borders><border/>
        <border><left style="thick"/><right style="thin"/><top style="thin"/><bottom style="double"/></border>
        <border diagonalUp="1" diagonalDown="1"><diagonal style="dotted"/></border></borders>
      <cellXfs><xf/>)" +
                   formats + "</cellXfs>");
    builder.Sheet(R"(<cols><col min="1" max="16384" width="10"/></cols><sheetData>)" + rows + "</sheetData>" +
                  afterRows);
    return builder;
  }
};

}  // namespace XlsxMultiplatform::testing
