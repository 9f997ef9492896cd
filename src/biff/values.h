// Fields that records of many kinds have.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/cell_ref.h"
#include "biff/cursor.h"

namespace XlsxMultiplatform::biff {

/// Row heights and font sizes are in twips.
inline constexpr double kTwipsPerPoint = 20;

enum class ErrorCode : std::uint8_t {
  Null = 0,
  DivByZero = 7,
  Value = 15,
  Ref = 23,
  Name = 29,
  Num = 36,
  NotAvailable = 42,
  GettingData = 43,
};

/// Empty for a code that has no meaning.
std::u16string_view GetXlsbErrorText(ErrorCode code);

/// A number packed into 30 bits: an integer or the top of a double, either of them perhaps in hundredths.
double DecodeRkNumber(std::uint32_t packed);

/// A row or a column, which the file counts from 0. The largest stays as it is, and so off the grid.
std::uint32_t ReadLine(Cursor& fields);

inline constexpr std::size_t kRangeSize = 16;

/// Two rows and two columns; nothing when they are no range of the grid.
std::optional<MyCellBounds> ReadRange(Cursor& fields);

}  // namespace XlsxMultiplatform::biff
