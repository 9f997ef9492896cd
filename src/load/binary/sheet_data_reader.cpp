/*
 * Reads the rows and cells of a sheet in one walk that ends at EndSheetData or at the last record.
 * Row headers are appended to the content, and each cell takes its row from the last header, so
 * the records must be handled in file order. CellReader dispatches on the record's id: it reads
 * the cell's header, then its value, then any formula, all through one cursor. Texts and error
 * names go into the sheet's string table, and cells hold an index to them.
 */
#include "load/binary/sheet_data_reader.h"

#include <cmath>
#include <utility>

#include "biff/values.h"
#include "load/binary/strings_reader.h"

namespace XlsxMultiplatform {
namespace {

using namespace biff;

RowInfo ParseXlsbRowHeader(const XlsbRecord& record) {
  constexpr std::size_t kLeastSize = 13;
  constexpr int kHiddenBit = 12;
  constexpr int kCustomFormatBit = 14;
  Cursor fields = record.FieldsOfAtLeast(kLeastSize);
  const std::uint32_t row = ReadLine(fields);
  // Cells copy this row number, so one outside the grid must be stopped here.
  if (row > limits::kMaxRow) throw Failure(Status::InvalidFile);
  const std::int32_t styleIndex = fields.I32();
  // The file gives twips, 20 to a point: 300 is a height of 15 points.
  const double height = fields.U16() / kTwipsPerPoint;
  const std::uint16_t flags = fields.U16();
  // The record has a style field even when the row has no format of its own. It counts only if the
  // flag is set, and otherwise the row gets kNoIndex.
  return {.height = height,
          .row = row,
          .styleIndex = HasBit(flags, kCustomFormatBit) ? styleIndex : kNoIndex,
          .isHidden = HasBit(flags, kHiddenBit)};
}

MyXlsxObject ReadXlsbCellHeader(Cursor& fields, std::uint32_t row) {
  constexpr std::int32_t kStyleMask = 0xFFFFFF;
  const std::uint32_t column = ReadLine(fields);
  // The style takes the low 24 bits and the top byte is dropped: 0x01000005 is style 5.
  const std::int32_t styleIndex = fields.I32() & kStyleMask;
  // The column is checked before it is narrowed. In 16 bits, 65537 would otherwise turn into
  // column 1.
  if (fields.HasOverrun() || !std::in_range<decltype(MyXlsxObject::uCol)>(column)) {
    throw Failure(Status::InvalidFile);
  }
  return {.uRow = row, .uCol = static_cast<std::uint16_t>(column), .styleIndex = styleIndex};
}

// The range test relies on the order of the RecordId values: from CellBlank to FmlaError there may
// be only cells. CellRString lies outside that range and is named apart.
bool IsCell(RecordId id) {
  return (id >= RecordId::CellBlank && id <= RecordId::FmlaError) || id == RecordId::CellRString;
}
bool IsFormulaCell(RecordId id) { return id >= RecordId::FmlaString && id <= RecordId::FmlaError; }

/// A walk over the headers costs far less than moving the cells each time that their array grows. A part
/// can hold 100 million records, so the walk asks the host too.
std::size_t CountCells(XlsbRecordList records, const AbortPoll& poll) {
  std::size_t count = 0;
  std::size_t index = 0;
  for (const XlsbRecord& record : records) {
    poll.CheckTimeoutAt(index++);
    count += IsCell(record.id) ? 1 : 0;
  }
  return count;
}

// Holds references only, so the context, decoder, content and string table must outlive it.
class CellReader {
 public:
  CellReader(const LoadContext& context, FormulaDecoder& decoder, SheetContent& content,
             SharedStringTable& strings)
      : m_context(context), m_decoder(decoder), m_content(content), m_strings(strings) {}

  /// The cell lies in the row that was read last.
  void ReadCell(const XlsbRecord& record) {
    if (m_content.rows.empty()) throw Failure(Status::InvalidFile);
    Cursor fields = record.Fields();
    const MyXlsxObject blank = ReadXlsbCellHeader(fields, m_content.rows.back().row);
    // The reference points into the vector, so nothing may be added to `cells` until this method
    // is done with it.
    MyXlsxObject& cell = m_content.cells.emplace_back(blank);
    ReadValue(record.id, fields, cell);
    // A value that the record is too short for is not a zero.
    if (fields.HasOverrun() && record.id != RecordId::CellRString) cell = blank;
    // The formula's fields follow the value, so the cursor is in the right place only after
    // ReadValue has taken the value.
    if (IsFormulaCell(record.id)) ReadFormula(fields, cell);
  }

