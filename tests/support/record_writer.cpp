#include "support/record_writer.h"

#include <bit>

#include "base/cell_ref.h"

namespace XlsxMultiplatform::testing {
namespace {

std::string HeaderField(std::size_t value) {
  constexpr std::size_t kMore = 0x80;
  return value < kMore ? U8(value) : U8(value % kMore + kMore) + HeaderField(value / kMore);
}

}  // namespace

std::string F64(double value) { return LittleEndian(std::bit_cast<std::uint64_t>(value), sizeof(value)); }
std::string Zeros(std::size_t count) { return std::string(count, '\0'); }
std::string WideString(std::u16string_view text) { return U32(text.size()) + Utf16Bytes(text); }
std::string ShortString(std::u16string_view text) { return U16(text.size()) + Utf16Bytes(text); }
std::string Formula(const std::string& tokens) { return U32(tokens.size()) + tokens + U32(0); }

std::string Range(std::string_view reference) {
  const MyCellBounds range = GetCellBounds(reference);
  return U32(range.RowFirst - 1) + U32(range.RowLast - 1) + U32(range.ColFirst - 1) + U32(range.ColLast - 1);
}

std::string Record(RecordId id, const std::string& payload) {
  return HeaderField(static_cast<std::size_t>(id)) + HeaderField(payload.size()) + payload;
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
  const std::string entry = U32(0) + U32(1) + WideString(u"worksheet") + WideString(u"Sheet1");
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
