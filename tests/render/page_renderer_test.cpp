/*
 * Draws small workbooks and checks how the sheet is scaled, cut into pages, given margins and
 * ruled with grid lines. Most tests load a sheet into a LoadedWorkbook, let TracePage draw it on a
 * TraceEngine and compare the lines which that engine wrote down, so both order and coordinates
 * count. One test renders into a real bitmap and reads its pixels, and one calls the grid edges
 * directly. Changes to the loaded workbook must come before the page is traced.
 */
#include <gmock/gmock.h>

#include "render/grid_lines.h"
#include "support/cell_fixture.h"
#include "support/status_of.h"
#include "support/traced_page.h"

namespace XlsxMultiplatform::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

/// 280 by 80 pixels, with a text in its last cell.
const CellFixture kSheet{Row(4, TextCell("D4", "last", 1)), AlignedFormat(R"(wrapText="1")")};

// The left and top margins leave 140 by 40 pixels for cells, half of the sheet each way, so the
// sheet takes two by two pages and page 4 is the lower right one.
constexpr XlsxOptions kPagesWithMargins{.dPageWidth = 160,
                                        .dPageHeight = 50,
                                        .uFlags = PageLayout::Paged,
                                        .uSizeMode = SizeMode::Fit,
                                        .dLeftMargin = 20,
                                        .dTopMargin = 10,
                                        .bShowGridLines = true};

TEST(PageRenderer, ScalesTheSheetByTheSizeMode) {
  const struct {
    SizeMode mode;
    double width, height;
    std::string_view scale;
    std::size_t texts;
  } cases[] = {
      {SizeMode::None, 140, 20, "1 0 0 1", 0},         {SizeMode::Shrink, 140, 20, "0.25 0 0 0.25", 1},
      {SizeMode::Shrink, 560, 240, "1 0 0 1", 1},      {SizeMode::Fit, 560, 240, "2 0 0 2", 1},
      {SizeMode::FitWidth, 140, 20, "0.5 0 0 0.5", 0}, {SizeMode::Stretch, 140, 20, "0.5 0 0 0.25", 1},
  };
  // The sheet is 280 by 80, so Shrink onto 140 by 20 takes the smaller of 0.5 and 0.25, and Fit
  // onto 560 by 240 takes 2 rather than 3. The text count shows what is cut off: D4 begins at
  // 210,60, outside a page of 140 by 20 at scale 1, and FitWidth moves it to y 30, still below the
  // page's end at 20.
  for (const auto& [mode, width, height, scale, texts] : cases) {
    LoadedWorkbook loaded(
        kSheet.Builder(),
        {.dPageWidth = width, .dPageHeight = height, .uFlags = PageLayout::HostPage, .uSizeMode = mode});
    TraceEngine engine;
    TracePage(loaded, engine);
    EXPECT_EQ(engine.Lines().front(), fmt::format("transform {} 0 0", scale));
    EXPECT_EQ(engine.Lines("text").size(), texts) << scale;
  }
}

TEST(PageRenderer, KeepsALaterPageWithinItsMargins) {
  LoadedWorkbook loaded(kSheet.Builder(), kPagesWithMargins);
  loaded.workbook.mySheets[0].clBackColor = FromRgb(0x00FF00);
  TraceEngine engine;
  TracePage(loaded, engine, 4);
  // Coordinates are those of the sheet plus the margins: page 4 begins at 140,40, so its cells
  // begin at 160,50, and the transform takes 140,40 off again. After the text, the page's clip
  // replaces that of the cell.
  EXPECT_THAT(
      engine.Lines(),
      ElementsAre("transform 1 0 0 1 -140 -40", "clip 160,50 140x40", "rect 160,50 140x40 brush(#00FF00)",
                  "path [M 160,50 L 300,50 M 160,70 L 300,70 M 160,90 L 300,90 "
                  "M 160,50 L 160,90 M 230,50 L 230,90 M 300,50 L 300,90] pen(#C0C0C0 1)",
                  "clip 230,70 70x20", StartsWith(R"(text "last" at 231.75,70.5)"), "clip 160,50 140x40",
                  "transform 1 0 0 1 0 0", "unclip"));
}

TEST(PageRenderer, PrintsTextAtThePrintScale) {
  CellFixture halved = kSheet;
  halved.afterRows = R"(<pageSetup scale="50"/>)";
  LoadedWorkbook loaded(halved.Builder(), {.uFlags = PageLayout::Paged});
  TraceEngine engine;
  TracePage(loaded, engine);
  // D4 begins at 210,60, which half scale brings to 105,30. The font size is scaled too, 5.5 being
  // half of 11.
  EXPECT_THAT(engine.Lines("text"),
              ElementsAre(R"(text "last" at 106,30.9 font(Calibri 5.5) brush(#000000))"));
}

