#include <fmt/format.h>
#include <gtest/gtest.h>

#include "load/page_cutter.h"
#include "support/loaded_workbook.h"
#include "support/status_of.h"

namespace XlsxMultiplatform::testing {
namespace {

constexpr XlsxOptions kSmallPages{.dPageWidth = 100, .dPageHeight = 100, .uFlags = PageLayout::Paged};

GridAxis AxisOf(const std::vector<double>& sizes) {
  GridAxis axis(30);
  for (const double size : sizes) axis.AppendUpTo(axis.Count() + 1, {size});
  return axis;
}

MyWorksheet SheetOf(const std::vector<double>& widths, const std::vector<double>& heights) {
  return {.cellTable = CellTable({{.uRow = 1, .uCol = 1}}), .grid = {AxisOf(widths), AxisOf(heights)}};
}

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
  EXPECT_EQ(sheet.pages[2], (_PAGEINFO{100, 100, -200, 0}));

  options.bPageOrderDownThenOver = true;
  SetSheetBounds(options, sheet);
  EXPECT_EQ(sheet.pages[3], (_PAGEINFO{100, 100, -100, -100}));
}

TEST(Pages, OfASheetsOwnSizeAreAtLeastALetterSheet) {
  MyWorksheet sheet = SheetOf({900}, {200});
  SetSheetBounds({}, sheet);
  EXPECT_EQ(sheet.pages[0], (_PAGEINFO{900, 1056}));
}

TEST(Pages, AreScaledAsThePageSetupSays) {
  const std::pair<PageSetup, double> cases[] = {
      {{50, true}, 0.5}, {{0}, 1}, {{1000}, 4}, {{5}, 0.1}, {{std::nullopt, true}, 0.25}, {{}, 1},
  };
  const XlsxGrid grid{AxisOf({400}), AxisOf({50})};
  for (const auto& [setup, scale] : cases) {
    EXPECT_EQ(GetPrintScale(kSmallPages, setup, grid), scale);
    EXPECT_EQ(GetPrintScale({}, setup, grid), 1);
  }
}

TEST(Pages, AreNumberedThroughTheSheets) {
  const auto downTo = [](int row) {
    return fmt::format("<sheetData><row r='{0}'><c r='A{0}'><v>1</v></c></row></sheetData>", row);
  };
  const LoadedWorkbook loaded(WorkbookBuilder().Sheet(downTo(15)).Sheet("").Sheet(downTo(6)), kSmallPages);
  const std::tuple<int, std::u16string_view, int> cases[] = {
      {0, u"Sheet1", 0}, {3, u"Sheet1", -200}, {4, u"Sheet2", 0}, {5, u"Sheet3", 0}, {99, u"Sheet3", -100}};
  EXPECT_EQ(loaded.workbook.totalPageCount, 6);
  for (const auto& [number, name, y] : cases) {
    EXPECT_EQ(loaded.workbook.GetPage(number).sheet.sheetName, name) << number;
    EXPECT_EQ(loaded.workbook.GetPage(number).page.y, y) << number;
  }
}

TEST(Pages, OfTheWholeGridExistOnlyInThePagedLayout) {
  const auto builder =
      WorkbookBuilder().Sheet("<sheetData><row r='1048576'><c r='XFD1048576'><v>1</v></c></row></sheetData>");
  EXPECT_EQ(StatusOf([&] { LoadedWorkbook unpaged(builder); }), Status::NoMemory);
  EXPECT_GT(LoadedWorkbook(builder, {.uFlags = PageLayout::Paged}).workbook.totalPageCount, 20'000'000);
}

}  // namespace
}  // namespace XlsxMultiplatform::testing
