// The fields and records of binary workbooks, and such workbooks made in memory. Bytes are joined with "+".
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "biff/records.h"
#include "support/little_endian.h"
#include "support/workbook_builder.h"

namespace XlsxMultiplatform::testing {

using biff::RecordId;

std::string F64(double value);
std::string Zeros(std::size_t count);
std::string WideString(std::u16string_view text);
std::string ShortString(std::u16string_view text);
/// The four lines of a range such as "A1:B2".
std::string Range(std::string_view reference);
/// Tokens with their size before them and no extra data after.
std::string Formula(const std::string& tokens);

std::string Record(RecordId id, const std::string& payload = {});

/// A colour of the file's own, and one that is left to the application.
std::string Rgb(std::uint32_t rgb);
inline const std::string kAutomatic = Zeros(8);

/// A formula token of a small whole number.
std::string Int(std::uint16_t value);

/// A defined name; `sheet` -1 is the workbook.
std::string NameRecord(std::u16string_view name, std::int32_t sheet, const std::string& tokens);
/// Opens the `ruleCount` rules of one range, which follow.
std::string FormatRecord(std::uint32_t ruleCount, std::string_view range);
/// A rule with differential format 0.
std::string RuleRecord(int kind, int ruleTemplate, int parameter, const std::string& tokens,
                       const std::string& tokens2 = {}, std::u16string_view text = {});

/// A property of a differential format, of a `type` with its `data`.
std::string Property(std::uint16_t type, const std::string& data);
std::string DxfRecord(std::initializer_list<std::string> properties, std::uint32_t flags = 0x8000);

biff::Bytes ViewOf(const std::string& bytes);

/// The records of the parts of a workbook; an empty part is left out.
struct XlsbParts {
  static constexpr std::string_view kSheet = "xl/worksheets/sheet1.bin";

  std::string workbook;  ///< after the entry of its one sheet, "Sheet1"
  std::string styles;
  std::string sharedStrings;
  std::string beforeCells;
  std::string cells;
  std::string afterCells;

  WorkbookBuilder Builder() const;
};

/// Rows and columns count from 1, as in the model.
std::string RowRecord(std::uint32_t row, std::uint16_t twips = 300, std::uint16_t flags = 0,
                      std::uint32_t style = 0);
std::string CellRecord(RecordId id, std::uint32_t column, const std::string& value = {},
                       std::uint32_t style = 0);

}  // namespace XlsxMultiplatform::testing
