/*
 * Draws pages of small sheets into a TraceEngine, which records each drawing call as a line of
 * text, and compares those lines with the expected ones. Draw does the whole round, from the
 * fixture through a LoadedWorkbook to the traced page, and drops the lines and font details that
 * the tests don't need. Expected positions follow from the fixture's grid, where a column is 70
 * wide and a row 20 high, and a character of the plain font is 7 wide. Format numbers in the cells
 * start at 1 for the first xf that a test passes.
 */
#include <gmock/gmock.h>

#include "support/cell_fixture.h"
#include "support/traced_page.h"

namespace XlsxMultiplatform::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using Lines = std::vector<std::string>;

constexpr XlsxOptions kGridLines{.bShowGridLines = true};
/// Two columns by two rows.
constexpr XlsxOptions kSmallPages{.dPageWidth = 140, .dPageHeight = 40, .uFlags = PageLayout::Paged};

const std::string kLong(20, 'x');

/// What the cell layer draws, with the plain font left unsaid.
Lines Draw(const CellFixture& fixture, const XlsxOptions& options = {}, std::int32_t page = 1,
           std::string_view prefix = "") {
  LoadedWorkbook loaded(fixture.Builder(), options);
  TraceEngine engine;
  TracePage(loaded, engine, page);
  // Checked while the workbook is still alive, so objects that drawing left behind are not hidden
  // by its destruction.
  EXPECT_EQ(engine.LiveObjects() + loaded.utilEngine.LiveObjects(), 0U);
  Lines lines;
  for (const std::string& line : engine.Lines(prefix)) {
    if (line.starts_with("transform") || line.starts_with("path")) continue;
    // A line in another font lacks this suffix; find then gives npos and the line is kept whole.
    lines.push_back(line.substr(0, line.find(" font(Calibri 11) brush(#000000)")));
  }
  return lines;
}

std::string Text(std::string_view text, std::string_view at) {
  return fmt::format(R"(text "{}" at {})", text, at);
}

TEST(CellLayer, DrawsFillsThenBordersThenTexts) {
  const CellFixture fixture{Row(1, TextCell("A1", "a", 1) + EmptyCell("B1", 2) + EmptyCell("C1", 3)),
                            R"(<xf borderId="1"/><xf fillId="1"/><xf fillId="2" borderId="2"/>)"};
  // The order matters: a fill painted after a border or a text would cover it. Both diagonals of
  // C1 come after the borders of A1 for the same reason, although C1's fill is drawn among the
  // first lines.
  EXPECT_THAT(Draw(fixture), ElementsAre("rect 70,0 70x20 pen(#FFFF00 1) brush(#FFFF00)",
                                         "rect 140,0 70x20 brush(#0000FF vertical on #FFFFFF)",
                                         "line 0,0 0,20 pen(#000000 1)", "line 0,0 70,0 pen(#000000 1)",
                                         "line 0,20 70,20 pen(#000000 1)", "line 70,0 70,20 pen(#000000 1)",
                                         "line 140,0 210,20 pen(#000000 1 dot)",
                                         "line 140,20 210,0 pen(#000000 1 dot)", Text("a", "1.75,0.5")));
}

TEST(CellLayer, PaintsTheGapsOfAFormattedRowOnEveryPage) {
  const CellFixture fixture{
      Row(1, NumberCell("C1", "1") + NumberCell("F1", "1"), R"(s="1" customFormat="1")"),
      R"(<xf fillId="1"/>)"};
  const auto fill = [](int x) { return fmt::format("rect {},0 70x20 pen(#FFFF00 1) brush(#FFFF00)", x); };
  // Columns C and F have cells with a format of their own, so the row's fill shows in the gaps A,
  // B, D and E.
  EXPECT_THAT(Draw(fixture, {}, 1, "rect"), ElementsAre(fill(0), fill(70), fill(210), fill(280)));
  // Page 3 starts at 280 with column E. The fill of D, which ends on that edge, is drawn too.
  EXPECT_THAT(Draw(fixture, kSmallPages, 3, "rect"), ElementsAre(fill(210), fill(280)));
}

