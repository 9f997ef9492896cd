/*
 * Turns the records of binary table and pivot table parts into Table and PivotTable values. For
 * tables, the sheet's records give relationship ids, each id leads to a part, and the part's
 * records are parsed into one table; a pivot table is read straight from the records handed in.
 * Both kinds share ReadStyle, which fills what they have in common and hands back the raw flags,
 * so that each reader can test the bits of its own kind.
 */
#include "load/binary/table_reader.h"

#include "base/text.h"
#include "biff/values.h"
#include "load/binary/kept_records.h"

namespace XlsxMultiplatform {
namespace {

using namespace biff;

/// What a table of either kind shows of its style.
enum StyleBit {
  // These are bit positions and not masks, so their order is part of the format: kRowHeadersBit is
  // 4 and stands for the mask 0x10.
  kFirstColumnBit,
  kLastColumnBit,
  kRowStripesBit,
  kColumnStripesBit,
  kRowHeadersBit,
  kColumnHeadersBit
};

/// Gives the flags, of which some belong to one kind of table.
std::uint16_t ReadStyle(XlsbRecordList records, TableBase& table) {
  constexpr std::size_t kLeastSize = 6;
  const std::optional<XlsbRecord> record = records.FindXlsbRecord(RecordId::TableStyleClient);
  if (!record) return 0;
  Cursor fields = record->FieldsOfAtLeast(kLeastSize);
  const std::uint16_t flags = fields.U16();
  table.styleName = fields.ReadXlsbWideString();
  table.showLastColumn = HasBit(flags, kLastColumnBit);
  table.showRowStripes = HasBit(flags, kRowStripesBit);
  table.showColumnStripes = HasBit(flags, kColumnStripesBit);
  return flags;
}

// The id stands at the very start of the record and the names 24 bytes in, so two cursors read the
// one record.
TableColumn ParseTableColumn(const XlsbRecord& record) {
  constexpr std::size_t kSizeBeforeNames = 24;
  Cursor names = record.FieldsOfAtLeast(kSizeBeforeNames).Skip(kSizeBeforeNames);
  names.ReadXlsbWideString();  // its name in the table's source
  return {record.Fields().I32(), names.ReadXlsbWideString()};
}

std::optional<Table> ReadXlsbTablePart(XlsbRecordList records) {
  constexpr std::size_t kSizeBeforeName = 64;
  const std::optional<XlsbRecord> list = records.FindXlsbRecord(RecordId::BeginList);
  if (!list) return std::nullopt;
  Cursor fields = list->FieldsOfAtLeast(kSizeBeforeName);
  const std::optional<MyCellBounds> range = ReadRange(fields);
  if (!range) return std::nullopt;

  // The name is read through a fresh cursor, so that `fields` stays just behind the range for the
  // reads that follow.
  Table table{{*range, list->Fields().Skip(kSizeBeforeName).ReadXlsbWideString()}};
  fields.U32();  // the kind of its source
  table.id = fields.I32();
  table.hasHeaderRow = fields.U32() > 0;
  table.hasTotalsRow = fields.U32() > 0;
  table.showFirstColumn = HasBit(ReadStyle(records, table), kFirstColumnBit);
  table.columns = records.ParseEach(RecordId::BeginListCol, ParseTableColumn);
  return table;
}

// The type is looked at before the count: type 1 is a Subtotal whatever the count, while type 0 is
// an OuterItem with 0 repeated fields and an InnerItem with 2.
PivotRowKind ParseRowKind(const XlsbRecord& record) {
  constexpr std::uint8_t kItem = 0;
  constexpr std::uint8_t kDefaultSubtotal = 1;
  Cursor fields = record.Fields();
  const std::uint16_t repeatedFields = fields.U16();
  const std::uint8_t type = fields.U8();
  if (type != kItem) return type == kDefaultSubtotal ? PivotRowKind::Subtotal : PivotRowKind::Other;
  return repeatedFields > 0 ? PivotRowKind::InnerItem : PivotRowKind::OuterItem;
}

}  // namespace

std::vector<Table> ReadXlsbTables(XlsxPackage& package, const Relationships& relationships,
                                  XlsbRecordList sheet) {
  std::vector<Table> tables;
  for (const XlsbRecord& record : sheet) {
    if (record.id != RecordId::ListPart) continue;
    const Relationship* part =
        relationships.FindRelationshipById(ToUtf8(record.Fields().ReadXlsbWideString()));
    // An id without a relationship costs the sheet that one table, not the load.
    if (!part) continue;
    const std::vector<std::uint8_t> bytes = package.ExtractPackagePart(part->path);
    if (auto table = ReadXlsbTablePart(KeepRecords(package, XlsbRecordList(bytes)))) {
      tables.push_back(std::move(*table));
    }
  }
  return tables;
}

std::optional<PivotTable> ReadXlsbPivotTableDefinition(XlsbRecordList records) {
  constexpr std::size_t kLocationSize = 36;
  constexpr std::size_t kSizeBeforeName = 32;
  const std::optional<XlsbRecord> location = records.FindXlsbRecord(RecordId::BeginSxLocation);
  if (!location) return std::nullopt;
  Cursor fields = location->FieldsOfSize(kLocationSize);
  const std::optional<MyCellBounds> range = ReadRange(fields);
  if (!range) return std::nullopt;

  PivotTable table{
      {*range, records.FieldsOf(RecordId::BeginSxView).Skip(kSizeBeforeName).ReadXlsbWideString()}};
  fields.U32();  // the first row of the header
  // Counted from the top of the range: when the line read is 7 and the range starts at row 5, this
  // is 2.
  table.firstDataRow = static_cast<std::int32_t>(ReadLine(fields) - range->RowFirst);
  const std::uint16_t flags = ReadStyle(records, table);
  table.showRowHeaders = HasBit(flags, kRowHeadersBit);
  table.showColHeaders = HasBit(flags, kColumnHeadersBit);
  table.rowFieldCount = records.FieldsOf(RecordId::BeginIsxvdRws).I32();
  // Cutting the list at both markers keeps BeginSxli records that stand elsewhere from being taken
  // for rows.
  const XlsbRecordList rows = records.After(RecordId::BeginSxliRws).Before(RecordId::EndSxliRws);
  table.rowGroups = GroupPivotRows(rows.ParseEach(RecordId::BeginSxli, ParseRowKind));
  return table;
}

}  // namespace XlsxMultiplatform
