/*
 * Loads small generated workbooks that hold a table or a pivot table and checks what the sheet
 * then knows of it. A TableFixture wraps the XML, its Builder feeds a LoadedWorkbook, and the
 * tests read the tables, pivot tables and cells of the loaded sheet. The style tests go through
 * Fonts, which turns the loaded cells into a string that reads like a grid. FullRows supplies the
 * cells for them, since a position without a cell would leave no mark in that string.
 */
#include <gmock/gmock.h>

#include "support/loaded_workbook.h"
#include "support/status_of.h"
#include "support/table_fixture.h"

namespace XlsxMultiplatform::testing {
namespace {

using ::testing::ElementsAre;

/// A1 to C5, all texts.
std::string FullRows() {
  std::string rows;
  for (int row = 1; row <= 5; ++row) {
    std::string cells;
    for (const char column : {'A', 'B', 'C'}) cells += TextCell(fmt::format("{}{}", column, row), "x");
    rows += Row(row, cells);
  }
  return rows;
}

/// Row after row: "B" for bold, "W" for bold and white, "p" for a plain table format and "." for none.
std::string Fonts(const TableFixture& fixture) {
  // The map depends on the cell table's order, by row and then by column. A space goes in before
  // column 1 of each later row, so a row without a cell in column A would run into the row before
  // it.
  const LoadedWorkbook loaded(fixture.Builder());
  std::string map;
  for (const MyXlsxObject& cell : loaded.Sheet().cellTable.All()) {
    if (cell.uCol == 1 && cell.uRow > 1) map += ' ';
    if (cell.tableFormatIndex == kNoIndex) {
      map += '.';
      continue;
    }
    // at() throws on an index outside the format list, but the font is dereferenced unchecked, so
    // a format used here must carry one.
    const Dxf::DxfFont& font = *loaded.Sheet().tableFormats.at(cell.tableFormatIndex).font;
    map += font.weight != kBoldWeight ? 'p' : font.color == kWhite ? 'W' : 'B';
  }
  return map;
}

// Neither the count of 1 nor the gap in the ids matters: both columns are kept under the ids they
// state. No cell is needed for the used range to reach C9, which is row 9, column 3.
TEST(Tables, AreReadWithTheirColumnsAndWidenTheUsedRange) {
  const LoadedWorkbook loaded(TableFixture{R"(<table id="7" name="Sales" ref="B2:C9" headerRowCount="0">
    <tableColumns count="1"><tableColumn id="1" name="a"/><tableColumn id="3" name="Total_x000a_2020"/></tableColumns>
    </table>)"}
                                  .Builder());
  const Table& table = loaded.Sheet().tables.at(0);
  EXPECT_EQ(table.id, 7);
  EXPECT_EQ(table.name, u"Sales");
  EXPECT_FALSE(table.hasHeaderRow);
  EXPECT_THAT(table.columns, ElementsAre(TableColumn{1, u"a"}, TableColumn{3, u"Total\n2020"}));
  EXPECT_EQ(loaded.Sheet().TotalSheetBounds.Last(), (CellKey{9, 3}));
}

TEST(Tables, FailTheLoadWhenTheirPartIsNoTableButNotWhenTheyNameNoCells) {
  EXPECT_EQ(StatusOf([] { LoadedWorkbook(TableFixture{"<other/>"}.Builder()); }), Status::InvalidFile);
  EXPECT_TRUE(LoadedWorkbook(TableFixture{R"(<table ref="?"/>)"}.Builder()).Sheet().tables.empty());
  EXPECT_TRUE(LoadedWorkbook(TableFixture{"<pivotOther/>"}.Builder()).Sheet().pivotTables.empty());
}

// Counting the row items from 0, item 0 continues an outer item that was never opened and joins no
// group. Item 1 opens a group of three, items 1 to 3, and 4 is the index of its first default
// item; the second default item changes nothing. Item 6 stands alone, and the grand item after it
// is not counted in.
TEST(PivotTables, GroupTheirRowsUnderTheOuterItems) {
  const LoadedWorkbook loaded(TableFixture{R"(<pivotTableDefinition><location ref="A1:B9" firstDataRow="2"/>
    <rowFields><field/><field/></rowFields>
    <rowItems><i r="1"/><i/><i r="1"/><i r="1"/><i t="default"/><i t="default"/><i/><i t="grand"/></rowItems>
    </pivotTableDefinition>)"}
                                  .Builder());
  const PivotTable& table = loaded.Sheet().pivotTables.at(0);
  EXPECT_EQ(table.rowFieldCount, 2);
  EXPECT_THAT(table.rowGroups, ElementsAre(PivotRowGroup{1, 3, 4}, PivotRowGroup{6, 1}));
}

TEST(TableFormats, ReachTheCellsOfEachPart) {
  const std::string all =
      R"(name="Own" showFirstColumn="1" showLastColumn="1" showRowStripes="1" showColumnStripes="1")";
  // Row 1 is the header and row 5 the total row. An element given 0 leaves "." where it applies
  // and still outranks weaker ones: with firstColumn at 0, column A stays empty under the stripes.
  // Row stripes start below the header, so a first stripe of two rows takes rows 2 and 3, skips
  // row 4 and takes row 5. Column stripes run through the header and the total row as well.
  const std::pair<std::string, std::string_view> cases[] = {
      {StyleElement("wholeTable", 2), "BBB BBB BBB BBB BBB"},
      {StyleElement("wholeTable", 0), "... ... ... ... ..."},
      {StyleElement("headerRow", 2) + StyleElement("totalRow", 2), "BBB ... ... ... BBB"},
      {StyleElement("headerRow", 0) + StyleElement("totalRow", 0) + StyleElement("lastColumn", 2),
       "... ..B ..B ..B ..."},
      {StyleElement("firstColumn", 0) + StyleElement("firstRowStripe", 2, 2), "... .BB .BB ... .BB"},
      {StyleElement("secondRowStripe", 2), "... ... BBB ... BBB"},
      {StyleElement("firstColumn", 0) + StyleElement("firstColumnStripe", 2, 2), ".B. .B. .B. .B. .B."},
      {StyleElement("lastHeaderCell", 2) + StyleElement("firstTotalCell", 2), "..B ... ... ... B.."},
      {StyleElement("blankRow", 2), "... ... ... ... ..."},
  };
  for (const auto& [elements, fonts] : cases) {
    EXPECT_EQ(Fonts({TablePartXml(R"(ref="A1:C5" totalsRowCount="1")", all), elements, FullRows()}), fonts)
        << elements;
  }
}

TEST(TableFormats, ComeFromTheDefaultStyleOnlyForAnUnknownName) {
  const auto fonts = [](std::string_view style) {
    return Fonts({TablePartXml(R"(ref="A1:B3")", style), "", FullRows()});
  };
  // Column C and rows 4 and 5 lie outside A1:B3 and stay ".". In the second case A1 belongs to
  // both the header and the first column, and comes out bold but not white.
  EXPECT_EQ(fonts(R"(name="TableStyleDark3")"), "WW. pp. pp. ... ...");
  EXPECT_EQ(fonts(R"(name="TableStyleMedium2" showFirstColumn="1")"), "BW. Bp. Bp. ... ...");
  EXPECT_EQ(fonts(""), "... ... ... ... ...");
}

TEST(TableFormats, GiveWayToConditionalFormats) {
  // The formula 1 always holds, so B1 meets its condition and ends up with no table format index,
  // although the table covers it.
  EXPECT_EQ(Fonts({TablePartXml(R"(ref="A1:C1")", R"(name="Own")"), StyleElement("wholeTable", 2), FullRows(),
                   R"(<conditionalFormatting sqref="B1">
                        <cfRule type="expression" dxfId="0"><formula>1</formula></cfRule></conditionalFormatting>)"}),
            "B.B ... ... ... ...");
}

}  // namespace
}  // namespace XlsxMultiplatform::testing
