/*
 * Checks the fills and lines that table and pivot table styles put behind cells. Each test
 * describes a table, the style elements for it and at times extra rows in a TableFixture; Draw
 * renders one page of it and returns the traced lines with one prefix. Rects are in sheet pixels,
 * with columns 70 wide and shown rows 20 high. Their order in the trace matters too, since a later
 * band paints over an earlier one.
 */
#include <gmock/gmock.h>

#include "support/table_fixture.h"
#include "support/traced_page.h"

namespace XlsxMultiplatform::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::vector<std::string> Draw(const TableFixture& fixture, std::string_view prefix,
                              const XlsxOptions& options = {}, std::int32_t page = 1) {
  LoadedWorkbook loaded(fixture.Builder(), options);
  TraceEngine engine;
  TracePage(loaded, engine, page);
  return engine.Lines(prefix);
}

std::string Red(std::string_view rect) { return fmt::format("rect {} brush(#FF0000)", rect); }
std::string Blue(std::string_view rect) { return fmt::format("rect {} brush(#0000FF)", rect); }

TEST(TableBands, PaintABuiltInStyleButNoTableWithoutAStyle) {
  const std::string_view table = R"(ref="B1:C5" totalsRowCount="1")";
  // The table begins at x 70. After the header, the stripes fall on the first and third data rows,
  // at y 20 and 60, and the totals row at y 80 gets none.
  EXPECT_THAT(Draw({TablePartXml(table, R"(name="TableStyleMedium2" showRowStripes="1")")}, "rect"),
              ElementsAre("rect 70,0 140x20 brush(#4F81BD)", "rect 70,20 140x20 brush(#DBE5F1)",
                          "rect 70,60 140x20 brush(#DBE5F1)"));
  EXPECT_THAT(Draw({TablePartXml(table, R"(showRowStripes="1")")}, "rect"), IsEmpty());
}

TEST(TableBands, CountOnlyShownRowsIntoStripes) {
  const TableFixture fixture{TablePartXml(R"(ref="A1:A8")", R"(name="Own" showRowStripes="1")"),
                             StyleElement("firstRowStripe", 0, 2) + StyleElement("secondRowStripe", 1, -4),
                             Row(3, "", R"(hidden="1")") + Row(5, "", R"(hidden="1")")};
  // Rows 3 and 5 are hidden and take no height, so the first stripe of two rows covers rows 2 and
  // 4, y 20 to 60. The stripe size of -4 counts as one row, which is row 6, and then red starts
  // again with rows 7 and 8.
  EXPECT_THAT(Draw(fixture, "rect"), ElementsAre(Red("0,20 70x40"), Red("0,80 70x40"), Blue("0,60 70x20")));
}

TEST(TableBands, AreDrawnOnlyWhereTheyReachThePage) {
  const TableFixture fixture{TablePartXml(R"(ref="A1:A1048576")", R"(name="Own" showRowStripes="1")"),
                             StyleElement("headerRow", 1) + StyleElement("firstRowStripe", 0, 2)};
  const XlsxOptions fourRows{.dPageWidth = 140, .dPageHeight = 80, .uFlags = PageLayout::Paged};
  // Page 1001 begins at 1000 * 80 = 80000. Below the header of 20 the stripes repeat every three
  // rows, or 60 pixels, and 20 + 1333 * 60 is 80000, so a red one starts right there. The next
  // starts at 80060 and keeps its full height past the page's end at 80080.
  EXPECT_THAT(Draw(fixture, "rect", fourRows, 1001), ElementsAre(Red("0,80000 70x40"), Red("0,80060 70x40")));
}

TEST(TableBands, FillTheFirstColumnFromTheTopWithoutAHeaderRow) {
  const auto draw = [](std::string_view table) {
    return Draw({TablePartXml(table, R"(name="Own" showFirstColumn="1")"),
                 StyleElement("headerRow", 1) + StyleElement("firstColumn", 0)},
                "rect");
  };
  // With a header row, the column's fill begins below it and leaves the corner cell to the header.
  EXPECT_THAT(draw(R"(ref="A1:B3")"), ElementsAre(Blue("0,0 140x20"), Red("0,20 70x40")));
  EXPECT_THAT(draw(R"(ref="A1:B3" headerRowCount="0")"), ElementsAre(Red("0,0 70x60")));
}

TEST(TableBands, LeaveTheHeaderOutOfTheInnerLines) {
  const TableFixture fixture{TablePartXml(R"(ref="A1:B3")", R"(name="Own")"),
                             StyleElement("wholeTable", 3) + StyleElement("headerRow", 2)};
  // The inner lines of the whole table stay within the two data rows: the horizontal one lies
  // between them at y 40, and the vertical one begins at y 20. No line is drawn at y 20, between
  // header and data.
  EXPECT_THAT(Draw(fixture, "line"),
              ElementsAre("line 0,40 140,40 pen(#000000 1 dot)", "line 70,20 70,60 pen(#000000 1 dash)",
                          "line 0,0 140,0 pen(#000000 1)"));
}

TEST(TableBands, MarkTheGroupsOfAPivotTable) {
  const TableFixture fixture{
      R"(<pivotTableDefinition><location ref="A1:B7" firstDataRow="2"/><rowFields count="2"/>
    <rowItems><i/><i r="1"/><i t="default"/><i/><i t="grand"/></rowItems>
    <pivotTableStyleInfo name="Own" showRowHeaders="1"/></pivotTableDefinition>)",
      StyleElement("headerRow", 0) + StyleElement("firstColumn", 0) + StyleElement("firstSubtotalRow", 0) +
          StyleElement("firstRowSubheading", 1)};
  // Two header rows end at y 40. The five row items follow: a group's first row, a row that
  // repeats its outer field, a subtotal at y 80, another group's first row at y 100 and the grand
  // total. A subheading covers its group in the first column up to the subtotal, hence the height
  // of 40.
  EXPECT_THAT(Draw(fixture, "rect"),
              ElementsAre(Red("0,0 140x40"), Red("0,80 140x20"), Blue("0,40 70x40"), Blue("0,100 70x20")));
}

}  // namespace
}  // namespace XlsxMultiplatform::testing
