// The functions that binary formulas call by number.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace XlsxMultiplatform::biff {

/// Empty for a number without a name.
std::string_view GetXlsbFunctionName(std::uint16_t index);
/// The same for the commands of macro sheets.
std::string_view GetXlsbMacroFunctionName(std::uint16_t index);

/// How many arguments a function has when its call does not say.
std::size_t GetFixedArgumentCount(std::uint16_t index);

}  // namespace XlsxMultiplatform::biff