 private:
  void ReadValue(RecordId id, Cursor& fields, MyXlsxObject& cell) {
    switch (id) {
      case RecordId::CellRk: return SetNumber(cell, DecodeRkNumber(fields.U32()));
      case RecordId::CellReal:
      case RecordId::FmlaNum: return SetNumber(cell, fields.F64());
      case RecordId::CellError:
      case RecordId::FmlaError: return SetError(cell, static_cast<ErrorCode>(fields.U8()));
      case RecordId::CellBool:
      case RecordId::FmlaBool: return SetBoolean(cell, fields.U8() != 0);
      case RecordId::CellIsst: return SetText(cell, CellType::SharedString, fields.U32());
      case RecordId::CellSt:
        return SetText(cell, CellType::String, m_context.AddString(m_strings, fields.ReadXlsbWideString()));
      case RecordId::FmlaString: return SetFormulaText(cell, fields.ReadXlsbWideString());
      case RecordId::CellRString:
        return SetText(cell, CellType::InlineString, ReadXlsbRichString(m_context, fields, m_strings));
      // A blank cell has no value to read and keeps just its place and style.
      default: return;
    }
  }

  void SetNumber(MyXlsxObject& cell, double value) {
    // An infinity or a NaN is stored as a Num error, so a cell of type Number always holds a
    // finite value.
    if (!std::isfinite(value)) return SetError(cell, ErrorCode::Num);
    cell.type = CellType::Number;
    cell.value = value;
  }

  static void SetBoolean(MyXlsxObject& cell, bool value) {
    cell.type = CellType::Boolean;
    cell.value = value ? 1 : 0;
  }

  static void SetText(MyXlsxObject& cell, CellType type, std::uint32_t textIndex) {
    cell.type = type;
    cell.textIndex = textIndex;
  }

  void SetError(MyXlsxObject& cell, ErrorCode code) {
    // An error is kept as its text, with the type Error telling it from a string.
    SetText(cell, CellType::Error, m_context.AddString(m_strings, GetXlsbErrorText(code)));
  }

  void SetFormulaText(MyXlsxObject& cell, std::u16string_view text) {
    // An empty result adds nothing to the string table. The cell is listed in `emptyFormulaCells`
    // instead, and it is there that it is marked as a String.
    if (!text.empty()) return SetText(cell, CellType::String, m_context.AddString(m_strings, text));
    m_context.Append(m_content.emptyFormulaCells, cell).type = CellType::String;
  }

  /// A formula that has no text leaves the cell its stored value.
  void ReadFormula(Cursor& fields, const MyXlsxObject& cell) {
    constexpr int kAlwaysCalculateBit = 1;
    // Only formulas flagged to be calculated always are decoded. For the others the stored value
    // is enough.
    if (!HasBit(fields.U16(), kAlwaysCalculateBit) || cell.IsEmpty()) return;
    std::u16string text;
    // `text` is declared outside the lambda, so it is still empty if decoding breaks off, and then
    // no formula is added.
    PassOverFailure([&] { text = m_decoder.XlsbFormulaToText(fields); });
    if (!text.empty()) m_context.AddFormula(m_content.formulas, {cell.Key(), std::move(text)});
  }

  const LoadContext& m_context;
  FormulaDecoder& m_decoder;
  SheetContent& m_content;
  SharedStringTable& m_strings;
};

}  // namespace

XlsbRecordList ReadXlsbSheetData(const LoadContext& context, XlsbRecordList records, FormulaDecoder& decoder,
                                 SheetContent& content, SharedStringTable& sheetStrings) {
  CellReader cells(context, decoder, content, sheetStrings);
  // This counts the cells of the whole list, even any behind EndSheetData, so the reserve is never
  // too small for the loop below.
  const std::size_t cellCount = CountCells(records, context.poll);
  // The memory is charged before it is allocated, so that a huge count meets the package's
  // accounting first.
  context.package.Keep(cellCount * sizeof(MyXlsxObject));
  content.cells.reserve(cellCount);
  std::size_t count = 0;
  auto record = records.begin();
  for (; record != XlsbRecordList::end() && record->id != RecordId::EndSheetData; ++record) {
    context.poll.CheckTimeoutAt(count++);
    // Cut-off records are refused whatever their id, before any field is parsed.
    if (record->isCutOff) throw Failure(Status::InvalidFile);
    // The row has to be in `content.rows` before its cells come, as ReadCell looks at the last
    // one.
    if (record->id == RecordId::RowHdr) context.Append(content.rows, ParseXlsbRowHeader(*record));
    if (IsCell(record->id)) cells.ReadCell(*record);
  }
  return XlsbRecordList(record.Rest());
}

}  // namespace XlsxMultiplatform
