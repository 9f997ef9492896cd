#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include "formula/functions.h"

namespace XlsxMultiplatform::formula {
namespace {

/// Calls `take` with each number of the arguments, and gives the failure among them, if any. Of cells only
/// those with a number count; a value that is given directly is converted.
template <typename Visitor>
std::optional<ExcelValue> ResolveRangeArgs(const Call& call, Visitor take) {
  FirstFailure failure;
  const auto add = [&](const ExcelValue& value) {
    if (!failure.Note(value) && value.type == ValueType::Number) take(value.number);
  };
  for (const ExcelValue& argument : call.arguments) {
    if (argument.type == ValueType::Reference) {
      call.context.cells.GetRangeData(argument.reference, add);
    } else {
      add(ToNumber(argument));
    }
  }
  return failure.Get();
}

struct Total {
  ExcelValue sum;  ///< a number or a failure
  std::size_t count = 0;
};

/// The last term other than 0 is added apart, so that AddNumbers sees a sum that it cancels out.
Total AddUp(const Call& call) {
  double earlier = 0;
  double last = 0;
  std::size_t count = 0;
  const auto failure = ResolveRangeArgs(call, [&](double number) {
    if (number != 0) earlier += std::exchange(last, number);
    ++count;
  });
  return {failure.value_or(AddNumbers(earlier, last)), count};
}

/// The number that `comesBefore` all others; 0 when there is none.
template <typename Relation>
ExcelValue Extreme(const Call& call, Relation comesBefore) {
  std::optional<double> extreme;
  const auto failure = ResolveRangeArgs(call, [&](double number) {
    if (!extreme || comesBefore(number, *extreme)) extreme = number;
  });
  return failure.value_or(ExcelValue::Number(extreme.value_or(0)));
}

/// The row or column of the argument's first cell, or without one of the formula's own.
ExcelValue Position(const Call& call, std::uint32_t CellKey::*line) {
  if (call.arguments.empty()) return ExcelValue::Number(call.context.cell.*line);
  if (call.arguments[0].type != ValueType::Reference) return ExcelValue::Error(kErrorValue);
  return ExcelValue::Number(call.arguments[0].reference.First().*line);
}

}  // namespace

ExcelValue FnSUM(const Call& call) { return AddUp(call).sum; }
ExcelValue FnMAX(const Call& call) { return Extreme(call, std::greater()); }
ExcelValue FnMIN(const Call& call) { return Extreme(call, std::less()); }
ExcelValue FnCOLUMN(const Call& call) { return Position(call, &CellKey::col); }
ExcelValue FnROW(const Call& call) { return Position(call, &CellKey::row); }

ExcelValue FnAVERAGE(const Call& call) {
  const Total total = AddUp(call);
  if (total.sum.IsFailure()) return total.sum;
  if (total.count == 0) return ExcelValue::Error(kErrorDivByZero);
  return ExcelValue::Number(total.sum.number / static_cast<double>(total.count));
}

ExcelValue FnMEDIAN(const Call& call) {
  std::vector<double> numbers;
  const auto failure = ResolveRangeArgs(call, [&](double number) {
    if (call.context.budget.Spend(sizeof number)) numbers.push_back(number);
  });
  if (failure) return *failure;
  if (numbers.empty()) return ExcelValue::Error(kErrorNum);
  const auto middle = numbers.begin() + std::ssize(numbers) / 2;
  std::ranges::nth_element(numbers, middle);
  if (numbers.size() % 2 == 1) return ExcelValue::Number(*middle);
  return ExcelValue::Number(std::midpoint(*std::max_element(numbers.begin(), middle), *middle));
}

}  // namespace XlsxMultiplatform::formula