TEST(CellLayer, LetsATextRunUpToTheNextValueOrMergedRange) {
  const std::string formats = AlignedFormat(R"(horizontal="right")") + AlignedFormat(R"(wrapText="1")") +
                              AlignedFormat(R"(horizontal="centerContinuous")") + R"(<xf fontId="1"/>)";
  const std::string emptyString = R"(<c r="B1" t="inlineStr"><is><r><t></t></r></is></c>)";
  const std::string left = Text(kLong, "1.75,0.5");
  const struct {
    std::string cells, afterRows;
    Lines lines;
  } cases[] = {
      {TextCell("A1", kLong) + emptyString, "", {left}},
      {TextCell("A1", kLong) + TextCell("C1", "c"),
       "",
       {"clip 0,0 140x20", left, "unclip", Text("c", "141.75,0.5")}},
      {TextCell("A1", kLong) + EmptyCell("B1", 0), Merged("B1:C1"), {"clip 0,0 70x20", left, "unclip"}},
      {TextCell("A1", "a") + TextCell("B1", kLong, 1),
       "",
       {Text("a", "1.75,0.5"), "clip 70,0 70x20", Text(kLong, "-1.75,0.5"), "unclip"}},
      {TextCell("A1", "first second", 2),
       "",
       {"clip 0,0 70x20", Text("first ", "1.75,0"), Text("second", "1.75,19.5"), "unclip"}},
      {TextCell("A1", "ab", 3) + EmptyCell("B1", 3) + EmptyCell("D1", 3) + EmptyCell("E1", 0),
       Merged("E1:F1"),
       {Text("ab", "63,0.5")}},
      {TextCell("A1", "a", 4),
       "",
       {"clip 0,0 70x20", Text("a", "3.75,-17.7 font(Calibri 22) brush(#FF0000)"), "unclip"}},
  };
  for (const auto& [cells, afterRows, lines] : cases) {
    EXPECT_EQ(Draw({Row(1, cells), formats, afterRows}), lines);
  }
}

TEST(CellLayer, SetsRunsOfDifferentSizesOnOneBottom) {
  const std::string cell =
      R"(<c r="A1" t="inlineStr"><is><r><t>a</t></r><r><rPr><b/><sz val="22"/></rPr><t>b</t></r></is></c>)";
  // The larger run starts 14 higher so that both end on the same bottom. The first run is one
  // character wide, which puts the second at 1.75 + 7 = 8.75.
  EXPECT_THAT(
      Draw({Row(1, cell, R"(ht="30")")}),
      ElementsAre(Text("a", "1.75,16.3"), Text("b", "8.75,2.3 font(Calibri 22 bold) brush(#000000)")));
}

TEST(CellLayer, NeverCutsANumber) {
  const std::string formats = R"(<xf numFmtId="1"/>)" + AlignedFormat(R"(wrapText="1")", R"(numFmtId="1")");
  const struct {
    std::string cells, text;
  } cases[] = {
      {NumberCell("B1", "123456789012", 1), Text("123456789012", "54.25,0.5")},
      {NumberCell("A1", "123456789012", 1), Text("#########", "5.25,0.5")},
      {NumberCell("B1", "123456789012", 2), Text("#########", "75.25,0.5")},
      {TextCell("A1", "a") + NumberCell("B1", "123456789012345", 1), Text("#########", "75.25,0.5")},
  };
  for (const auto& [cells, text] : cases) {
    // The number is the last text drawn, also where A1 has a text before it.
    EXPECT_EQ(Draw({Row(1, cells), formats}, {}, 1, "text").back(), text);
  }
}

TEST(CellLayer, TakesGridLinesAndBordersOutFromUnderAText) {
  const std::string formats = R"(<xf fillId="1"/><xf fillId="1" borderId="1"/>)";
  const auto covers = [&](const std::string& neighbour, const XlsxOptions& options) {
    Lines lines = Draw({Row(1, TextCell("A1", kLong + "x") + neighbour), formats}, options, 1, "line");
    // The covering lines are told by their pen, 3 wide, while the grid lines and borders here are
    // 1 wide.
    std::erase_if(lines, [](const std::string& line) { return !line.ends_with(" 3)"); });
    return lines;
  };
  EXPECT_THAT(covers("", {}), IsEmpty());
  EXPECT_THAT(covers("", kGridLines),
              ElementsAre("line 70,1 70,20 pen(#FFFFFF 3)", "line 143.5,1 143.5,20 pen(#FFFFFF 3)"));
  // The text stops before C1, so the line between A and B is the one it crosses.
  EXPECT_THAT(covers(TextCell("C1", "c"), kGridLines), ElementsAre("line 70,1 70,20 pen(#FFFFFF 3)"));
  EXPECT_THAT(covers(EmptyCell("B1", 1), kGridLines), IsEmpty());
  // The cover takes the colour of the fill under the text, and a border needs it even when grid
  // lines are off.
  EXPECT_THAT(covers(EmptyCell("B1", 2), {}),
              ElementsAre("line 70,1 70,20 pen(#FFFF00 3)", "line 140,1 140,20 pen(#FFFF00 3)"));
}

TEST(CellLayer, DrawsAMergedRangeOnceByItsFirstValue) {
  const std::string box = R"(<xf borderId="1"/>)";
  const std::string rows =
      Row(1, EmptyCell("A1", 0) + TextCell("B1", "b")) + Row(2, TextCell("A2", "a") + EmptyCell("B2", 1));
  // In row order A1 is empty and B1 holds the first value, so "b" is drawn and "a" is not. The
  // bottom and right borders come from B2 and run along the whole range.
  EXPECT_THAT(
      Draw({rows, box, Merged("A1:B2")}, kGridLines),
      ElementsAre("rect 0,0 140x40 pen(#C0C0C0 1) brush(#FFFFFF)", "line 0,40 140,40 pen(#000000 1)",
                  "line 140,0 140,40 pen(#000000 1)", "clip 0,0 140x40", Text("b", "1.75,20.5"), "unclip"));

  const std::string hiddenFirstRow = Row(1, TextCell("A1", "a"), R"(hidden="1")");
  // The value sits in the hidden row 1 and must still appear in what is left of the range.
  EXPECT_THAT(Draw({hiddenFirstRow, "", Merged("A1:A2")}, {}, 1, "text"), ElementsAre(Text("a", "1.75,0.5")));
}

