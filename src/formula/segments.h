// The pieces of a compiled formula.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

#include "base/cell_ref.h"
#include "formula/value.h"

namespace XlsxMultiplatform::formula {

enum class OperatorID : std::uint8_t {
  RangeIntersection,
  Negation,
  Percentage,
  Exponentiation,
  Multiplication,
  Division,
  Addition,
  Subtraction,
  Concatenation,
  Equal,
  GreaterThan,
  GreaterThanOrEqual,
  LessThan,
  LessThanOrEqual,
  NotEqual
};

/// A place in the list of function names.
enum class FunctionID : std::uint16_t {};

struct ExcelFunction {
  FunctionID functionId{};
  std::size_t argumentCount = 0;
};

struct NameUse {
  std::u16string name;
};

/// One step of a formula in postfix order. A constant, a reference or a defined name adds a value; an
/// operator or a function replaces the last values by its result.
using ArgSegment = std::variant<ExcelValue, CellRange, NameUse, OperatorID, ExcelFunction>;

}  // namespace XlsxMultiplatform::formula
