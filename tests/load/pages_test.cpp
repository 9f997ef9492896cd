/*
 * Checks how a sheet is cut into pages, how it is scaled to fit them and how the pages are
 * numbered. The first tests lay out a grid by hand and call SetSheetBounds or GetPrintScale
 * directly, so the expected strips can be added up from the sizes given. The later ones load
 * workbooks built from XML and look at which pages remain, because a page on which nothing is
 * drawn is dropped. Strips and page corners are compared as strings, in page order, and page
 * positions are negative offsets into the sheet.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "load/page_cutter.h"
#include "support/loaded_workbook.h"
#include "support/status_of.h"

namespace XlsxMultiplatform::testing {
namespace {

// bClipCells keeps its default here, under which a column 250 wide is cut at 100 and 200.
constexpr XlsxOptions kSmallPages{.dPageWidth = 100, .dPageHeight = 100, .uFlags = PageLayout::Paged};

// Each size becomes one line, counted from 1. Lines past the list have the default size of 30,
// which matters once something reaches beyond them.
GridAxis AxisOf(const std::vector<double>& sizes) {
  GridAxis axis(30);
  for (const double size : sizes) axis.AppendUpTo(axis.Count() + 1, {size});
  return axis;
}

MyWorksheet SheetOf(const std::vector<double>& widths, const std::vector<double>& heights) {
  return {.cellTable = CellTable({{.uRow = 1, .uCol = 1}}), .grid = {AxisOf(widths), AxisOf(heights)}};
}

std::string Rows(std::string_view rows) { return fmt::format("<sheetData>{}</sheetData>", rows); }

// Each strip leaves a space behind it, so the expected strings end in one too.
std::string Describe(const std::vector<PageStrip>& strips) {
  std::string text;
  for (const PageStrip& strip : strips) text += fmt::format("{}+{} ", strip.start, strip.size);
  return text;
}

TEST(Pages, EndBetweenColumnsWhenCellsAreKeptWhole) {
  struct Case {
    std::vector<double> widths;
    double textEnd;
    std::string_view strips;
  };
  // With widths of 40, a third column would end at 120, so the first strip stops at 80. The last
  // strip is widened to a full page: 80 pixels of columns remain, but its size is 100. A column
  // wider than the page gets a strip of its own width. In the text case the columns are 50, then
  // 30 each by default: 50+30 makes 80, three more make 90, and the text end at 200 falls in the
  // strip from 170.
  const Case cases[] = {
      {{40, 40, 40, 40}, 0, "0+80 80+100 "},
      {{50, 50, 0, 50, 50}, 0, "0+100 100+100 "},
      {{60, 60}, 0, "0+120 "},
      {{250}, 0, "0+250 "},
      {{10, 250}, 0, "0+10 10+250 "},
      {{50}, 200, "0+80 80+90 170+100 "},
      {{0}, 0, "0+100 "},
  };
  XlsxOptions options = kSmallPages;
  // Without this the 250 wide column would be cut into several strips instead of staying whole.
  options.bClipCells = false;
  for (const auto& [widths, textEnd, strips] : cases) {
    MyWorksheet sheet = SheetOf(widths, {0});
    sheet.xCellTextMax = textEnd;
    SetSheetBounds(options, sheet);
    EXPECT_EQ(Describe(sheet.pages.columns), strips);
    EXPECT_EQ(Describe(sheet.pages.rows), "0+100 ");
  }
}

TEST(Pages, FollowTheOrderAskedFor) {
  XlsxOptions options = kSmallPages;
  MyWorksheet sheet = SheetOf({250}, {150});
  SetSheetBounds(options, sheet);
  EXPECT_EQ(sheet.pages.Count(), 6);
  // A sheet of 250 by 150 gives three strips across and two down. Going across first, index 2 is
  // the third page of the top row.
  EXPECT_EQ(sheet.pages[2], (_PAGEINFO{100, 100, -200, 0}));

  options.bPageOrderDownThenOver = true;
  // The bounds are set again on the same sheet, which must replace the earlier pages. Going down
  // first, indexes 0 and 1 are the left column, so index 3 is the lower page of the second one.
  SetSheetBounds(options, sheet);
  EXPECT_EQ(sheet.pages[3], (_PAGEINFO{100, 100, -100, -100}));
}

TEST(Pages, OfASheetsOwnSizeAreAtLeastALetterSheet) {
  MyWorksheet sheet = SheetOf({900}, {200});
  // Without paging the page grows with the sheet, but not below 816 by 1056: the width of 900
  // stands, while the height of 200 is raised.
  SetSheetBounds({}, sheet);
  EXPECT_EQ(sheet.pages[0], (_PAGEINFO{900, 1056}));
}

TEST(Pages, AreScaledAsThePageSetupSays) {
  // Scales are percentages held between 10 and 400, and 0 counts as not given. A given scale wins
  // over fitting: 50 yields 0.5, although fitting the 400 wide grid to a 100 wide page would yield
  // 0.25.
  const std::pair<PageSetup, double> cases[] = {
      {{50, true}, 0.5}, {{0}, 1}, {{1000}, 4}, {{5}, 0.1}, {{std::nullopt, true}, 0.25}, {{}, 1},
  };
  const XlsxGrid grid{AxisOf({400}), AxisOf({50})};
  for (const auto& [setup, scale] : cases) {
    EXPECT_EQ(GetPrintScale(kSmallPages, setup, grid), scale);
    // Without the paged layout the page setup has no effect on the scale.
    EXPECT_EQ(GetPrintScale({}, setup, grid), 1);
  }
}

/// The sheet is half a page wide and four pages high.
TEST(Pages, AreFittedOnlyInTheDirectionsThatHaveACount) {
  // A count of 0 sets no limit in that direction, and the smaller of the remaining scales wins.
  // Two pages down give 200/400, so 0.5. Eight pages down would give 2, but fitting never
  // enlarges, so the scale stays at 1.
  const std::tuple<double, double, double> cases[] = {
      {1, 1, 0.25}, {1, 0, 1}, {0, 1, 0.25}, {1, 2, 0.5}, {0, 0, 1}, {1, 8, 1},
  };
  const XlsxGrid grid{AxisOf({50}), AxisOf({400})};
  for (const auto& [across, down, scale] : cases) {
    const PageSetup setup{.fitToPage = true, .fitWidth = across, .fitHeight = down};
    EXPECT_EQ(GetPrintScale(kSmallPages, setup, grid), scale) << across << " " << down;
  }
}

TEST(Pages, OfASheetFittedToItsWidthAreAsManyAsItsHeightNeeds) {
  std::string rows;
  for (int row = 1; row <= 300; ++row) {
    // The cell in AD, the 30th column, is what makes the sheet 30 * 64 pixels wide.
    rows += fmt::format("<row r='{0}'><c r='A{0}'><v>1</v></c><c r='AD{0}'><v>1</v></c></row>", row);
  }
  const auto fitted = [&](std::string_view counts) {
    return LoadedWorkbook(
        WorkbookBuilder().Sheet(fmt::format(
            "<sheetPr><pageSetUpPr fitToPage='1'/></sheetPr>{}<pageSetup {}/>", Rows(rows), counts)),
        {.dPageWidth = 816, .dPageHeight = 1056, .uFlags = PageLayout::Paged});
  };
  const LoadedWorkbook byWidth = fitted("fitToWidth='1' fitToHeight='0'");
  EXPECT_NEAR(byWidth.Sheet().dPrintScale, 816.0 / (30 * 64), 1e-9);
  EXPECT_EQ(byWidth.Sheet().pages.columns.size(), 1U);
  // 300 rows of 20 pixels, scaled by 0.425, are 2550 pixels high and need three pages of 1056.
  EXPECT_GT(byWidth.workbook.totalPageCount, 2);
  // Counts left out stand for one page each way, unlike an explicit 0.
  EXPECT_EQ(fitted("").workbook.totalPageCount, 1);
}

TEST(Pages, AreNumberedThroughTheSheets) {
  const auto downTo = [](int last) {
    std::string rows;
    for (int row = 1; row <= last; ++row)
      rows += fmt::format("<row r='{0}'><c r='A{0}'><v>1</v></c></row>", row);
    return "<sheetData>" + rows + "</sheetData>";
  };
  const LoadedWorkbook loaded(WorkbookBuilder().Sheet(downTo(15)).Sheet("").Sheet(downTo(6)), kSmallPages);
  // Numbers start at 1 and run on over the sheets: 15 rows make three pages, the empty sheet still
  // has one, and 6 rows make two. A number out of range goes to the nearest page, so 0 gives the
  // first and 99 the last.
  const std::tuple<int, std::u16string_view, int> cases[] = {
      {0, u"Sheet1", 0}, {3, u"Sheet1", -200}, {4, u"Sheet2", 0}, {5, u"Sheet3", 0}, {99, u"Sheet3", -100}};
  EXPECT_EQ(loaded.workbook.totalPageCount, 6);
  for (const auto& [number, name, y] : cases) {
    EXPECT_EQ(loaded.workbook.GetPage(number).sheet.sheetName, name) << number;
    EXPECT_EQ(loaded.workbook.GetPage(number).page.y, y) << number;
  }
}

TEST(Pages, OfTheWholeGridAreOneUnlessTheSheetIsPaged) {
  const auto builder =
      WorkbookBuilder()
          .Sheet("<sheetData><row r='1048576'><c r='XFD1048576'><v>1</v></c></row></sheetData>")
          .Sheet("<sheetData><row r='1'><c r='A1'><v>1</v></c></row></sheetData>");
  const LoadedWorkbook unpaged(builder);
  ASSERT_EQ(unpaged.workbook.totalPageCount, 2);
  EXPECT_GT(unpaged.workbook.GetPage(0).page.width, 1'000'000);
  EXPECT_GT(unpaged.workbook.GetPage(0).page.height, 20'000'000);
  // Paged, the lone cell in the far corner must not bring in a page for each stretch of empty grid
  // before it.
  EXPECT_LT(LoadedWorkbook(builder, {.uFlags = PageLayout::Paged}).workbook.totalPageCount, 6);
}

/// The corners of the pages of the first sheet, on the sheet.
std::string DescribePages(const LoadedWorkbook& loaded) {
  std::string text;
  const SheetPages& pages = loaded.Sheet().pages;
  for (std::size_t i = 0; i < static_cast<std::size_t>(pages.Count()); ++i) {
    text += fmt::format("{},{} ", -pages[i].x, -pages[i].y);
  }
  return text;
}

// Each reference gets a row element of its own, so references passed together should lie in
// different rows.
std::string ValuesAt(std::initializer_list<std::string_view> references) {
  std::string rows;
  for (const std::string_view reference : references) {
    const CellKey key = GetCellBounds(reference).First();
    rows += fmt::format("<row r='{}'><c r='{}'><v>1</v></c></row>", key.row, reference);
  }
  return rows;
}

/// Style 1 fills red, style 2 white, and style 3 shows no value.
WorkbookBuilder Filled(std::string_view sheet) {
  return WorkbookBuilder().Sheet(sheet).Styles(R"(
      <numFmts><numFmt numFmtId="164" formatCode=";;;"/></numFmts>
      <fills><fill/><fill><patternFill patternType="solid"><fgColor rgb="FFFF0000"/></patternFill></fill>
        <fill><patternFill patternType="solid"><fgColor rgb="FFFFFFFF"/></patternFill></fill></fills>
      <cellXfs><xf fillId="0"/><xf fillId="1" applyFill="1"/><xf fillId="2" applyFill="1"/>
        <xf numFmtId="164" applyNumberFormat="1"/></cellXfs>)");
}

WorkbookBuilder WithDrawing(std::string_view sheet, std::string_view anchor) {
  return WorkbookBuilder()
      .Sheet(sheet)
      .Part("drawing.xml", fmt::format("<xdr:wsDr>{}</xdr:wsDr>", anchor))
      .Relate(WorkbookBuilder::kFirstSheet, "d", "drawing", "drawing.xml");
}

// Columns are 64 pixels wide and rows 20 high; the pages are 100 pixels square. H lies across two pages, and
// its number only on the second.
TEST(Pages, AreThoseOnWhichSomethingIsDrawn) {
  const std::string wholeColumn = "<mergeCells><mergeCell ref='D1:D1048576'/></mergeCells>";
  // Markers count from 0, so the object starts at 19 * 64 = 1216 across and 49 * 20 = 980 down.
  // That puts it on the page at 1200,900, and it ends before the next one.
  const auto farOut = [](std::string_view object) {
    return fmt::format(
        "<xdr:twoCellAnchor><xdr:from><xdr:col>19</xdr:col><xdr:row>49</xdr:row></xdr:from>"
        "<xdr:to><xdr:col>20</xdr:col><xdr:row>50</xdr:row></xdr:to>{}</xdr:twoCellAnchor>",
        object);
  };
  const std::string unknownFrame =
      "<xdr:graphicFrame><a:graphic><a:graphicData><tsle:timeslicer/></a:graphicData></a:graphic>"
      "</xdr:graphicFrame>";
  const auto charted = [&](std::string_view plot) {
    const std::string frame =
        "<xdr:graphicFrame><a:graphic><a:graphicData><c:chart r:id='c'/></a:graphicData></a:graphic>"
        "</xdr:graphicFrame>";
    return WithDrawing(Rows(ValuesAt({"A1"})), farOut(frame))
        .Part("chart.xml", fmt::format("<c:chartSpace><c:chart><c:plotArea>{}</c:plotArea></c:chart>"
                                       "</c:chartSpace>",
                                       plot))
        .Relate("drawing.xml", "c", "chart", "chart.xml");
  };
  // Empty merged cells, white fills, values that format to nothing and frames of unknown content
  // keep no page. A filled row counts over the full width in use, here six pages. A chart counts
  // only if its part can be read and its plot is of a kind that is drawn. The last case draws
  // nothing at all, yet the sheet still keeps its first page.
  const std::pair<WorkbookBuilder, std::string_view> cases[] = {
      {WorkbookBuilder().Sheet(Rows(ValuesAt({"A1", "H30"}))), "0,0 500,500 "},
      {WorkbookBuilder().Sheet(Rows(ValuesAt({"A1", "A30"})) + wholeColumn), "0,0 0,500 "},
      {Filled(Rows(ValuesAt({"A1"}) + "<row r='10'><c r='C10' s='1'/></row>")), "0,0 100,100 "},
      {Filled(Rows("<row r='3' s='1' customFormat='1'><c r='A3'><v>1</v></c><c r='H3'><v>1</v></c></row>" +
                   ValuesAt({"A12"}))),
       "0,0 100,0 200,0 300,0 400,0 500,0 0,200 "},
      {Filled(Rows(ValuesAt({"A1"}) + "<row r='10'><c r='C10' s='2'/><c r='J10' s='3'><v>5</v></c></row>")),
       "0,0 "},
      {WithDrawing(Rows(ValuesAt({"A1"})), farOut("<xdr:pic/>")), "0,0 1200,900 "},
      {WithDrawing(Rows(ValuesAt({"A1"})), farOut(unknownFrame)), "0,0 "},
      {charted("<c:layout/><c:barChart/>"), "0,0 1200,900 "},
      {charted("<c:stockChart/>"), "0,0 "},
      {charted("<c:barChart/>").Part("chart.xml", "<c:chartSpace"), "0,0 "},
      {WorkbookBuilder().Sheet(Rows("<row r='40' hidden='1'><c r='A40'><v>1</v></c></row>") + wholeColumn),
       "0,0 "},
  };
  for (const auto& [builder, pages] : cases) {
    EXPECT_EQ(DescribePages(LoadedWorkbook(builder, kSmallPages)), pages) << builder.Build().size();
  }
}

/// A merged range over a whole column shows its fill on every page down, its value only at its bottom.
TEST(Pages, OfAMergedRangeAreThoseThatItsFillOrItsTextReaches) {
  const auto mergedOver = [](std::string_view style) {
    return Filled(
        Rows(fmt::format("<row r='1'><c r='A1'><v>1</v></c><c r='D1' s='{}'><v>1</v></c></row>", style) +
             ValuesAt({"A30"})) +
        "<mergeCells><mergeCell ref='D1:D1048576'/></mergeCells>");
  };
  const LoadedWorkbook filled(mergedOver("1"), kSmallPages);
  const SheetPages& pages = filled.Sheet().pages;
  // D spans 192 to 256 and so touches two strips across, which gives two pages for each strip
  // down. The other two pages are those of A1 and A30, both in the first strip across.
  EXPECT_EQ(pages.Count(), 2 * static_cast<std::int64_t>(pages.rows.size()) + 2);
  EXPECT_EQ(filled.workbook.totalPageCount, pages.Count());

  const LoadedWorkbook valued(mergedOver("0"), kSmallPages);
  const SheetPages& valuedPages = valued.Sheet().pages;
  ASSERT_EQ(valuedPages.Count(), 3);
  // The value sits at the bottom of the merged range, so its page is in the last strip down and
  // comes after those of A1 and A30.
  EXPECT_EQ(valuedPages[2].y, -valuedPages.rows.back().start);
}

TEST(Pages, KeptFollowTheOrderAskedFor) {
  XlsxOptions options = kSmallPages;
  const auto builder = WorkbookBuilder().Sheet(Rows(ValuesAt({"H1", "A30"})));
  // The page at 0,0 is missing because nothing is drawn there; the first page is kept only when no
  // other would be.
  EXPECT_EQ(DescribePages(LoadedWorkbook(builder, options)), "500,0 0,500 ");
  options.bPageOrderDownThenOver = true;
  EXPECT_EQ(DescribePages(LoadedWorkbook(builder, options)), "0,500 500,0 ");
}

/// C2 draws on the second page across, and the text of A1 runs past it.
TEST(Pages, ReachAsFarAsATextRunsOutOfItsCell) {
  const std::string text(60, 'x');
  const LoadedWorkbook loaded(
      WorkbookBuilder().Sheet(
          Rows(fmt::format("<row r='1'><c r='A1' t='inlineStr'><is><t>{}</t></is></c></row>", text) +
               ValuesAt({"C2", "A12"}))),
      kSmallPages);
  const SheetPages& pages = loaded.Sheet().pages;
  ASSERT_GT(pages.columns.size(), 2U);
  std::string across;
  // The text's width depends on the font, so the expected corners come from the strips themselves.
  // C2 lies in the row below and does not stop the text, which has to keep the pages to its right
  // as well.
  for (const PageStrip& strip : pages.columns) across += fmt::format("{},0 ", strip.start);
  EXPECT_EQ(DescribePages(loaded), across + "0,200 ");
}

}  // namespace
}  // namespace XlsxMultiplatform::testing