TEST(CellLayer, BoundsThePaintingOfOverlappingMergedRanges) {
  std::string ranges;
  // The forty ranges share the corner L60 and are listed from the smallest, so each one contains
  // those before it.
  for (int row = 40; row > 0; --row) ranges += fmt::format(R"(<mergeCell ref="A{}:L60"/>)", row);
  const CellFixture fixture{Row(1, TextCell("A1", "a")), "", "<mergeCells>" + ranges + "</mergeCells>"};
  EXPECT_THAT(Draw(fixture, kGridLines, 1, "rect"), SizeIs(9));
}

/// The number of the page whose corner lies at (x, y) on the sheet; 0 when nothing is drawn there.
std::int32_t FindPage(const CellFixture& fixture, const XlsxOptions& options, std::int32_t x,
                      std::int32_t y) {
  const LoadedWorkbook loaded(fixture.Builder(), options);
  for (std::int32_t number = 1; number <= loaded.workbook.totalPageCount; ++number) {
    // A page's origin is stored as a negative offset of the sheet, so it is compared with the
    // corner's sign turned.
    const _PAGEINFO page = loaded.workbook.GetPage(number).page;
    if (page.x == -x && page.y == -y) return number;
  }
  return 0;
}

TEST(CellLayer, ShowsOnAPageWhatReachesItFromOutside) {
  const std::string right = AlignedFormat(R"(horizontal="right")");
  const std::string veryLong(50, 'x');
  const std::string lastCell = Row(4, NumberCell("H4", "1"));  // four pages across and two down
  const struct {
    std::string rows, afterRows;
    Z_POINTD corner;
    Lines texts;  ///< none when the page is left out
  } cases[] = {
      {Row(1, TextCell("A1", veryLong)), "", {280, 0}, {Text(veryLong, "1.75,0.5")}},
      {Row(1, TextCell("A1", veryLong)), "", {420, 0}, {}},
      {Row(1, TextCell("A1", veryLong) + TextCell("F1", "f")),
       "",
       {280, 0},
       {Text(veryLong, "1.75,0.5"), Text("f", "351.75,0.5")}},
      {Row(1, TextCell("A1", veryLong) + TextCell("B1", "b")), "", {280, 0}, {}},
      {Row(1, TextCell("F1", veryLong, 1)), "", {0, 0}, {Text(veryLong, "68.25,0.5")}},
      {Row(1, TextCell("A1", "a", 1)), Merged("A1:F4"), {280, 40}, {Text("a", "411.25,60.5")}},
      {Row(1, TextCell("H1", "h")) + Row(2, TextCell("A2", "a")),
       Merged("H1:H3"),
       {0, 0},
       {Text("a", "1.75,20.5")}},
  };
  for (const auto& [rows, afterRows, corner, texts] : cases) {
    const CellFixture fixture{rows + lastCell, right, afterRows};
    const std::int32_t page = FindPage(fixture, kSmallPages, static_cast<std::int32_t>(corner.x),
                                       static_cast<std::int32_t>(corner.y));
    // Draw loads the workbook again with the same options, so the page number found above still
    // fits.
    EXPECT_EQ(page ? Draw(fixture, kSmallPages, page, "text") : Lines{}, texts) << rows;
    // Tells a page that was left out from one that exists but draws no text; the comparison above
    // can't.
    EXPECT_EQ(page != 0, !texts.empty()) << rows;
  }
}

TEST(CellLayer, PassesOverHiddenRowsAndColumns) {
  WorkbookBuilder builder;
  // Each of the other texts is hidden in its own way: by a hidden row, a height of 0 or a hidden
  // column, whose width of 10 must not count. B3 then lands at the page's origin.
  builder.Sheet(R"(<cols><col min="1" max="1" hidden="1" width="10"/></cols><sheetData>)" +
                Row(1, TextCell("B1", "row"), R"(hidden="1")") + Row(2, TextCell("B2", "flat"), R"(ht="0")") +
                Row(3, TextCell("A3", "column") + TextCell("B3", "shown")) + "</sheetData>");
  LoadedWorkbook loaded(builder.Styles(""));
  TraceEngine engine;
  TracePage(loaded, engine);
  // These lines come straight from the engine with their font and brush, so the start alone is
  // compared.
  EXPECT_THAT(engine.Lines("text"), ElementsAre(::testing::StartsWith(Text("shown", "1.75,0.5"))));
}

}  // namespace
}  // namespace XlsxMultiplatform::testing
