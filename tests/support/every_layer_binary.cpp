// The binary twin of the workbook with every layer. Its records are those of the XML workbook where the
// format has them, and a few more: a defined name, each kind of cell, a custom table style and a pivot table.
#include "support/every_layer.h"

#include <initializer_list>

#include "draw/paint.h"
#include "support/record_writer.h"

namespace XlsxMultiplatform::testing {
namespace {

using enum RecordId;

constexpr std::string_view kWorkbook = "xl/workbook.bin";
constexpr std::string_view kSheet = "xl/worksheets/sheet1.bin";

// The first is the flag word of a formula cell whose stored value is stale. The other two select a
// text rule and a comparison between two bounds.
constexpr std::uint32_t kRecalculate = 2;
constexpr std::uint32_t kTextRule = 8;
constexpr std::uint32_t kBetween = 1;

// The value sits in the upper 30 bits; bit 1 marks an integer, and the clear bit 0 says that it is
// not divided by 100. So 1000 becomes 4002. A value that needs more than 30 bits with its sign
// loses its top bits in the shift.
std::string RkInteger(std::int32_t value) { return U32(static_cast<std::uint32_t>(value) << 2 | 2); }

/// An absolute reference to column `column` from `firstRow` to `lastRow`; all count from 0.
std::string AreaToken(std::uint32_t firstRow, std::uint32_t lastRow, std::uint16_t column) {
  // The column stands twice because an area has a first and a last one. The upper two bits of both
  // stay clear, which makes the reference absolute.
  return U8(0x25) + U32(firstRow) + U32(lastRow) + U16(column) + U16(column);
}

/// A reference relative to the corner of a rule's range.
std::string RelativeCellToken(std::uint32_t row, std::uint16_t column) {
  // The top two bits of the column field mark the row and the column as relative, so column 1 is
  // written as 0xC001.
  constexpr std::uint16_t kRelative = 0xC000;
  return U8(0x24) + U32(row) + U16(column | kRelative);
}

/// SUM($B$2:$B$3, Half), where Half is the workbook's first name.
const std::string kSumTokens = AreaToken(1, 2, 1) + U8(0x23) + U32(1) + U8(0x42) + U8(2) + U16(4);

std::string WorkbookPart() {
  const auto sheet = [](int number) {
    const std::u16string digit(1, static_cast<char16_t>(u'0' + number));
    // The lower-case text is the relationship id under which EveryLayerBinaryWorkbook adds the
    // sheet's part, so both have to change together.
    return Record(BundleSh,
                  U32(0) + U32(number) + WideString(u"sheet" + digit) + WideString(u"Sheet" + digit));
  };
  // Half has to stay the first name record, as kSumTokens refers to it by the number 1. Its
  // formula is the constant 0.5.
  return Record(WbProp, U32(0)) + sheet(1) + sheet(2) + Record(SupSelf) +
         Record(ExternSheet, U32(1) + U32(0) + U32(0) + U32(0)) + NameRecord(u"Half", -1, "\x1F" + F64(0.5));
}

std::string FontRecord(std::uint16_t weight) {
  // Twentieths of a point, so 220 is 11 points.
  constexpr std::uint16_t kTwips = 220;
  return Record(RecordId::Font, U16(kTwips) + U16(0) + U16(weight) + U16(0) + U8(0) + U8(2) + U8(0) + U8(0) +
                                    kAutomatic + U8(0) + WideString(u"Calibri"));
}

// The fill and the border are positions in the lists of StylesPart. The font is always the first
// one there; bold comes from a text run in StringsPart instead.
std::string CellFormat(std::uint16_t numberFormat, std::uint16_t fill, std::uint16_t border,
                       std::uint32_t flags) {
  return Record(Xf,
                U16(0) + U16(numberFormat) + U16(0) + U16(fill) + U16(border) + U8(0) + U8(0) + U32(flags));
}

std::string Joined(std::initializer_list<std::string> records) {
  std::string joined;
  for (const std::string& record : records) joined += record;
  return joined;
}

// Other records refer to fonts, fills, borders and formats by their position from 0, so a new one
// belongs at the end of its list, with the count in the list's Begin record raised. Of the three
// cell formats, 1 has the number format 164, and 2 has the yellow fill, the border and wrapped
// text.
std::string StylesPart() {
  constexpr std::uint32_t kWrap = 1 << 6;
  constexpr std::uint8_t kDiagonalUp = 2;
  const auto side = [](std::uint16_t style) { return U16(style) + kAutomatic; };
  const std::string none = side(0);
  return Joined({
      Record(IndexedColor, U32(0x000000)),
      Record(Fmt, U16(164) + WideString(u"#,##0.00")),
      Record(BeginFonts, U32(2)),
      FontRecord(kNormalWeight),
      FontRecord(kBoldWeight),
      Record(BeginFills, U32(2)),
      Record(Fill, U32(0) + kAutomatic + kAutomatic),
      Record(Fill, U32(1) + Rgb(0xFFFF00) + kAutomatic),
      Record(BeginBorders, U32(2)),
      Record(Border, U8(0) + none + none + none + none + none),
      Record(Border, U8(kDiagonalUp) + none + side(6) + none + none + side(1)),
      Record(BeginCellStyleXfs, U32(1)),
      CellFormat(0, 0, 0, 0),
      Record(BeginCellXfs, U32(3)),
      CellFormat(0, 0, 0, 0),
      CellFormat(164, 0, 0, 0),
      CellFormat(0, 1, 1, kWrap),
      Record(EndCellXfs),
      Record(BeginDxfs, U32(2)),
      DxfRecord({Property(2, Rgb(0xFF00FF))}),
      DxfRecord({Property(2, Rgb(0x00FFFF))}),
      Record(BeginTableStyles, U32(1) + WideString(u"TableStyleMedium2") + WideString(u"PivotStyleLight16")),
      Record(BeginTableStyle, U16(0) + U32(1) + WideString(u"Teal")),
      Record(TableStyleElement, U32(0) + U32(1) + U32(1)),  // the whole table gets the second format
      Record(EndTableStyles),
  });
}

// Cells name a text by its position: Kind is 0, Amount 1, plum 2, fig 3 and the wrapped text 4.
// Inserting one in the middle would change the texts of cells on both sheets.
std::string StringsPart() {
  std::string items = Record(BeginSst, U32(6) + U32(5));
  for (const std::u16string_view text : {u"Kind", u"Amount", u"plum", u"fig"}) {
    items += Record(SstItem, U8(0) + WideString(text));
  }
  // "text" is bold.
  return items + Record(SstItem, U8(1) + WideString(u"a wrapped text") + U32(1) + U16(10) + U16(1));
}

/// Of the sheet part, what stands before the cells.
std::string SheetHead() {
  constexpr std::uint16_t kShowZeros = 1 << 4;
  // Heights are in twentieths of a point, so 300 is 15 points. Widths are in 256ths of a
  // character, so columns 0 to 5 are ten characters wide.
  return Record(WsProp, U16(0) + Zeros(16)) + Record(BeginWsView, U16(kShowZeros) + Zeros(28)) +
         Record(WsFmtInfo, U32(0xFFFFFFFF) + U16(8) + U16(300)) +
         Record(ColInfo, U32(0) + U32(5) + U32(10 * 256) + U32(0) + U16(0));
}

/// The formulas of B4 and A13 have stale values; those of B13 and C13 are not recalculated.
std::string SheetCells() {
  // Columns count from 1 here: isst(1, 2) puts plum in column A.
  const auto isst = [](std::uint32_t column, std::uint32_t index, std::uint32_t style = 0) {
    return CellRecord(CellIsst, column, U32(index), style);
  };
  // The formula would give 1 while the cells store true and an error, so a needless recalculation
  // shows in the result.
  const std::string notRecalculated = U16(0) + Formula(Int(1));
  // B4 stores 0, but its sum is 1000 + 234.5 + 0.5 = 1235. A13 stores x, and its formula gives 5.
  // C5 to D6 hold the cells that PivotTablePart covers.
  return Joined({
      RowRecord(1) + isst(1, 0) + isst(2, 1),
      RowRecord(2) + isst(1, 2) + CellRecord(CellRk, 2, RkInteger(1000)) + CellRecord(CellReal, 3, F64(7)),
      RowRecord(3) + isst(1, 3) + CellRecord(CellReal, 2, F64(234.5)) + CellRecord(CellRk, 3, RkInteger(8)),
      RowRecord(4) + isst(1, 4, 2) +
          CellRecord(FmlaNum, 2, F64(0) + U16(kRecalculate) + Formula(kSumTokens), 1) +
          CellRecord(CellBlank, 3, "", 1),
      RowRecord(5) + isst(3, 0) + isst(4, 1),
      RowRecord(6) + isst(3, 2) + CellRecord(CellRk, 4, RkInteger(3)),
      RowRecord(13) + CellRecord(FmlaString, 1, WideString(u"x") + U16(kRecalculate) + Formula(Int(5))) +
          CellRecord(FmlaBool, 2, U8(1) + notRecalculated) +
          CellRecord(FmlaError, 3, U8(7) + notRecalculated) + CellRecord(CellBool, 4, U8(0)) +
          CellRecord(CellError, 5, U8(0x2A)) + CellRecord(CellSt, 6, WideString(u"own")) +
          CellRecord(CellRString, 7, U8(1) + WideString(u"rich") + U32(1) + U16(2) + U16(1)),
  });
}

/// What follows the cells. The rules are of the three kinds that the binary reader reads: a formula, a text
/// and a comparison.
std::string SheetTail() {
  // Formula tokens are in postfix order: the cell, then 500, then the less-than operator.
  const std::string lessThan500 = RelativeCellToken(1, 1) + Int(500) + "\x09";
  // Of plum and fig, only fig has the letter g. With both bounds at 7, the comparison takes C2,
  // which is 7, and leaves C3, which is 8.
  return Record(MergeCell, Range("B4:C4")) + FormatRecord(2, "A2:A3") + RuleRecord(2, 0, 0, lessThan500) +
         RuleRecord(2, kTextRule, 0, Int(0), {}, u"g") + FormatRecord(1, "C2:C3") +
         RuleRecord(1, 0, kBetween, Int(7), Int(7)) + Record(RecordId::PageSetup, U32(9) + U32(100)) +
         Record(BkHim, WideString(u"background")) + Record(ListPart, WideString(u"table"));
}

std::string SheetPart(const std::string& head, const std::string& cells, const std::string& tail) {
  return head + Record(BeginSheetData) + cells + Record(EndSheetData) + tail;
}

std::string TablePart() {
  const auto column = [](std::uint32_t id, std::u16string_view name) {
    return Record(BeginListCol, U32(id) + Zeros(20) + U32(0xFFFFFFFF) + WideString(name));
  };
  constexpr std::uint16_t kRowStripes = 1 << 2;
  // The range is the header row and two rows of data, and the column names repeat the texts of A1
  // and B1.
  return Record(BeginList,
                Range("A1:B3") + U32(0) + U32(1) + U32(1) + U32(0) + Zeros(32) + WideString(u"Fruit")) +
         column(1, u"Kind") + column(2, u"Amount") +
         Record(TableStyleClient, U16(kRowStripes) + WideString(u"TableStyleMedium2"));
}

/// Over C5:D6, with its header in the first row.
std::string PivotTablePart() {
  constexpr std::uint16_t kRowHeadersAndStripes = 1 << 4 | 1 << 2;
  const auto item = [](int type) { return Record(BeginSxli, U16(0) + U16(type) + Zeros(8)); };
  // The 4 and 5 after the range are rows counted from 0: the header is row 5 and the data starts
  // in row 6. Teal is the custom style that StylesPart defines.
  return Record(BeginSxView, Zeros(32) + WideString(u"Summary")) +
         Record(BeginSxLocation, Range("C5:D6") + U32(4) + U32(5) + Zeros(12)) +
         Record(BeginIsxvdRws, U32(1)) + Record(BeginSxliRws) + item(0) + Record(EndSxliRws) +
         Record(TableStyleClient, U16(kRowHeadersAndStripes) + WideString(u"Teal"));
}

}  // namespace

std::string EveryLayerBinaryWorkbook() {
  WorkbookBuilder builder;
  // Stores a part and relates it to its source in one step. The ids of the sheets and the table
  // have to equal those that WorkbookPart and SheetTail write.
  const auto add = [&](std::string_view source, std::string_view id, std::string_view type,
                       std::string_view name, const std::string& content) {
    builder.Part(name, content).Relate(source, id, type, name);
  };
  add("", "binary", "officeDocument", kWorkbook, WorkbookPart());
  add(kWorkbook, "styles", "styles", "xl/styles.bin", StylesPart());
  add(kWorkbook, "strings", "sharedStrings", "xl/sharedStrings.bin", StringsPart());
  add(kWorkbook, "sheet1", "worksheet", kSheet, SheetPart(SheetHead(), SheetCells(), SheetTail()));
  // Index 2 is plum, from the string table that both sheets share.
  add(kWorkbook, "sheet2", "worksheet", "xl/worksheets/sheet2.bin",
      SheetPart({}, RowRecord(1) + CellRecord(CellIsst, 1, U32(2)), {}));
  add(kSheet, "table", "table", "table.bin", TablePart());
  add(kSheet, "pivot", "pivotTable", "pivot.bin", PivotTablePart());
  AddSharedLayers(builder, kWorkbook, kSheet);
  return builder.Build();
}

}  // namespace XlsxMultiplatform::testing
