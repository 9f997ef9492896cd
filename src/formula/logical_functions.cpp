/*
 * Bodies of the functions that test truths and errors. Operation::Apply has already converted the
 * arguments as the function table asks, so NOT and IF find their truth in `number`. AND and OR
 * take theirs unconverted and share Decide, which walks through ranges and collects failures
 * itself.
 */
#include "formula/functions.h"

namespace XlsxMultiplatform::formula {
namespace {

/// AND and OR: `deciding` when one of the truths among the arguments is that, else its opposite.
ExcelValue Decide(const Call& call, bool deciding) {
  FirstFailure failure;
  bool hasTruth = false;
  bool isDecided = false;
  const auto add = [&](const ExcelValue& value) {
    if (failure.Note(value)) return;
    hasTruth = true;
    isDecided = isDecided || (value.number != 0) == deciding;
  };
  for (const ExcelValue& argument : call.arguments) {
    if (argument.type == ValueType::Reference) {
      call.context.cells.GetRangeData(argument.reference, add);
    } else if (argument.type == ValueType::Text && !SpelledBoolean(argument.text)) {
      add(ExcelValue::NotComputed());  // some spreadsheets pass over it, and some give an error
    } else {
      add(ToBoolean(argument));
    }
  }
  // A failure outweighs a truth that has decided, so OR(TRUE,1/0) is an error.
  if (failure.Get()) return *failure.Get();
  // For AND(1,0) `deciding` is false and the 0 decides: true == false gives FALSE. For AND(1,1)
  // nothing decides: false == false gives TRUE.
  return hasTruth ? ExcelValue::Boolean(isDecided == deciding) : ExcelValue::Error(kErrorValue);
}

bool IsError(const ExcelValue& value) { return value.type == ValueType::Error; }

}  // namespace

ExcelValue FnAND(const Call& call) { return Decide(call, false); }
ExcelValue FnOR(const Call& call) { return Decide(call, true); }
ExcelValue FnNOT(const Call& call) { return ExcelValue::Boolean(call.Number(0) == 0); }
ExcelValue FnTRUE(const Call& /*call*/) { return ExcelValue::Boolean(true); }
ExcelValue FnFALSE(const Call& /*call*/) { return ExcelValue::Boolean(false); }

ExcelValue FnIF(const Call& call) {
  const std::size_t chosen = call.Number(0) != 0 ? 1 : 2;
  // IF(0,5) chooses place 2 of two arguments and so gives FALSE. A chosen reference is passed on
  // unread.
  return chosen < call.arguments.size() ? std::move(call.arguments[chosen]) : ExcelValue::Boolean(false);
}

ExcelValue FnIFERROR(const Call& call) {
  // The fallback is let through as Anything, so it may still be a reference; the first argument
  // was resolved on conversion.
  if (IsError(call.arguments[0])) return call.context.cells.ResolveCellRef(std::move(call.arguments[1]));
  return std::move(call.arguments[0]);
}

ExcelValue FnISERROR(const Call& call) { return ExcelValue::Boolean(IsError(call.arguments[0])); }

ExcelValue FnISERR(const Call& call) {
  return ExcelValue::Boolean(IsError(call.arguments[0]) && call.arguments[0].text != kErrorNA);
}

}  // namespace XlsxMultiplatform::formula
