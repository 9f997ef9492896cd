/*
 * Prepares the arguments of an operator or function and then runs its body. Apply converts them in
 * place, one after another, and notes the failures that their parameters do not let through. The
 * body runs when none was noted.
 */
#include "formula/operation.h"

namespace XlsxMultiplatform::formula {
namespace {

/// The kind that each conversion gives when it succeeds.
ValueType KindOf(Parameter parameter) {
  // The default stands for parameters that have no single kind to convert to.
  switch (parameter) {
    case Parameter::Number: return ValueType::Number;
    case Parameter::Text: return ValueType::Text;
    case Parameter::Boolean: return ValueType::Boolean;
    default: return ValueType::NotComputed;
  }
}

/// In place, since most arguments are of the wanted kind already.
void Convert(ExcelValue& value, Parameter parameter, const CellReader& cells) {
  if (parameter == Parameter::ValueOrArea || parameter == Parameter::Anything) return;
  // Resolved before the kinds are compared, because the cell's content decides whether a
  // conversion is needed.
  if (value.type == ValueType::Reference) value = cells.ResolveCellRef(std::move(value));
  if (value.type == KindOf(parameter)) return;
  switch (parameter) {
    case Parameter::Number: value = ToNumber(std::move(value)); break;
    case Parameter::Text: value = ToText(std::move(value)); break;
    case Parameter::Boolean: value = ToBoolean(std::move(value)); break;
    default: break;
  }
}

// ValueOrError still holds back "not computed".
bool LetsThrough(Parameter parameter, const ExcelValue& value) {
  return parameter == Parameter::Anything ||
         (parameter == Parameter::ValueOrError && value.type == ValueType::Error);
}

}  // namespace

ExcelValue Operation::Apply(const Call& call) const {
  FirstFailure failure;
  Parameter parameter = parameters.front();
  for (std::size_t index = 0; index < call.arguments.size(); ++index) {
    // Same, or a place past the array, keeps the parameter before.
    if (index < parameters.size() && parameters[index] != Parameter::Same) parameter = parameters[index];
    ExcelValue& argument = call.arguments[index];
    Convert(argument, parameter, call.context.cells);
    // The loop goes on after an error, since a later "not computed" replaces it.
    if (!LetsThrough(parameter, argument)) failure.Note(argument);
  }
  return failure.Get() ? *failure.Get() : body(call);
}

}  // namespace XlsxMultiplatform::formula