TEST(PageRenderer, RulesALetterSizeAreaAtTheDefaultSizes) {
  LoadedWorkbook loaded(
      kSheet.Builder(),
      {.dPageWidth = 2000, .dPageHeight = 2000, .uFlags = PageLayout::HostPage, .bShowGridLines = true});
  TraceEngine engine;
  TracePage(loaded, engine);
  const std::string path = engine.Lines("path").at(0);
  // The ruled area is 816 by 1056, which is 8.5 by 11 inches at 96 pixels an inch. Row lines go on
  // to the first edge past its end, 53 * 20 = 1060, while column lines stop at 1056.
  EXPECT_THAT(path, HasSubstr("M 0,1060 L 816,1060 M 0,0 L 0,1056 M 70,0 L 70,1056"));
  // The sheet's four columns of 70 end at 280; the column after them is 73.5 wide.
  EXPECT_THAT(path, HasSubstr("M 280,0 L 280,1056 M 353.5,0 L 353.5,1056"));
}

TEST(PageRenderer, RulesAThumbnailNoCloserThanItsPixels) {
  LoadedWorkbook loaded(CellFixture{Row(10'000, TextCell("A10000", "last"))}.Builder(),
                        {.bShowGridLines = true});
  TraceEngine engine;
  Z_MATRIX reduction{};
  // 10,000 rows of 20 pixels shrink to 200 pixels in all, so a line for each row would put fifty
  // on a pixel.
  Z_Matrix_Set(&reduction, 0.001, 0, 0, 0.001, 0, 0);
  engine.SetTransform(reduction);
  TracePage(loaded, engine);
  EXPECT_LE(std::ranges::count(engine.Lines("path").at(0), 'M'), 2 * 200 + 5);  // 200 pixels high
}

TEST(GridEdges, AreNoMoreThanThePageCanShow) {
  GridAxis rows(20);
  rows.AppendUpTo(1'000'000, {.dDimension = 20});
  // A row is 0.0001 pixels high at this scale, so edges must be left out: 100 pixels may get two
  // each at most.
  EXPECT_LE(GetGridEdges(rows, 0, rows.Total(), 100 / rows.Total()).size(), 200U);
  // Stepping through 100 pixels by 1e-300 would in practice never end, nor would stepping by zero,
  // for which just the edge at 0 is expected.
  EXPECT_LE(GetGridEdges(GridAxis(1e-300), 0, 100, 1).size(), 200U);
  EXPECT_THAT(GetGridEdges(GridAxis(0), -1, 100, 1), ElementsAre(0));
}

TEST(PageRenderer, EndsWithTheHostsAnswerAtEveryPollAndLeavesNoClip) {
  // Lets as many polls pass as the counter says and then answers -77, which has to come back as
  // the status of the page.
  const auto countDown = [](std::uint32_t /*percent*/, void* left) {
    return --*static_cast<int*>(left) < 0 ? -77 : 1;
  };
  LoadedWorkbook loaded(kSheet.Builder(), kPagesWithMargins);
  int polls = 0;
  // Round n stops the page at poll n + 1, so each poll gets its turn to end the drawing. The first
  // round that succeeds leaves the number of polls of a whole page in `polls`.
  for (;; ++polls) {
    TraceEngine engine;
    int left = polls;
    const Status status = StatusOf([&] { TracePage(loaded, engine, 4, {countDown, &left}); });
    if (status == Status::Success) break;
    ASSERT_EQ(status, Status{-77});
    EXPECT_EQ(engine.LiveObjects(), 0U);
    // Stopped at its very first poll, a page may not have traced a line yet, and back() needs one.
    if (polls > 0) {
      EXPECT_EQ(engine.Lines().back(), "unclip");
    }
  }
  EXPECT_GE(polls, 4);
}

TEST(PageRenderer, FillsItsOwnBitmapAndShrinksThePageOntoIt) {
  LoadedWorkbook loaded(CellFixture{Row(1, EmptyCell("A1", 1)), R"(<xf fillId="1"/>)"}.Builder());
  loaded.workbook.mySheets[0].clBackColor = FromRgb(0x0000FF);
  Bitmap target;
  Check(Z_AllocBitmapPixels(target.Handle(), 100, 10, 24));
  // At a tenth of its size the 70 by 20 cell covers 7 by 2 pixels, so pixel 6 of row 1 is its last
  // one there and pixel 9 already shows the sheet's background.
  RenderExcelWorksheet({loaded.workbook, 1, loaded.package, loaded.utilEngine}, target, {0.1, 0.1});
  const std::uint8_t* row = Z_GetBitmapRow(target.Handle(), 1);
  const auto pixel = [&row](int x) { return MakeColor(row[3 * x + 2], row[3 * x + 1], row[3 * x]); };
  EXPECT_EQ(pixel(6), FromRgb(0xFFFF00));
  EXPECT_EQ(pixel(9), FromRgb(0x0000FF));
  EXPECT_EQ(pixel(99), FromRgb(0x0000FF));
}

}  // namespace
}  // namespace XlsxMultiplatform::testing
