#include "load/binary/workbook_reader.h"

#include "base/text.h"

namespace XlsxMultiplatform {
namespace {

using namespace biff;

SheetEntry ParseXlsbBundleSheet(const XlsbRecord& record) {
  Cursor fields = record.FieldsOfAtLeast(1);
  const bool isVisible = fields.U32() == 0;
  if (fields.U32() == 0) fields.U32();  // the tab id is never 0, but some writers put a 0 before it
  std::string relationshipId = ToUtf8(fields.ReadXlsbWideString());
  return {fields.ReadXlsbWideString(), std::move(relationshipId), isVisible};
}

/// For each workbook that formulas refer to, whether it is this one.
std::vector<bool> FindOwnBooks(XlsbRecordList records) {
  std::vector<bool> isOwn;
  for (const XlsbRecord& record : records) {
    if (record.id == RecordId::SupSelf || record.id == RecordId::SupSame ||
        record.id == RecordId::SupBookSrc || record.id == RecordId::SupAddin) {
      isOwn.push_back(record.id == RecordId::SupSelf);
    }
  }
  return isOwn;
}

/// None when the table contradicts itself: then the references through it are lost, and nothing else.
std::vector<std::optional<std::size_t>> ReadExternalSheets(XlsbRecordList records) {
  constexpr std::size_t kEntrySize = 12;
  Cursor fields = records.FieldsOf(RecordId::ExternSheet);
  const std::uint64_t count = fields.U32();
  if (fields.Remaining() != count * kEntrySize) return {};

  const std::vector<bool> isOwnBook = FindOwnBooks(records);
  std::vector<std::optional<std::size_t>> sheets;
  while (!fields.IsAtEnd()) {
    const std::uint32_t book = fields.U32();
    const std::size_t first = fields.U32();
    const std::size_t last = fields.U32();
    const bool isOneOwnSheet = book < isOwnBook.size() && isOwnBook[book] && first == last;
    sheets.push_back(isOneOwnSheet ? std::optional(first) : std::nullopt);
  }
  return sheets;
}

/// A name whose formula is still to be decoded, since it may use the names that come after it.
struct NameRecord {
  DefinedName name;
  Cursor formula;
};

NameRecord ParseXlsbName(const XlsbRecord& record) {
  constexpr std::size_t kFlagsAndShortcut = 5;
  Cursor fields = record.Fields();
  const std::int32_t sheetPosition = fields.Skip(kFlagsAndShortcut).I32();
  DefinedName name{fields.ReadXlsbWideString()};
  if (sheetPosition >= 0) name.sheetPosition = sheetPosition;
  return {std::move(name), fields};
}

}  // namespace

WorkbookContent ReadXlsbWorkbook(XlsbRecordList records) {
  constexpr int kDate1904Bit = 0;
  WorkbookContent content{.sheets = records.ParseEach(RecordId::BundleSh, ParseXlsbBundleSheet)};
  if (HasBit(records.FieldsOf(RecordId::WbProp).U32(), kDate1904Bit)) {
    content.dateSystem = DateSystem::From1904;
  }

  std::vector<NameRecord> names = records.ParseEach(RecordId::Name, ParseXlsbName);
  FormulaScope scope{.externalSheets = ReadExternalSheets(records)};
  for (const SheetEntry& sheet : content.sheets) scope.sheetNames.push_back(sheet.name);
  for (const NameRecord& record : names) scope.definedNames.push_back(record.name.name);

  FormulaDecoder& decoder = content.formulaDecoder.emplace(std::move(scope));
  for (NameRecord& record : names) {
    // A name whose formula cannot be decoded has no text, so the formulas that use it keep their values.
    if (!record.formula.IsAtEnd()) {
      PassOverFailure([&] { record.name.text = decoder.XlsbFormulaToText(record.formula); });
    }
    content.definedNames.push_back(std::move(record.name));
  }
  return content;
}

}  // namespace XlsxMultiplatform
