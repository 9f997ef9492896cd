/*
 * Turns values into little-endian byte strings and nests them: fields join into a payload, Record
 * puts the id and size before it, and joined records become parts. XlsbParts::Builder hands those
 * parts to a WorkbookBuilder with the relationships that lead from the package to the workbook and
 * on to the sheet. Sizes are taken from finished strings, so a payload has to be complete before
 * it is wrapped.
 */
#include "support/record_writer.h"

#include <bit>

#include "base/cell_ref.h"
#include "style/color.h"

namespace XlsxMultiplatform::testing {
namespace {

// Seven bits a byte, lowest first, with 0x80 set on all but the last byte: 300 gives 0xAC (300 %
// 128 + 128) and then 0x02.
std::string HeaderField(std::size_t value) {
  constexpr std::size_t kMore = 0x80;
  return value < kMore ? U8(value) : U8(value % kMore + kMore) + HeaderField(value / kMore);
}

}  // namespace

std::string F64(double value) { return LittleEndian(std::bit_cast<std::uint64_t>(value), sizeof(value)); }
std::string Zeros(std::size_t count) { return std::string(count, '\0'); }
// The length counts UTF-16 units, not bytes: u"Sheet1" is a 6 followed by 12 bytes.
std::string WideString(std::u16string_view text) { return U32(text.size()) + Utf16Bytes(text); }
std::string ShortString(std::u16string_view text) { return U16(text.size()) + Utf16Bytes(text); }
std::string Formula(const std::string& tokens) { return U32(tokens.size()) + tokens + U32(0); }

// Rows come before columns and the file counts from 0, so "B2:C4" becomes 1, 3, 1, 2.
std::string Range(std::string_view reference) {
  const MyCellBounds range = GetCellBounds(reference);
  return U32(range.RowFirst - 1) + U32(range.RowLast - 1) + U32(range.ColFirst - 1) + U32(range.ColLast - 1);
}

std::string Record(RecordId id, const std::string& payload) {
  return HeaderField(static_cast<std::size_t>(id)) + HeaderField(payload.size()) + payload;
}

std::string Rgb(std::uint32_t rgb) { return U8(5) + Zeros(3) + U32(FromRgb(rgb)); }

std::string Int(std::uint16_t value) { return "\x1E" + U16(value); }

std::string NameRecord(std::u16string_view name, std::int32_t sheet, const std::string& tokens) {
  return Record(RecordId::Name, Zeros(5) + U32(sheet) + WideString(name) + Formula(tokens));
}

std::string FormatRecord(std::uint32_t ruleCount, std::string_view range) {
  return Record(RecordId::BeginConditionalFormatting, U32(ruleCount) + U32(0) + U32(1) + Range(range));
}

std::string RuleRecord(int kind, int ruleTemplate, int parameter, const std::string& tokens,
                       const std::string& tokens2, std::u16string_view text) {
  // The sizes stand ahead of the text and again inside each Formula. Without tokens2 its formula
  // is still written, as eight zero bytes.
  const std::string sizes = U32(tokens.size()) + U32(tokens2.size()) + U32(0);
  return Record(RecordId::BeginCfRule, U32(kind) + U32(ruleTemplate) + U32(0) + U32(1) + U32(parameter) +
                                           Zeros(10) + sizes + WideString(text) + Formula(tokens) +
                                           Formula(tokens2));
}

// The size covers the type and size fields too: 8 bytes of data are written with size 12.
std::string Property(std::uint16_t type, const std::string& data) {
  return U16(type) + U16(data.size() + 4) + data;
}

std::string DxfRecord(std::initializer_list<std::string> properties, std::uint32_t flags) {
  std::string payload = U32(flags) + U16(properties.size());
  for (const std::string& property : properties) payload += property;
  return Record(RecordId::Dxf, payload);
}

biff::Bytes ViewOf(const std::string& bytes) { return {BytesOf(bytes), bytes.size()}; }

WorkbookBuilder XlsbParts::Builder() const {
  constexpr std::string_view kWorkbook = "xl/workbook.bin";
  WorkbookBuilder builder;
  const auto add = [&](std::string_view type, std::string_view name, const std::string& records) {
    if (!records.empty()) builder.Part(name, records).Relate(kWorkbook, type, type, name);
  };
  add("worksheet", kSheet,
      beforeCells + Record(RecordId::BeginSheetData) + cells + Record(RecordId::EndSheetData) + afterCells);
  add("styles", "xl/styles.bin", styles);
  add("sharedStrings", "xl/sharedStrings.bin", sharedStrings);
  // The first string is the relationship id and must equal the type passed for the sheet above,
  // since `add` uses the type as the id.
  const std::string entry = U32(0) + U32(1) + WideString(u"worksheet") + WideString(u"Sheet1");
  // Entries() appends its own officeDocument relationship later, so the binary workbook comes
  // first in the package's list.
  return builder.Part(kWorkbook, Record(RecordId::BundleSh, entry) + workbook)
      .Relate("", "binary", "officeDocument", kWorkbook);
}

std::string RowRecord(std::uint32_t row, std::uint16_t twips, std::uint16_t flags, std::uint32_t style) {
  return Record(RecordId::RowHdr, U32(row - 1) + U32(style) + U16(twips) + U16(flags) + U8(0));
}

std::string CellRecord(RecordId id, std::uint32_t column, const std::string& value, std::uint32_t style) {
  return Record(id, U32(column - 1) + U32(style) + value);
}

}  // namespace XlsxMultiplatform::testing
