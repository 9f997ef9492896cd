// The fields and records of binary workbooks, and such workbooks made in memory. Bytes are joined with "+".
#pragma once

#include <cstdint>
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
