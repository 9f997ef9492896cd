#include "formula/recalculation.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "formula/shown.h"
#include "support/loaded_workbook.h"
#include "support/status_of.h"

namespace XlsxMultiplatform::testing {
namespace {

using ::testing::ElementsAre;

constexpr double kCached = -1;

std::vector<std::string> ShownCells(const MyWorksheet& sheet) {
  std::vector<std::string> shown;
  for (const MyXlsxObject& cell : sheet.cellTable.All()) shown.push_back(Shown(StoredValue(cell, sheet, {})));
  return shown;
}

/// Loads a sheet whose first row has these cells, each given without its "<c r=…".
std::vector<std::string> LoadRow(std::initializer_list<std::string_view> cells,
                                 std::string_view workbook = "") {
  std::string markup;
  char column = 'A';
  for (const std::string_view cell : cells) markup += fmt::format(R"(<c r="{}1" {}</c>)", column++, cell);
  const std::string sheet = fmt::format(R"(<sheetData><row r="1">{}</row></sheetData>)", markup);
  return ShownCells(LoadedWorkbook(WorkbookBuilder().Sheet(sheet).Workbook(workbook)).Sheet());
}

/// Recalculates a sheet whose column A has these formulas, all cached as kCached. They are marked from the
/// last row up when `isReversed`.
MyWorksheet Recalculated(const std::vector<std::string>& texts, AbortPoll poll = {},
                         bool isReversed = false) {
  CellList cells;
  SheetFormulas formulas;
  for (std::uint32_t row = 1; row <= texts.size(); ++row) {
    cells.push_back({.value = kCached, .uRow = row, .uCol = 1, .type = CellType::Number});
    formulas.marked.push_back({{row, 1}, ToUtf16(texts[row - 1])});
  }
  if (isReversed) std::ranges::reverse(formulas.marked);
  MyWorksheet sheet{.cellTable = CellTable(std::move(cells))};
  const Xlsx workbook;
  FormulaEvaluator evaluator(workbook, {}, poll);
  RecalculateSheetFormulas(sheet, formulas, evaluator);
  return sheet;
}

/// In `pattern`, {0} is the row above and {1} the row below.
std::vector<std::string> FilledDown(std::string_view pattern, int rowCount) {
  std::vector<std::string> texts;
  for (int row = 1; row <= rowCount; ++row) {
    texts.push_back(fmt::format(fmt::runtime(pattern), row - 1, row + 1));
  }
  return texts;
}

TEST(Recalculation, ComputesOnlyWhatTheFileMarks) {
  EXPECT_THAT(LoadRow({R"(><f ca="1">1+1</f><v>9</v>)", R"(><f>A1</f><v>9</v>)",
                       R"(><f ca="1" t="array" ref="C1">1</f><v>9</v>)", R"(t="b"><f ca="1">1=0</f><v>1</v>)",
                       R"(><f ca="1">ABS(1)</f><v>9</v>)", R"(><f ca="1">E1+Rate</f><v>9</v>)"},
                      R"(<definedNames><definedName name="Rate">Sheet1!$A$1</definedName></definedNames>)"),
              ElementsAre("2", "9", "9", "FALSE", "9", "11"));
}

TEST(Recalculation, ComputesAMarkedFormulaThatCachesNoValue) {
  // The first reads the third before it has a value, and the fourth reads it after; the fifth is not computed
  // and stays blank, and the unmarked sixth is not kept.
  EXPECT_THAT(LoadRow({R"(><f ca="1">C1+B1</f>)", R"(><v>5</v>)", R"(><f ca="1">B1*2</f>)",
                       R"(><f ca="1">SUM(B1:C1)</f>)", R"(><f ca="1">ABS(1)</f>)", R"(><f>1+1</f>)",
                       R"(><f ca="1">1=1</f>)"}),
              ElementsAre("15", "5", "10", "15", "''", "TRUE"));
}

TEST(Recalculation, GivesTheCellTheKindOfItsResult) {
  EXPECT_THAT(LoadRow({R"(t="str"><f ca="1">1+1</f><v>old</v>)", R"(><f ca="1">"a"&amp;A1</f><v>9</v>)",
                       R"(t="e"><f ca="1">1=1</f><v>#N/A</v>)", R"(><f ca="1">1/0</f><v>9</v>)",
                       R"(><f ca="1">""</f><v>9</v>)"}),
              ElementsAre("2", "'a2'", "TRUE", "#DIV/0!", "''"));
}

TEST(Recalculation, ShiftsASharedFormulaFromItsMaster) {
  EXPECT_THAT(
      LoadRow({R"(><v>3</v>)", R"(><f t="shared" ref="B1:D1" si="4">A1*$A1</f><v>5</v>)",
               R"(><f t="shared" si="4" ca="1"/><v>9</v>)", R"(><f t="shared" si="4" ca="1"/><v>9</v>)",
               R"(><f t="shared" si="7" ca="1"/><v>9</v>)"}),
      ElementsAre("3", "5", "15", "45", "9"));
}

TEST(Recalculation, ComputesInputsFirst) {
  // The area of the first formula is known only once A2 is.
  EXPECT_THAT(ShownCells(Recalculated({"SUM(IF(A2=2,A3:A4,0))", "A5+1", "A5*10", "A3+A5", "ROW(A5)-4"})),
              ElementsAre("21", "2", "10", "11", "1"));
}

TEST(Recalculation, FindsTheCellsOfFormulasMarkedInAnyOrder) {
  const std::vector<std::string> texts{"ROW()", "A1*10", "A2+1", "7", "ROW()+A4"};
  for (const bool isReversed : {false, true}) {
    EXPECT_THAT(ShownCells(Recalculated(texts, {}, isReversed)), ElementsAre("1", "10", "11", "7", "12"));
  }
}

TEST(Recalculation, KeepsTheCachedValuesOfACycle) {
  EXPECT_THAT(ShownCells(Recalculated({"A1+1", "SUM(A:A)", "7"})), ElementsAre("-1", "-1", "7"));
  // A3 and A4 each close a cycle through A2; A1 only reads it, and A6 is only read by it.
  EXPECT_THAT(ShownCells(Recalculated({"A2*10", "A3+A4+A6", "A5+1", "A5+1", "A2+1", "7"})),
              ElementsAre("-10", "-1", "-1", "-1", "-1", "7"));
}

TEST(Recalculation, FollowsLongChainsInEitherDirection) {
  constexpr int kLength = 20'000;
  EXPECT_EQ(Recalculated(FilledDown("A{1}+1", kLength)).cellTable.All().front().value, kLength);
  std::vector<std::string> upwards = FilledDown("A{0}+1", kLength);
  upwards.front() = "1";
  EXPECT_EQ(Recalculated(upwards).cellTable.All().back().value, kLength);
}

TEST(Recalculation, StopsWhenTheHostSaysSo) {
  const AbortPoll refuses([](std::uint32_t, void*) { return -100; }, nullptr);
  EXPECT_EQ(StatusOf([&] { Recalculated(FilledDown("SUM(A$1:A{0})", 1000), refuses); }), Status{-100});
}

TEST(Recalculation, KeepsCachedValuesOnceItsBudgetIsSpent) {
  std::vector<std::string> texts = FilledDown("IF(ISERROR(A$1),1,2)", 2000);
  texts.front() = '"' + std::string(16'000, 'x') + '"';
  texts.back() = "1+2";
  const std::vector<std::string> shown = ShownCells(Recalculated(texts));
  EXPECT_EQ(shown[1], "2");
  EXPECT_EQ(shown[shown.size() - 2], "-1");
  EXPECT_EQ(shown.back(), "3");
}

}  // namespace
}  // namespace XlsxMultiplatform::testing
