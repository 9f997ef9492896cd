#pragma once

#include <string_view>

#include "formula/operation.h"
#include "formula/segments.h"

namespace XlsxMultiplatform::formula {

inline constexpr int kLoosestPrecedence = 7;

struct ExcelOperator {
  OperatorID id;
  std::u16string_view word;  ///< empty for one that is known by its position
  int precedence;            ///< a smaller one binds tighter; equal ones group from the left
  std::size_t operandCount;
  Operation operation;
};

const ExcelOperator& GetOperator(OperatorID id);

/// The operator with the longest word that `text` starts with; null when there is none.
const ExcelOperator* LookupOperator(std::u16string_view text);

}  // namespace XlsxMultiplatform::formula
