// The rules that look at nothing but the value of their cell.
#pragma once

#include <functional>
#include <limits>
#include <string_view>

#include "load/conditional_format.h"

namespace XlsxMultiplatform {

/// A default one is that of an empty cell.
struct CellValue {
  double number = std::numeric_limits<double>::quiet_NaN();
  std::u16string_view text;  ///< empty for a number
};

struct ValueCondition {
  std::function<bool(const CellValue&)> holds;
  std::size_t textLength = 0;  ///< of what it looks for in a cell's text, by which its cost grows
};

/// Nothing for a rule that needs the formula engine, or compares with something other than a constant.
std::optional<ValueCondition> MakeValueCondition(const CfRule& rule);

}  // namespace XlsxMultiplatform
