/*
 * Assembles a worksheet from its binary records by splitting them into a head before the cells,
 * the cells, and a tail after them. The cells are read first, because only that walk finds where
 * the tail begins. Head and tail are then searched several times by record id for sizes, columns,
 * rules, page setup, merges, tables and view. Results go partly into the returned SheetContent and
 * partly into the worksheet passed in.
 */
#include "load/binary/sheet_reader.h"

#include "base/text.h"
#include "biff/values.h"
#include "load/binary/kept_records.h"
#include "load/binary/rule_reader.h"
#include "load/binary/sheet_data_reader.h"
#include "load/binary/table_reader.h"

namespace XlsxMultiplatform {
namespace {

using namespace biff;

constexpr double kWidthUnitsPerCharacter = 256;

ColumnInfo ParseXlsbColInfo(const XlsbRecord& record) {
  constexpr std::size_t kSize = 18;
  constexpr int kHiddenBit = 0;
  Cursor fields = record.FieldsOfSize(kSize);
  // A braced list is evaluated from left to right, so these initializers must keep the order of
  // the fields in the record. A width of 2304 is 2304 / 256 = 9 characters.
  return {.first = ReadLine(fields),
          .last = ReadLine(fields),
          .width = fields.I32() / kWidthUnitsPerCharacter,
          .styleIndex = fields.I32(),
          .isHidden = HasBit(fields.U16(), kHiddenBit)};
}

void ReadDefaultSizes(Cursor fields, SheetContent& content) {
  constexpr std::uint32_t kNoWidth = 0xFFFFFFFF;
  const std::uint32_t width = fields.U32();
  const double baseWidth = fields.U16();
  const double height = fields.U16() / kTwipsPerPoint;
  // Nothing is stored until all three fields were read, so a short record leaves the content's
  // defaults as they were.
  if (fields.HasOverrun()) return;
  // A width of all ones means that none is given, and the base width, already in characters, is
  // used undivided.
  content.dDefColWidth = width == kNoWidth ? baseWidth : width / kWidthUnitsPerCharacter;
  content.dDefRowHeight = height;
}

bool ShowsZeros(Cursor view) {
  constexpr int kShowZerosBit = 4;
  // Zeros are shown when there is no view to say otherwise.
  return view.IsAtEnd() || HasBit(view.U16(), kShowZerosBit);
}

PageSetup ReadPageSetup(XlsbRecordList head, XlsbRecordList tail) {
  constexpr int kFitToPageBit = 8;
  PageSetup setup{.fitToPage = HasBit(head.FieldsOf(RecordId::WsProp).U16(), kFitToPageBit)};
  // Each custom view has a page setup of its own, before the sheet's.
  if (tail.FindXlsbRecord(RecordId::EndUserShViews)) tail = tail.After(RecordId::EndUserShViews);
  Cursor fields = tail.FieldsOf(RecordId::PageSetup);
  fields.U32();  // the paper
  // A record that ends after the paper leaves the scale at the default of PageSetup.
  if (!fields.IsAtEnd()) setup.scalePercent = fields.U32();
  return setup;
}

MergedCells GetMergedCells(const LoadContext& context, XlsbRecordList records) {
  std::vector<MyCellBounds> ranges;
  for (const XlsbRecord& record : records) {
    if (record.id != RecordId::MergeCell) continue;
    Cursor fields = record.FieldsOfSize(kRangeSize);
    if (const std::optional<MyCellBounds> range = ReadRange(fields)) ranges.push_back(*range);
  }
  // The cost of the index is charged before MergedCells is built from the ranges.
  context.ChargeIndex(ranges.size());
  return MergedCells(std::move(ranges));
}

}  // namespace

SheetContent ReadXlsbSheet(const LoadContext& context, XlsbRecordList records, FormulaDecoder& decoder,
                           MyWorksheet& sheet) {
  // The cells are nearly all of a part, so the rest is looked for only on either side of them.
  SheetContent content;
  const XlsbRecordList head = KeepRecords(context.package, records.Before(RecordId::BeginSheetData));
  // Only the tail is kept here, not the cells, whose memory ReadXlsbSheetData charges itself.
  const XlsbRecordList tail = KeepRecords(
      context.package,
      ReadXlsbSheetData(context, records.After(RecordId::BeginSheetData), decoder, content, sheet.strings));
  ReadDefaultSizes(head.FieldsOf(RecordId::WsFmtInfo), content);
  content.columns = head.ParseEach(RecordId::ColInfo, ParseXlsbColInfo);
  content.rules.formats = ReadXlsbConditionalFormats(tail, decoder);
  content.pageSetup = ReadPageSetup(head, tail);

  sheet.mergedCells = GetMergedCells(context, tail);
  sheet.tables = ReadXlsbTables(context.package, sheet.relationships, tail);
  sheet.bShowZeros = ShowsZeros(head.FieldsOf(RecordId::BeginWsView));
  sheet.backgroundPictureId = ToUtf8(tail.FieldsOf(RecordId::BkHim).ReadXlsbWideString());
  return content;
}

}  // namespace XlsxMultiplatform
