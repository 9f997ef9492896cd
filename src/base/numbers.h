// Numbers from files: reading them without regard to the locale, and making integers of them safely.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace XlsxMultiplatform {

/// Cuts the fraction off. A value outside the type's range gives its nearer end, and NaN gives 0.
template <std::integral Integer = std::int32_t>
constexpr Integer Truncate(double value) {
  using Range = std::numeric_limits<Integer>;
  if (value >= static_cast<double>(Range::max())) return Range::max();
  if (value > static_cast<double>(Range::min())) return static_cast<Integer>(value);
  return value < 0 ? Range::min() : 0;
}

/// The nearest integer, halves away from zero, held to the type's range like Truncate.
template <std::integral Integer = std::int32_t>
constexpr Integer Round(double value) {
  return Truncate<Integer>(value < 0 ? value - 0.5 : value + 0.5);
}

inline bool IsIntegral(double value) { return value == std::floor(value); }

/// The finite decimal number at the start of `text`, after any white space and "+".
std::optional<double> ReadDouble(std::string_view text);

/// The decimal integer at the start of `text`, after any white space and "+", held to the type's range.
std::optional<std::int32_t> ReadInteger(std::string_view text);
/// ReadInteger of a text that ends with a zero, measured only when it is more than a few digits.
std::optional<std::int32_t> ReadIndex(const char* text);

/// The number at the start of a text made only of digits and ",.eE+-".
std::optional<double> TryParseDouble(std::u16string_view text);

}  // namespace XlsxMultiplatform
