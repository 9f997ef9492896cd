// What operators and functions have in common: their arguments are converted, and then a body runs.
#pragma once

#include <array>
#include <optional>
#include <random>
#include <span>

#include "format/date_time.h"
#include "formula/cell_reader.h"
#include "formula/value.h"

namespace XlsxMultiplatform::formula {

/// What a body may know of the formula's surroundings.
struct Context {
  const MyWorksheet& sheet;
  CellReader cells;
  CellKey cell;
  DateSystem dateSystem;
  std::mt19937_64& random;
  WorkBudget& budget;
};

struct Call {
  std::span<ExcelValue> arguments;  ///< the body may move from them
  const Context& context;

  double Number(std::size_t index) const { return arguments[index].number; }
  double NumberOr(std::size_t index, double absent) const {
    return index < arguments.size() ? Number(index) : absent;
  }
};

/// What a body wants an argument to be. The body does not run when one is not computed or is an error, unless
/// its parameter lets that through: the failure is then the result.
enum class Parameter : std::uint8_t {
  Same,  ///< as the parameter before
  Number,
  Text,
  Boolean,
  Value,         ///< any kind but a reference
  ValueOrError,  ///< the same, and errors are let through
  ValueOrArea,   ///< references are not resolved
  Anything,      ///< the same, and all failures are let through
};

struct Operation {
  ExcelValue (*body)(const Call& call) = nullptr;
  std::array<Parameter, 3> parameters{};  ///< further arguments are taken as the last

  ExcelValue Apply(const Call& call) const;
};

/// Of several failures, the one that becomes the result: "not computed" before any error, else the first.
class FirstFailure {
 public:
  /// False for a value that is no failure.
  bool Note(const ExcelValue& value) {
    if (!value.IsFailure()) return false;
    if (!m_failure || value.type == ValueType::NotComputed) m_failure = value;
    return true;
  }

  const std::optional<ExcelValue>& Get() const { return m_failure; }

 private:
  std::optional<ExcelValue> m_failure;
};

}  // namespace XlsxMultiplatform::formula
