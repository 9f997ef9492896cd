/*
 * Reads texts with font runs, both for the shared strings part and for cells that hold their own
 * rich text. ReadXlsbRichString serves both: it takes the flags, the text and then the runs from
 * the cursor, and adds them to the table it is given. Run fonts are looked up in the workbook's
 * styles, so the styles must be loaded before any strings.
 */
#include "load/binary/strings_reader.h"

namespace XlsxMultiplatform {
namespace {

using namespace biff;

/// The file says where each font starts. One that starts before the last, or past the text, is passed over.
std::vector<TextRun> ReadRuns(Cursor& fields, std::size_t textLength, const XlsxStyles& styles) {
  std::vector<TextRun> runs;
  std::size_t lastStart = 0;
  for (std::uint32_t left = fields.U32(); left > 0; --left) {
    const std::size_t start = fields.U16();
    const std::uint16_t fontId = fields.U16();
    // The count comes from the file, so the loop also ends when the record runs out.
    if (fields.HasOverrun()) break;
    if (start < lastStart || start >= textLength) continue;

    if (runs.empty()) runs.emplace_back();
    // Each run first reaches to the end of the text and is shortened when the next begins. With 10
    // characters and starts 3 and 7, the runs are 3 long in a default run, then 4, then 3. A
    // repeated start replaces the font of the last run.
    if (start > lastStart) {
      runs.back().length = start - lastStart;
      runs.emplace_back();
    }
    runs.back() = {textLength - start, styles.GetFont(fontId)};
    lastStart = start;
  }
  return runs;
}

std::uint32_t ParseXlsbBeginSst(const XlsbRecord& record) {
  constexpr std::size_t kSize = 8;
  Cursor fields = record.FieldsOfSize(kSize);
  fields.U32();  // how often the strings are used
  return fields.U32();
}

}  // namespace

std::uint32_t ReadXlsbRichString(const LoadContext& context, Cursor& fields, SharedStringTable& table) {
  constexpr int kHasRunsBit = 0;
  const bool hasRuns = HasBit(fields.U8(), kHasRunsBit);
  const std::u16string text = fields.ReadXlsbWideString();
  if (!hasRuns) return context.AddString(table, text);
  return context.AddString(table, text, ReadRuns(fields, text.size(), context.workbook.styles));
}

SharedStringTable ReadXlsbSharedStrings(const LoadContext& context, XlsbRecordList records) {
  SharedStringTable table;
  std::uint32_t announcedCount = 0;
  for (const XlsbRecord& record : records) {
    if (record.id == RecordId::BeginSst) announcedCount = ParseXlsbBeginSst(record);
    if (record.id != RecordId::SstItem) continue;
    if (record.isCutOff) throw Failure(Status::InvalidFile);
    Cursor fields = record.FieldsOfAtLeast(1);
    // The index of the added string serves as the counter for the poll.
    context.poll.CheckTimeoutAt(ReadXlsbRichString(context, fields, table));
  }
  if (announcedCount > 0 && table.Count() == 0) throw Failure(Status::InvalidFile);
  return table;
}

}  // namespace XlsxMultiplatform
