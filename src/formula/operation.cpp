#include "formula/operation.h"

namespace XlsxMultiplatform::formula {
namespace {

ExcelValue Convert(ExcelValue value, Parameter parameter, const CellReader& cells) {
  if (parameter == Parameter::ValueOrArea || parameter == Parameter::Anything) return value;
  value = cells.ResolveCellRef(std::move(value));
  switch (parameter) {
    case Parameter::Number: return ToNumber(std::move(value));
    case Parameter::Text: return ToText(std::move(value));
    case Parameter::Boolean: return ToBoolean(std::move(value));
    default: return value;
  }
}

bool LetsThrough(Parameter parameter, const ExcelValue& value) {
  return parameter == Parameter::Anything ||
         (parameter == Parameter::ValueOrError && value.type == ValueType::Error);
}

}  // namespace

ExcelValue Operation::Apply(const Call& call) const {
  FirstFailure failure;
  Parameter parameter = parameters.front();
  for (std::size_t index = 0; index < call.arguments.size(); ++index) {
    if (index < parameters.size() && parameters[index] != Parameter::Same) parameter = parameters[index];
    ExcelValue& argument = call.arguments[index];
    argument = Convert(std::move(argument), parameter, call.context.cells);
    if (!LetsThrough(parameter, argument)) failure.Note(argument);
  }
  return failure.Get() ? *failure.Get() : body(call);
}

}  // namespace XlsxMultiplatform::formula
