// Values as short texts that tell their kind: 1.5, 'text', TRUE, #N/A.
#pragma once

#include <string>

#include "base/text.h"
#include "formula/value.h"
#include "model/worksheet.h"

namespace XlsxMultiplatform::testing {

// Stands without quotes, so a text value with the same words looks different.
inline constexpr std::string_view kNotComputed = "not computed";

// The quotes tell the text '2' from the number 2. Errors and booleans stay bare.
inline std::string Shown(const ExcelValue& value) {
  if (value.type == ValueType::NotComputed) return std::string(kNotComputed);
  const std::string text = ToUtf8(formula::ToText(value).text);
  return value.type == ValueType::Text ? "'" + text + "'" : text;
}

// The type decides which field counts: numbers and booleans are read from value, the rest through
// GetCellString. A blank cell thus becomes an empty text, shown as ''.
inline ExcelValue StoredValue(const MyXlsxObject& cell, const MyWorksheet& sheet,
                              const SharedStringTable& strings) {
  if (cell.IsNumeric()) return ExcelValue::Number(cell.value);
  if (cell.type == CellType::Boolean) return ExcelValue::Boolean(cell.value != 0);
  const std::u16string text(GetCellString(cell, sheet, strings).text);
  return cell.type == CellType::Error ? ExcelValue::Error(text) : ExcelValue::Text(text);
}

}  // namespace XlsxMultiplatform::testing
