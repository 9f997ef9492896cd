// A sheet with one table or pivot table. Its columns are 70 pixels wide and its rows 20 high.
#pragma once

#include "support/cell_fixture.h"

namespace XlsxMultiplatform::testing {

/// The element of a table part.
inline std::string TablePartXml(std::string_view attributes, std::string_view styleAttributes) {
  return fmt::format("<table {}><tableStyleInfo {}/></table>", attributes, styleAttributes);
}

struct TableFixture {
  std::string part;  ///< a `table` or `pivotTableDefinition` element
  /// Those of the style "Own". They may name format 0 (a red fill), 1 (a blue fill), 2 (bold) and 3 (all
  /// lines).
  std::string elements;
  std::string rows;
  std::string afterRows;

  WorkbookBuilder Builder() const {
    const bool isPivot = part.starts_with("<pivot");
    WorkbookBuilder builder;
    builder.Theme(R"(<a:clrScheme><a:lt1><a:srgbClr val="FFFFFF"/></a:lt1>
                     <a:accent1><a:srgbClr val="4F81BD"/></a:accent1></a:clrScheme>)");
    builder.Styles(R"(<fonts><font/></fonts><dxfs>
      <dxf><fill><patternFill><bgColor rgb="FFFF0000"/></patternFill></fill></dxf>
      <dxf><fill><patternFill patternType="solid"><fgColor rgb="FF0000FF"/></patternFill></fill></dxf>
      <dxf><font><b/></font></dxf>
      <dxf><border><top style="thin"/><horizontal style="dotted"/><vertical style="dashed"/></border></dxf></dxfs>
      <tableStyles defaultTableStyle="TableStyleMedium2"><tableStyle name="Own">)" +
                   elements + "</tableStyle></tableStyles>");
    builder.Sheet(R"(<cols><col min="1" max="16384" width="10"/></cols><sheetData>)" + rows + "</sheetData>" +
                  afterRows + (isPivot ? "" : R"(<tableParts count="0"><tablePart r:id="t"/></tableParts>)"));
    builder.Part("xl/tables/t.xml", part);
    builder.Relate(WorkbookBuilder::kFirstSheet, "t", isPivot ? "pivotTable" : "table", "xl/tables/t.xml");
    return builder;
  }
};

inline std::string StyleElement(std::string_view type, int dxfId, int size = 1) {
  return fmt::format(R"(<tableStyleElement type="{}" dxfId="{}" size="{}"/>)", type, dxfId, size);
}

}  // namespace XlsxMultiplatform::testing
