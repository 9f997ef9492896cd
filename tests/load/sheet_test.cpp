/*
 * Checks what loading a worksheet's XML produces: cell values and their types, the used range, the
 * sizes of columns and rows, the background, and the objects anchored on the sheet. Each test
 * builds a workbook in memory from a fragment of markup, loads it and examines the resulting
 * sheet. Several fragments are deliberately odd, with repeated definitions, wrong counts or
 * positions outside the grid, to pin down which value wins and what is left out.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "support/loaded_workbook.h"
#include "support/status_of.h"

namespace XlsxMultiplatform::testing {
namespace {

/// Format 1 has a red fill; "0" of the normal font is 7 pixels wide.
WorkbookBuilder Styled(std::string_view sheet) {
  return WorkbookBuilder().Sheet(sheet).Styles(R"(
      <fonts><font><sz val="11"/></font></fonts>
      <fills><fill/><fill><patternFill patternType="solid"><fgColor rgb="FFFF0000"/></patternFill></fill></fills>
      <cellXfs><xf fillId="0"/><xf fillId="1"/></cellXfs>)");
}

std::string Rows(std::string_view rows) { return fmt::format("<sheetData>{}</sheetData>", rows); }

// The column is a single letter, so only A to Z can be addressed.
std::string NumberAt(int row, char column = 'A') {
  return fmt::format("<row r='{0}'><c r='{1}{0}'><v>1</v></c></row>", row, column);
}

TEST(Sheet, ReadsEachKindOfValue) {
  struct Case {
    std::string_view cell;
    CellType type;
    double value;  ///< 0 for none
    std::u16string_view text;
  };
  // Each markup begins inside the opening tag of the cell, which is why the first two start with
  // its closing bracket. Content that does not fit its type is kept as text: NaN turns the cell
  // into a string, and a boolean other than 1 has no value. A shared string index out of range
  // leaves the type but gives empty text. The noon time of the date adds 0.5 to the day number
  // 44941.
  const Case cases[] = {
      {"><v>-1.5E3</v>", CellType::Number, -1500, u""},
      {"><v>NaN</v>", CellType::String, 0, u"NaN"},
      {"t='d'><v>2023-01-15T12:00:00</v>", CellType::Date, 44941.5, u""},
      {"t='b'><v>1</v>", CellType::Boolean, 1, u"TRUE"},
      {"t='b'><v>true</v>", CellType::Boolean, 0, u"true"},
      {"t='e'><v>#N/A</v>", CellType::Error, 0, u"#N/A"},
      {"t='str'><f>B1</f><v>a_x000A_b</v>", CellType::String, 0, u"a\nb"},
      {"t='s'><v>0</v>", CellType::SharedString, 0, u"shared"},
      {"t='s'><v>-7</v>", CellType::SharedString, 0, u""},
      {"t='inlineStr'><v/><is><t>inline</t></is>", CellType::InlineString, 0, u"inline"},
  };
  for (const auto& [markup, type, value, text] : cases) {
    const std::string sheet = Rows(fmt::format("<row r='1'><c r='A1' {}</c></row>", markup));
    const LoadedWorkbook loaded(WorkbookBuilder().Sheet(sheet).SharedStrings("<si><t>shared</t></si>"));
    const MyXlsxObject& cell = *loaded.Cell("A1");
    EXPECT_EQ(cell.type, type) << markup;
    // A missing value is held as NaN, which is unequal even to itself, so it is turned into 0
    // before comparing.
    EXPECT_EQ(std::isnan(cell.value) ? 0 : cell.value, value) << markup;
    EXPECT_EQ(loaded.Text("A1"), text) << markup;
  }
}

TEST(Sheet, CountsVisibleContentForItsUsedRangeAndStoresWhatIsHidden) {
  const LoadedWorkbook loaded(Styled("<cols><col min='1' max='1' hidden='1'/></cols>" + Rows(R"(
      <row r="2"><c r="A2"><v>1</v></c><c r="B2"><v>1</v></c><c r="C2" s="1"/><c r="H2"/></row>
      <row r="3"><c r="B3"/><c r="E3"><f ca="1">B2</f></c><c r="G3" s="1"><f>""</f><v/></c></row>
      <row r="9" hidden="1"><c r="F9"><v>1</v></c></row>)") +
                                     "<mergeCells count='0'><mergeCell ref='B3:B4'/></mergeCells>"));
  // Column A and row 9 are hidden, so A2 and F9 are stored without widening the range. E3 carries
  // no value and counts through its formula, which gives column E. Row 4 comes from the merged
  // range, which is read in spite of its count of 0.
  EXPECT_EQ(loaded.Sheet().TotalSheetBounds, GetCellBounds("B2:E4"));
  for (const char* stored : {"A2", "C2", "B3", "E3", "F9"}) EXPECT_TRUE(loaded.Cell(stored)) << stored;
  // H2 has neither content nor a style. G3 has the same style as C2, but its formula yields an
  // empty text and it is dropped.
  for (const char* dropped : {"H2", "G3"}) EXPECT_FALSE(loaded.Cell(dropped)) << dropped;
}

TEST(Sheet, IsTrimmedOnlyFarPastItsPrintArea) {
  // Content may reach 2000 rows past the print area: with an area ending at row 10, row 2010 still
  // counts, while 2011 is cut and the range falls back to row 1. An area that names another sheet,
  // or one that itself reaches row 2011, cuts nothing.
  const std::tuple<std::string_view, int, std::uint32_t> cases[] = {
      {"Sheet1!$A$1:$B$10", 2010, 2010},
      {"Sheet1!$A$1:$B$10", 2011, 1},
      {"Other!$A$1:$B$10", 2011, 2011},
      {"Sheet1!$A$1:$B$10,Sheet1!$A$2011", 2011, 2011},
  };
  for (const auto& [area, row, lastRow] : cases) {
    const LoadedWorkbook loaded(
        Styled(Rows(NumberAt(1) + NumberAt(row)))
            .Workbook(fmt::format("<definedNames><definedName name='_xlnm.Print_Area' "
                                  "localSheetId='0'>{}</definedName></definedNames>",
                                  area)));
    EXPECT_EQ(loaded.Sheet().TotalSheetBounds.RowLast, lastRow) << area;
    // Trimming narrows the range only; the cell outside it stays in the table.
    EXPECT_EQ(loaded.Sheet().cellTable.All().size(), 2U) << "formulas need every value";
  }
}

TEST(Sheet, LaysOutItsGridByTheFirstDefinitionOfEachLine) {
  const LoadedWorkbook loaded(
      Styled(R"(<cols><col min="3" max="3" width="20"/><col min="2" max="4" width="10"/>
      <col min="5" max="5" width="9" hidden="1"/></cols>)" +
             Rows(R"(<row r="3" ht="30" customHeight="1" ht="45"/><row r="2" hidden="1"/>
      <row r="3" ht="60"/><row r="1048576" ht="3"><c r="F1048576"><v>1</v></c></row>)")),
      {.uFlags = PageLayout::Paged});
  const XlsxGrid& grid = loaded.Sheet().grid;
  // Widths are multiplied by the 7 pixels of a digit, so 20 gives 140. Column 3 keeps that
  // although the next definition spans 2 to 4, and the hidden column 5 has no width despite its 9.
  const double widths[] = {59.5, 70, 140, 70, 0, 59.5};
  for (std::uint32_t column = 1; column <= 6; ++column) {
    EXPECT_EQ(grid.columns.Size(column), widths[column - 1]);
  }
  // The offset of row 4 is the sum of the three rows above it. Row 3 is 30 points, or 40 pixels,
  // as its second ht and its later repetition are ignored; row 2 is hidden although it comes out
  // of order.
  EXPECT_EQ(grid.rows.Offset(4), 20 + 0 + 40);
  EXPECT_EQ(grid.rows.Size(limits::kMaxRow), 4);
}

TEST(Sheet, PassesOverChildrenThatNoReaderLooksForAndAsksTheHostMeanwhile) {
  std::string unread;
  for (int i = 0; i < 20'000; ++i) unread += "<x/>";
  for (int i = 0; i < 100'000; ++i) unread += "<a>";  // nested too deep to be taken apart by recursion
  for (int i = 0; i < 100'000; ++i) unread += "</a>";
  int polls = 0;
  const auto count = [](std::uint32_t /*percent*/, void* counter) -> std::int32_t {
    ++*static_cast<int*>(counter);
    // Zero tells the loader to go on, so this callback only counts.
    return Z_SUCCESS;
  };
  const LoadedWorkbook loaded(
      WorkbookBuilder().Sheet(Rows(NumberAt(1)) + unread + "<picture r:id='p'/>" + unread), {},
      {count, &polls});
  // The picture stands between two runs of unread elements, so finding it shows that the first was
  // skipped as a whole.
  EXPECT_EQ(loaded.Sheet().backgroundPictureId, "p");
  // The 20,000 flat elements on either side of the picture must cause at least one poll per
  // thousand, 40 in all.
  EXPECT_GE(polls, 2 * 20'000 / 1000);
}

