// The worksheet functions that the engine knows by name, and the few of them that it computes.
#pragma once

#include <optional>
#include <string_view>

#include "formula/operation.h"
#include "formula/segments.h"

namespace XlsxMultiplatform::formula {

/// Names are in upper case, as files store them.
std::optional<FunctionID> LookupFunctionId(std::u16string_view name);

/// Whether the function has a body, and that takes this many arguments.
bool IsComputed(const ExcelFunction& function);

/// Of a function that is computed.
const Operation& GetFunction(FunctionID id);

}  // namespace XlsxMultiplatform::formula
