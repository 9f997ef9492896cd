/*
 * Turns raw record fields into texts, numbers and grid positions, with ReadRange built on four
 * calls of ReadLine that advance one shared cursor.
 */
#include "biff/values.h"

#include <algorithm>

namespace XlsxMultiplatform::biff {

std::u16string_view GetXlsbErrorText(ErrorCode code) {
  switch (code) {
    case ErrorCode::Null: return u"#NULL!";
    case ErrorCode::DivByZero: return u"#DIV/0!";
    case ErrorCode::Value: return u"#VALUE!";
    case ErrorCode::Ref: return u"#REF!";
    case ErrorCode::Name: return u"#NAME?";
    case ErrorCode::Num: return u"#NUM!";
    case ErrorCode::NotAvailable: return u"#N/A";
    case ErrorCode::GettingData: return u"#GETTING_DATA!";
  }
  return {};
}

double DecodeRkNumber(std::uint32_t packed) {
  constexpr int kHundredthsBit = 0;
  constexpr int kIntegerBit = 1;
  constexpr int kFlagCount = 2;
  // An integer keeps its sign in the arithmetic shift; otherwise the 30 bits become the top of a
  // double whose low 34 bits are zero. So 49383 is 12345 with both flags set, and gives 123.45.
  const double value = HasBit(packed, kIntegerBit)
                           ? static_cast<std::int32_t>(packed) >> kFlagCount
                           : std::bit_cast<double>(std::uint64_t{packed >> kFlagCount} << (32 + kFlagCount));
  return HasBit(packed, kHundredthsBit) ? value / 100 : value;
}

std::uint32_t ReadLine(Cursor& fields) {
  const std::uint32_t index = fields.U32();
  // 0xFFFFFFFF + 1 wraps to 0, so the maximum keeps the index.
  return std::max(index, index + 1);
}

std::optional<MyCellBounds> ReadRange(Cursor& fields) {
  // The braces make the four reads run from left to right.
  const MyCellBounds range{ReadLine(fields), ReadLine(fields), ReadLine(fields), ReadLine(fields)};
  const bool isOnGrid = range.RowLast <= limits::kMaxRow && range.ColLast <= limits::kMaxColumn;
  return isOnGrid && range.Contains(range.First()) ? std::optional(range) : std::nullopt;
}

}  // namespace XlsxMultiplatform::biff
