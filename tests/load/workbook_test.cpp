/*
 * Builds workbooks in memory, some of them damaged on purpose, and checks which sheets and strings
 * come out of the load or which status it ends with. WorkbookBuilder assembles the parts, and its
 * Part call puts raw text in place of a part where a test needs XML of its own. Tests of failure
 * go through StatusOfLoading, the others keep the LoadedWorkbook and look into it.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "support/loaded_workbook.h"
#include "support/status_of.h"

namespace XlsxMultiplatform::testing {
namespace {

Status StatusOfLoading(const WorkbookBuilder& builder, const XlsxOptions& options = {}) {
  // The loaded workbook is dropped at once, as only the outcome of the load is of interest here.
  return StatusOf([&] { LoadedWorkbook loaded(builder, options); });
}

TEST(Workbook, ShowsHiddenSheetsOnlyOnRequest) {
  const auto builder = WorkbookBuilder().Sheet("", "state='hidden'").Sheet("", "state='visible'").Sheet("");
  const LoadedWorkbook shown(builder);
  // Each sheet makes one page here, so the page count tells how many sheets are shown. A sheet
  // without a state counts as visible.
  EXPECT_EQ(shown.workbook.totalPageCount, 2);
  EXPECT_EQ(shown.Sheet().sheetName, u"Sheet2");
  EXPECT_EQ(LoadedWorkbook(builder, {.showHiddenSheets = true}).workbook.totalPageCount, 3);
  // With its one sheet very hidden the workbook has nothing to show, and the load fails instead of
  // giving zero pages.
  EXPECT_EQ(StatusOfLoading(WorkbookBuilder().Sheet("", "state='veryHidden'")), Status::InvalidFile);
}

TEST(Workbook, LeavesOutASheetThatNamesNoPartAndDrawsTheOthers) {
  // Three ways to name no part: an empty id, no id at all, and an id that no relationship has.
  const std::string_view lists[] = {
      R"(<sheet name="A" r:id=""/><sheet name="B" r:id="sheet2"/>)",
      R"(<sheet name="A"/><sheet name="B" r:id="sheet2"/>)",
      R"(<sheet name="A" r:id="rId7"/><sheet name="B" r:id="sheet2"/>)",
  };
  for (const std::string_view list : lists) {
    const auto builder = WorkbookBuilder().Sheet("").Sheet("").Part(
        WorkbookBuilder::kWorkbook, fmt::format("<workbook><sheets>{}</sheets></workbook>", list));
    for (const bool showHiddenSheets : {false, true}) {
      const LoadedWorkbook loaded(builder, {.showHiddenSheets = showHiddenSheets});
      EXPECT_EQ(loaded.workbook.totalPageCount, 1) << list;
      EXPECT_EQ(loaded.Sheet().sheetName, u"B") << list;
      // The position counts from 0 in the workbook's own list, so B keeps 1 although A before it
      // was left out.
      EXPECT_EQ(loaded.Sheet().position, 1U) << list;
    }
  }
  const auto none = WorkbookBuilder().Sheet("").Part(
      WorkbookBuilder::kWorkbook, R"(<workbook><sheets><sheet name="A" r:id="rId7"/></sheets></workbook>)");
  EXPECT_EQ(StatusOfLoading(none), Status::InvalidFile);
}

TEST(Workbook, RefusesASheetThatLosesCellsAndBearsWithOtherDamage) {
  // Damage up to the end of the sheet data fails the load, since cells could be missing without a
  // sign of it. That includes a row or cell without a reference and row 1048577, one past the last
  // row a sheet can have. Once the sheet data is closed, or in a chart sheet, which has no cells,
  // a broken rest is borne.
  const std::pair<std::string_view, Status> cases[] = {
      {"<worksheet><sheetData><row r='1'><c r='A1'><v>1</v></c></row><row r='2'><c r=", Status::InvalidFile},
      {"<worksheet><cols><col</cols><sheetData/></worksheet>", Status::InvalidFile},
      {"<worksheet><sheetData><row/></sheetData></worksheet>", Status::InvalidFile},
      {"<worksheet><sheetData><row r='1048577'/></sheetData></worksheet>", Status::InvalidFile},
      {"<worksheet><sheetData><row r='1'><c/></row></sheetData></worksheet>", Status::InvalidFile},
      {"no markup", Status::InvalidFile},
      {"<worksheet><sheetData><row r='1'/></sheetData><pageMargins left=", Status::Success},
      {"<chartsheet><sheetViews>", Status::Success},
  };
  for (const auto& [part, status] : cases) {
    EXPECT_EQ(StatusOfLoading(WorkbookBuilder().Sheet("").Part(WorkbookBuilder::kFirstSheet, part)), status)
        << part;
  }
  // Broken shared strings would lose cell texts, so they fail the load, while broken styles do
  // not.
  EXPECT_EQ(StatusOfLoading(WorkbookBuilder().Sheet("").SharedStrings("<si><t>a</si>")), Status::InvalidFile);
  EXPECT_EQ(StatusOfLoading(WorkbookBuilder().Sheet("").Styles("<fonts><font>")), Status::Success);
}

TEST(Workbook, ReadsSharedStringsWithTheirRunsWhateverTheCountSays) {
  // The count says 1 but three items follow, and all three must be read. The empty second item
  // still takes index 1, otherwise the rich text would not be found at 2. The phonetic reading in
  // the first item is no part of its text, and _x000D_ stands for a carriage return.
  const LoadedWorkbook loaded(WorkbookBuilder().Sheet("").SharedStrings("").Part("xl/sharedStrings.xml", R"(
      <x:sst uniqueCount="1"><x:si><x:t>a_x000D_b</x:t><x:rPh><x:t>reading</x:t></x:rPh></x:si><x:si/>
      <x:si><x:r><x:rPr><x:b/></x:rPr><x:t>Hello</x:t></x:r><x:r><x:t> </x:t></x:r></x:si></x:sst>)"));
  const SharedStringTable& strings = loaded.workbook.sharedStrings;
  EXPECT_EQ(strings.GetSharedStringItem(0).text, u"a\rb");
  // Index 3 is past the last item and gives an empty text, not an error.
  EXPECT_EQ(strings.GetSharedStringItem(3).text, u"");

  const SharedStringItem rich = strings.GetSharedStringItem(2);
  EXPECT_EQ(rich.text, u"Hello ");
  ASSERT_EQ(rich.runs.size(), 2U);
  EXPECT_EQ(rich.runs[0].length, 5U);
  EXPECT_EQ(rich.runs[0].font.value().lf.lfWeight, kBoldWeight);
  // A run without properties of its own has no font, which is kept apart from a run that states
  // one.
  EXPECT_FALSE(rich.runs[1].font);
}

}  // namespace
}  // namespace XlsxMultiplatform::testing