TEST(Sheet, TakesItsBackgroundFromADefinitionOfAllColumns) {
  EXPECT_EQ(LoadedWorkbook(Styled("<cols><col min='1' max='16384' style='1'/></cols>")).Sheet().clBackColor,
            FromRgb(0xFF0000));
}

TEST(Sheet, ReachesAsFarAsItsAnchoredObjects) {
  const auto withDrawing = [](std::string_view anchors) {
    return Styled("")
        .Part("drawing.xml", fmt::format("<xdr:wsDr>{}</xdr:wsDr>", anchors))
        .Relate(WorkbookBuilder::kFirstSheet, "d", "drawing", "drawing.xml");
  };
  const auto reaching = [](int column) {
    return fmt::format(
        "<xdr:twoCellAnchor><xdr:to><xdr:col>{}</xdr:col><xdr:row>70000</xdr:row></xdr:to>"
        "</xdr:twoCellAnchor>",
        column);
  };
  const LoadedWorkbook loaded(
      withDrawing("<xdr:oneCellAnchor><xdr:ext cx='9144000'/></xdr:oneCellAnchor>" + reaching(2)));
  // Markers count from 0, so column 2 and row 70000 mean C70001. The one-cell object is wider than
  // that but does not widen the used range.
  EXPECT_EQ(loaded.Sheet().TotalSheetBounds, GetCellBounds("A1:C70001"));
  // At 9525 units to the pixel, 9144000 is 960 pixels, and the grid grows to cover it.
  EXPECT_EQ(loaded.Sheet().grid.columns.Total(), 960);
  EXPECT_TRUE(loaded.Sheet().anchors.at(0).to) << "two-cell anchors are drawn first";
}

