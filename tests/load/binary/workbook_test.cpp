/*
 * Assembles binary workbooks from single records and loads them, mostly through the whole path
 * from package to model. XlsbParts holds the records of each part and its Builder makes the
 * package, which LoadedWorkbook reads. Helpers for rows and cells count from 1, as references do.
 * The tests go from the workbook part over cells, formulas and rich text to layout, tables and
 * conditional rules, and end with files that must be refused. Formula tokens are in postfix order,
 * operands before their operator.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "load/binary/workbook_reader.h"
#include "support/loaded_workbook.h"
#include "support/record_writer.h"
#include "support/status_of.h"

namespace XlsxMultiplatform::testing {
namespace {

using enum RecordId;

// The flag in a formula record that asks for a new calculation; without it the stored value stays.
constexpr std::uint16_t kRecalculate = 2;

// A reference to A1 through an entry of the ExternSheet table. The entry says which book and which
// sheets are meant.
std::string CellOfBook(std::uint16_t entry) { return U8(0x3A) + U16(entry) + U32(0) + U16(0); }

TEST(BinaryWorkbook, ReadsSheetsNamesAndTheDateSystem) {
  // An entry of ExternSheet gives a book and its first and last sheet. Book 0 is another file and
  // book 1 this one, so entry 0 is the sheet Old, entry 1 lies outside and entry 2 spans two
  // sheets. The record of Old has one more number before its strings than that of Data, and both
  // forms are read.
  const std::string part =
      Record(WbProp, U32(1)) + Record(BundleSh, U32(0) + U32(3) + WideString(u"rId3") + WideString(u"Data")) +
      Record(BundleSh, U32(2) + U32(0) + U32(4) + WideString(u"rId4") + WideString(u"Old")) +
      Record(SupBookSrc) + Record(SupSelf) +
      Record(ExternSheet,
             U32(3) + (U32(1) + U32(1) + U32(1)) + (U32(0) + U32(1) + U32(1)) + (U32(1) + U32(0) + U32(1))) +
      NameRecord(u"First", -1, U8(0x23) + U32(2)) + NameRecord(u"Own", 1, CellOfBook(0)) +
      NameRecord(u"OtherBook", -1, CellOfBook(1)) + NameRecord(u"TwoSheets", -1, CellOfBook(2));
  const WorkbookContent book = ReadXlsbWorkbook(biff::XlsbRecordList(ViewOf(part)));

  EXPECT_EQ(book.dateSystem, DateSystem::From1904);
  ASSERT_EQ(book.sheets.size(), 2U);
  EXPECT_TRUE(book.sheets[0].isVisible);
  EXPECT_FALSE(book.sheets[1].isVisible);
  EXPECT_EQ(book.sheets[1].relationshipId, "rId4");

  std::vector<std::u16string> texts;
  for (const DefinedName& name : book.definedNames) texts.push_back(name.text);
  // Names are numbered from 1, so the 2 in First means Own, which comes later in the part. A name
  // that cannot be put into words keeps its place with an empty text; dropping it would shift the
  // numbers of those after it.
  ASSERT_EQ(texts, (std::vector<std::u16string>{u"Own", u"Old!$A$1", u"", u""}));
  EXPECT_FALSE(book.definedNames[0].sheetPosition);
  // Own belongs to the sheet at position 1, while the -1 of the others means the whole workbook.
  EXPECT_EQ(book.definedNames[1].sheetPosition, 1U);
}

TEST(BinaryWorkbook, AsksTheHostOnBothWalksOverTheCells) {
  const auto pollsFor = [](int recordCount) {
    std::string records;
    for (int i = 0; i < recordCount; ++i) records += Record(RecordId{99});
    int polls = 0;
    // Captures nothing, so that it can serve as a plain function pointer; the counter travels
    // through the void pointer. Returning success lets the load go on.
    const auto count = [](std::uint32_t /*percent*/, void* counter) -> std::int32_t {
      ++*static_cast<int*>(counter);
      return Z_SUCCESS;
    };
    const LoadedWorkbook loaded(XlsbParts{.cells = RowRecord(1) + records}.Builder(), {}, {count, &polls});
    return polls;
  };
  // Once for every thousand records as they are counted, and again as they are read.
  EXPECT_GE(pollsFor(20'000) - pollsFor(0), 2 * 20 - 2);
}

TEST(BinaryWorkbook, ReadsEveryKindOfCell) {
  // In the packed number 0x0A the low two bits are flags, here for an integer, and the rest is 2.
  // The style is the low 24 bits of its field, so 0x01000005 means style 5. The cell at column 9
  // has four of its eight bytes and is shown as not stored.
  const LoadedWorkbook loaded(XlsbParts{
      .sharedStrings =
          Record(SstItem, U8(0) + WideString(u"first")) + Record(SstItem, U8(0) + WideString(u"shared")),
      .cells = RowRecord(2) + CellRecord(CellRk, 1, U32(0x0A), 0x01000005) +
               CellRecord(CellReal, 2, F64(2.5)) + CellRecord(CellError, 3, U8(7)) +
               CellRecord(CellBool, 4, U8(1)) + CellRecord(CellSt, 5, WideString(u"own")) +
               CellRecord(CellIsst, 6, U32(1)) + CellRecord(CellRString, 7, U8(0) + WideString(u"rich")) +
               CellRecord(CellReal, 8, F64(NAN)) + CellRecord(CellReal, 9, U32(0)) +
               CellRecord(FmlaString, 10, WideString(u""))}
                                  .Builder());
  EXPECT_EQ(loaded.workbook.format, FileFormat::Xlsb);
  EXPECT_EQ(loaded.Cell("A2")->value, 2);
  EXPECT_EQ(loaded.Cell("A2")->styleIndex, 5);
  EXPECT_EQ(loaded.Cell("B2")->value, 2.5);
  const std::pair<std::string_view, std::u16string_view> texts[] = {
      {"C2", u"#DIV/0!"}, {"D2", u"TRUE"},  {"E2", u"own"},          {"F2", u"shared"},
      {"G2", u"rich"},    {"H2", u"#NUM!"}, {"I2", u"(not stored)"},
  };
  for (const auto& [cell, text] : texts) EXPECT_EQ(loaded.Text(cell), text) << cell;
  // J2 holds a formula with an empty result. It is listed apart, and neither it nor the cut I2
  // widens the used range, which ends at H.
  EXPECT_TRUE(loaded.Sheet().emptyFormulaCells.FindCell({2, 10}));
  EXPECT_EQ(loaded.Sheet().TotalSheetBounds, GetCellBounds("A2:H2"));
}

TEST(BinaryWorkbook, RecalculatesMarkedFormulasThatHaveAWholeText) {
  // Token 0x42 calls a function with a given number of arguments: two here, for function 4, which
  // is SUM.
  const std::string sum = U8(0x42) + U8(2) + U16(4);
  // Each formula is stored with -1, a value none of them can yield, so -1 means it was not
  // recalculated. The second is 9 - (3 - 1) = 7; a text without the brackets would give 5. The
  // first needs the 1e-9 of the name at full precision. The last two hold a token without a text
  // and an operator that lacks an operand.
  const std::tuple<std::uint16_t, std::string, double> cases[] = {
      {kRecalculate, Int(1) + U8(0x23) + U32(1) + sum, 1 + 1e-9},
      {kRecalculate, Int(9) + Int(3) + Int(1) + "\x04\x04", 7},
      {0, Int(1), -1},
      {kRecalculate, Int(1) + U8(0x60) + Zeros(14) + sum, -1},
      {kRecalculate, Int(1) + "\x03", -1},
  };
  for (const auto& [flags, tokens, value] : cases) {
    const LoadedWorkbook loaded(
        XlsbParts{.workbook = NameRecord(u"Tiny", -1, "\x1F" + F64(1e-9)),
                  .cells = RowRecord(1) + CellRecord(FmlaNum, 1, F64(-1) + U16(flags) + Formula(tokens))}
            .Builder());
    EXPECT_EQ(loaded.Cell("A1")->value, value);
  }
}

TEST(BinaryWorkbook, KeepsTheStoredValuesOfFormulasWhoseNameOrSheetCannotBeDecoded) {
  // Name number 1 plus 1, so a name worth 4 gives 5.
  const std::string namePlusOne = U8(0x23) + U32(1) + Int(1) + "\x03";
  const std::string sheets = Record(SupSelf) + Record(ExternSheet, U32(1) + U32(0) + U32(0) + U32(0));
  // A name that fails to decode spoils just the formulas that use it, and they keep their -1. An
  // entry of the sheet table takes 12 bytes, so a count of 0x40000000 comes to 0 in 32 bits; the
  // formula that never uses the table must still give 2 + 3 = 5.
  const std::tuple<std::string, std::string, double> cases[] = {
      {NameRecord(u"Four", -1, Int(4)), namePlusOne, 5},
      {NameRecord(u"LoneAdd", -1, "\x03"), namePlusOne, -1},
      {NameRecord(u"CutNumber", -1, "\x1F" + U32(0)), namePlusOne, -1},
      {sheets, CellOfBook(0), 7},
      // The table counts two sheets and holds one: only the formulas that go through it are lost.
      {Record(SupSelf) + Record(ExternSheet, U32(2) + U32(0) + U32(0) + U32(0)), CellOfBook(0), -1},
      {Record(ExternSheet, U32(0x40000000)), Int(2) + Int(3) + "\x03", 5},
  };
  // The loop keeps a reference to the array element so that its distance from the start can name
  // the case that failed.
  for (const auto& entry : cases) {
    const auto& [workbook, tokens, value] = entry;
    const LoadedWorkbook loaded(
        XlsbParts{.workbook = workbook,
                  .cells = RowRecord(1) + CellRecord(CellReal, 1, F64(7)) +
                           CellRecord(FmlaNum, 2, F64(-1) + U16(kRecalculate) + Formula(tokens))}
            .Builder());
    EXPECT_EQ(loaded.Cell("B1")->value, value) << &entry - cases;
  }
}

TEST(BinaryWorkbook, CoversARichTextWithItsRunsWhateverTheySay) {
  const auto run = [](int start, int font) { return U16(start) + U16(font); };
  // The first four bytes are the size of 200 twentieths and no flags. With the weight and the
  // zeros that makes 20 bytes, a font without a name.
  const auto font = [](int weight) { return Record(Font, U32(200) + U16(weight) + Zeros(14)); };
  // Lengths add up to the 11 characters of "Hello World". Text before the first run has no font,
  // shown as "-". Of two runs at 3 the later wins; the run at 1 goes backwards and the one at 11
  // starts at the end, so both drop out.
  const std::pair<std::string, std::string_view> cases[] = {
      {run(6, 1), "6- 5b "},
      {run(0, 1) + run(2, 0), "2b 9n "},
      {run(3, 0) + run(3, 1) + run(1, 0) + run(11, 0), "3- 8b "},
      {"", ""},
  };
  for (const auto& [runs, expected] : cases) {
    const LoadedWorkbook loaded(XlsbParts{
        .styles = font(kNormalWeight) + font(kBoldWeight),
        .sharedStrings = Record(SstItem, U8(1) + WideString(u"Hello World") + U32(0xFFFFFFFF) + runs)}
                                    .Builder());
    std::string found;
    for (const TextRun& each : loaded.workbook.sharedStrings.GetSharedStringItem(0).runs) {
      found += std::to_string(each.length) + (!each.font                              ? "- "
                                              : each.font->lf.lfWeight == kBoldWeight ? "b "
                                                                                      : "n ");
    }
    EXPECT_EQ(found, expected);
  }
}

TEST(BinaryWorkbook, LaysOutTheSheetAsItsRecordsSay) {
  // Widths are in 256ths of a character. Bit 0 of the flags hides the column.
  const auto column = [](int index, int width, int flags) {
    return Record(ColInfo, U32(index) + U32(index) + U32(width * 256) + U32(0) + U16(flags));
  };
  // Heights are in twentieths of a point, so 600 is the 30 and 900 the 45 of the XML twin. Both
  // rows name style 7, but only the first has the bit that makes it count. 0xFFEF leaves out just
  // the bit that shows zeros. The page setup at 75 stands before the end of the custom views and
  // must not win over the 50 after it.
  const XlsbParts parts{
      .beforeCells = Record(BeginWsView, U16(0xFFEF)) +
                     Record(WsFmtInfo, U32(0xFFFFFFFF) + U16(10) + U16(600)) + column(0, 20, 0) +
                     column(1, 20, 1),
      .cells = RowRecord(1, 900, 1 << 14, 7) + RowRecord(2, 900, 1 << 12, 7),
      .afterCells = Record(RecordId::PageSetup, U32(9) + U32(75)) + Record(EndUserShViews) +
                    Record(MergeCell, Range("A3:C70000")) + Record(MergeCell, Range("A1:XFE1")) +
                    Record(RecordId::PageSetup, U32(9) + U32(50)) + Record(BkHim, WideString(u"rId9"))};
  const LoadedWorkbook loaded(parts.Builder(), {.uFlags = PageLayout::Paged});
  // The same layout in XML, so the sizes need not be worked out here. It lacks the merge up to
  // XFE, one column past the last, because the binary reader has to drop that one.
  const LoadedWorkbook twin(WorkbookBuilder().Sheet(R"(
      <sheetFormatPr baseColWidth="10" defaultRowHeight="30"/>
      <cols><col min="1" max="1" width="20"/><col min="2" max="2" width="20" hidden="1"/></cols>
      <sheetData><row r="1" ht="45" s="7" customFormat="1"/><row r="2" ht="45" hidden="1"/></sheetData>
      <mergeCells><mergeCell ref="A3:C70000"/></mergeCells><pageSetup scale="50"/>)"),
                            {.uFlags = PageLayout::Paged});

  const MyWorksheet& sheet = loaded.Sheet();
  for (const std::uint32_t line : {1, 2, 3}) {
    EXPECT_EQ(sheet.grid.columns.Data(line), twin.Sheet().grid.columns.Data(line)) << line;
    EXPECT_EQ(sheet.grid.rows.Data(line), twin.Sheet().grid.rows.Data(line)) << line;
  }
  EXPECT_EQ(sheet.TotalSheetBounds, GetCellBounds("A1:C70000"));
  EXPECT_EQ(sheet.dPrintScale, 0.5);
  EXPECT_FALSE(sheet.bShowZeros);
  EXPECT_EQ(sheet.backgroundPictureId, "rId9");
}

TEST(BinaryWorkbook, ReadsTablesAndPivotTables) {
  // One row of the pivot table: how many leading fields it repeats from the row above, and its
  // type, where 0 is data, 1 a subtotal and 13 the grand total.
  const auto item = [](int repeated, int type) {
    return Record(BeginSxli, U16(repeated) + U16(type) + Zeros(8));
  };
  // The four numbers after the range are a type, the id, the header rows and the totals rows. The
  // style flags 0b0101 set the first column and the row stripes.
  const std::string table = Record(BeginList, Range("B2:C9") + U32(0) + U32(4) + U32(0) + U32(1) + Zeros(32) +
                                                  WideString(u"Sales")) +
                            Record(BeginListCol, U32(6) + Zeros(20) + U32(0xFFFFFFFF) + WideString(u"Net")) +
                            Record(TableStyleClient, U16(0b0101) + WideString(u"Mine"));
  // The first data row is stored as 9 counted from 0 in the sheet, and the range begins at row 8,
  // stored as 7, so it becomes 9 - 7 = 2. The item after EndSxliRws is no row item and must not
  // add a group.
  const std::string pivot = Record(BeginSxLocation, Range("E8:F14") + U32(8) + U32(9) + Zeros(12)) +
                            Record(BeginIsxvdRws, U32(2)) + Record(BeginSxliRws) + item(0, 0) + item(1, 0) +
                            item(0, 1) + item(0, 0) + item(0, 13) + Record(EndSxliRws) + item(0, 0) +
                            Record(TableStyleClient, U16(0b011010) + WideString(u""));
  const LoadedWorkbook loaded(
      XlsbParts{.afterCells = Record(ListPart, WideString(u"none")) + Record(ListPart, WideString(u"t"))}
          .Builder()
          .Part("t.bin", table)
          .Relate(XlsbParts::kSheet, "t", "table", "t.bin")
          .Part("p.bin", pivot)
          .Relate(XlsbParts::kSheet, "p", "pivotTable", "p.bin"));

  ASSERT_EQ(loaded.Sheet().tables.size(), 1U);
  const Table& sales = loaded.Sheet().tables[0];
  EXPECT_EQ(std::tie(sales.ref, sales.name, sales.styleName, sales.id),
            std::tuple(GetCellBounds("B2:C9"), u"Sales", u"Mine", 4));
  EXPECT_TRUE(sales.hasTotalsRow && sales.showFirstColumn && sales.showRowStripes);
  EXPECT_FALSE(sales.hasHeaderRow || sales.showLastColumn || sales.showColumnStripes);
  EXPECT_EQ(sales.columns, (std::vector<TableColumn>{{6, u"Net"}}));

  const PivotTable& summary = loaded.Sheet().pivotTables.at(0);
  EXPECT_EQ(std::tie(summary.ref, summary.firstDataRow, summary.rowFieldCount),
            std::tuple(GetCellBounds("E8:F14"), 2, 2));
  EXPECT_TRUE(summary.showLastColumn && summary.showColumnStripes && summary.showRowHeaders);
  EXPECT_FALSE(summary.showRowStripes || summary.showColHeaders);
  // Rows 0 and 1 form a group, as row 1 repeats a field, and its subtotal is row 2. Row 3 starts
  // the next group, and the grand total in row 4 belongs to neither.
  EXPECT_EQ(summary.rowGroups, (std::vector<PivotRowGroup>{{0, 2, 2}, {3, 1}}));
}

TEST(BinaryWorkbook, AppliesRulesFromTheCornerOfTheirRange) {
  // A relative reference one row up in the same column. The offset wraps round the sheet, so the
  // last row index stands for -1.
  const std::string cellAbove = U8(0x4C) + U32(limits::kMaxRow - 1) + U16(0xC000);
  // From B2 to B5 the cells hold 2, 3, "text" and a blank. The first rule asks for values from 2
  // to 3, and operator 9 is unknown and matches nothing. The third asks whether the cell above is
  // 2, which holds for B3. The last three go by the text of the cell and not by their formula: 1
  // would match everywhere and 0 nowhere.
  const std::pair<std::string, std::string_view> cases[] = {
      {RuleRecord(1, 0, 1, Int(2), Int(3)), "xx--"},
      {RuleRecord(1, 0, 9, Int(2)), "----"},
      {RuleRecord(2, 1, 0, cellAbove + Int(2) + "\x0B"), "-x--"},
      {RuleRecord(2, 8, 3, Int(1), {}, u"xt"), "--x-"},
      {RuleRecord(2, 9, 0, Int(0)), "---x"},
      {RuleRecord(2, 10, 0, Int(0)), "xxx-"},
  };
  std::string cells;
  for (const int row : {1, 2, 3}) cells += RowRecord(row) + CellRecord(CellReal, 2, F64(row));
  cells += RowRecord(4) + CellRecord(CellSt, 2, WideString(u"text")) + RowRecord(5) +
           CellRecord(CellSt, 2, WideString(u" "));
  for (const auto& [rule, expected] : cases) {
    // The rule comes a second time for Z9 alone, where it must leave the four cells untouched.
    const LoadedWorkbook loaded(XlsbParts{
        .cells = cells, .afterCells = FormatRecord(1, "B2:B5") + rule + FormatRecord(1, "Z9") + rule}
                                    .Builder());
    std::string found;
    for (const char* cell : {"B2", "B3", "B4", "B5"}) {
      found += loaded.Cell(cell)->dxfIndex == kNoIndex ? '-' : 'x';
    }
    EXPECT_EQ(found, expected);
  }
}

TEST(BinaryWorkbook, RefusesPartsThatLoseCellsOrContradictThemselves) {
  // Takes away the last byte, so the record promises more than the part holds.
  const auto cut = [](const std::string& records) { return records.substr(0, records.size() - 1); };
  const std::string number = CellRecord(CellReal, 1, F64(1));
  // Several sizes are one byte short: 7 of the 8 before a cell's value, 15 of the 16 of a range,
  // 17 of the 18 of a column. Column 65537 would turn into column A if it were cut to 16 bits. The
  // string table and the conditional format each count one entry more than they hold. A sheet
  // without any cell data, the last case, is no error.
  const std::pair<WorkbookBuilder, Status> cases[] = {
      {XlsbParts().Builder().Part(XlsbParts::kSheet, Record(BeginSheetData) + RowRecord(1) + cut(number)),
       Status::InvalidFile},
      {XlsbParts{.sharedStrings = cut(Record(SstItem, U8(0) + WideString(u"ab")))}.Builder(),
       Status::InvalidFile},
      {XlsbParts{.sharedStrings = Record(BeginSst, U32(1) + U32(1))}.Builder(), Status::InvalidFile},
      {XlsbParts{.cells = number}.Builder(), Status::InvalidFile},
      {XlsbParts{.cells = RowRecord(0)}.Builder(), Status::InvalidFile},
      {XlsbParts{.cells = RowRecord(limits::kMaxRow + 1)}.Builder(), Status::InvalidFile},
      {XlsbParts{.cells = RowRecord(1) + CellRecord(CellBlank, 65537)}.Builder(), Status::InvalidFile},
      {XlsbParts{.cells = RowRecord(1) + Record(CellBlank, Zeros(7))}.Builder(), Status::InvalidFile},
      {XlsbParts{.afterCells = Record(MergeCell, Zeros(15))}.Builder(), Status::InvalidFile},
      {XlsbParts{.afterCells = FormatRecord(2, "A1") + RuleRecord(1, 0, 3, Int(1))}.Builder(),
       Status::InvalidFile},
      {XlsbParts{.beforeCells = Record(ColInfo, Zeros(17))}.Builder(), Status::InvalidFile},
      {XlsbParts().Builder().Part(XlsbParts::kSheet, Record(WsProp)), Status::Success},
  };
  for (const auto& entry : cases) {
    EXPECT_EQ(StatusOf([&] { LoadedWorkbook loaded(entry.first); }), entry.second) << &entry - cases;
  }
}

}  // namespace
}  // namespace XlsxMultiplatform::testing