TEST(Sheet, LeavesOutObjectsAnchoredBeyondItsLastColumnOrRow) {
  const auto marker = [](std::string_view name, std::string_view col, std::string_view row) {
    return fmt::format("<{0}><xdr:col>{1}</xdr:col><xdr:row>{2}</xdr:row></{0}>", name, col, row);
  };
  const auto twoCells = [&](std::string_view col, std::string_view row) {
    return "<xdr:twoCellAnchor>" + marker("xdr:from", "1", "1") + marker("xdr:to", col, row) +
           "</xdr:twoCellAnchor>";
  };
  // Counting from 0, the last column is 16383 and the last row 1048575, so 16384 and 1048576 are
  // the first positions outside. The huge values must be rejected too, not wrapped or overflowed
  // into a valid position.
  const std::string beyond[] = {
      twoCells("16384", "2"),
      twoCells("2147483647", "2"),
      twoCells("1e308", "2"),
      twoCells("2", "1048576"),
      twoCells("2", "1e308"),
      "<xdr:oneCellAnchor>" + marker("xdr:from", "16384", "0") +
          "<xdr:ext cx='9525' cy='9525'/></xdr:oneCellAnchor>",
      "<mc:AlternateContent><mc:Choice>" + twoCells("99999", "2") + "</mc:Choice></mc:AlternateContent>",
  };
  for (const std::string& anchor : beyond) {
    const LoadedWorkbook loaded(
        Styled(Rows(NumberAt(5, 'D')))
            .Part("drawing.xml", "<xdr:wsDr>" + twoCells("5", "9") + anchor + "</xdr:wsDr>")
            .Relate(WorkbookBuilder::kFirstSheet, "d", "drawing", "drawing.xml"));
    EXPECT_EQ(loaded.Sheet().anchors.size(), 1) << anchor;
    // The valid anchor from B2 to F10 remains and sets the range, which already contains the cell
    // D5.
    EXPECT_EQ(loaded.Sheet().TotalSheetBounds, GetCellBounds("B2:F10")) << anchor;
  }
  const std::string object =
      "<oleObjects><mc:AlternateContent><mc:Choice><oleObject><objectPr r:id='p'><anchor>" +
      marker("from", "1", "1") + marker("to", "3", "2147483648") +
      "</anchor></objectPr></oleObject></mc:Choice></mc:AlternateContent></oleObjects>";
  const LoadedWorkbook loaded(Styled(Rows(NumberAt(5, 'D')) + object));
  EXPECT_TRUE(loaded.Sheet().embeddedObjs.empty());
  EXPECT_EQ(loaded.Sheet().TotalSheetBounds, GetCellBounds("D5"));
}

TEST(Sheet, EndsAtItsLastColumnAndRowThoughAnObjectReachesFurther) {
  // The return type is deduced without a reference, so the grid is copied out before the temporary
  // workbook is destroyed.
  const auto grid = [](std::string_view col, std::string_view row, std::string_view extent) {
    const std::string anchor = fmt::format(
        "<xdr:oneCellAnchor><xdr:from><xdr:col>{}</xdr:col><xdr:row>{}</xdr:row></xdr:from>"
        "<xdr:ext {}='2147483647'/></xdr:oneCellAnchor>",
        col, row, extent);
    return LoadedWorkbook(Styled("<sheetFormatPr defaultRowHeight='15'/>")
                              .Part("drawing.xml", "<xdr:wsDr>" + anchor + "</xdr:wsDr>")
                              .Relate(WorkbookBuilder::kFirstSheet, "d", "drawing", "drawing.xml"))
        .Sheet()
        .grid;
  };
  const GridAxis columns = grid("16383", "0", "cx").columns;
  // The object starts in the last column and is some 225,000 pixels wide, yet the axis must not
  // grow past its 16384 columns.
  EXPECT_EQ(columns.Total(), 16384 * columns.DefaultSize());
  // The default height of 15 points is 20 pixels, and the same limit holds for the rows.
  EXPECT_EQ(grid("0", "1048575", "cy").rows.Total(), 1048576.0 * 20);
}

}  // namespace
}  // namespace XlsxMultiplatform::testing
