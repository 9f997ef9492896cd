// What formulas compute with, and how one kind of value becomes another.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/cell_ref.h"

namespace XlsxMultiplatform {

enum class ValueType : std::uint8_t {
  NotComputed,  ///< the engine cannot tell what a spreadsheet would give
  Reference,
  Blank,
  Error,
  Number,
  Text,
  Boolean
};

inline constexpr std::u16string_view kErrorNA = u"#N/A";
inline constexpr std::u16string_view kErrorValue = u"#VALUE!";
inline constexpr std::u16string_view kErrorRef = u"#REF!";
inline constexpr std::u16string_view kErrorDivByZero = u"#DIV/0!";
inline constexpr std::u16string_view kErrorNum = u"#NUM!";
inline constexpr std::u16string_view kErrorName = u"#NAME?";
inline constexpr std::u16string_view kErrorNull = u"#NULL!";

struct ExcelValue {
  ValueType type = ValueType::NotComputed;
  double number = 0;       ///< of a number; 1 or 0 for a boolean
  std::u16string text;     ///< of a text; the word of an error
  MyCellBounds reference;  ///< one cell or an area of the formula's sheet

  static ExcelValue NotComputed() { return {}; }
  static ExcelValue Reference(const MyCellBounds& area) { return {ValueType::Reference, 0, {}, area}; }
  static ExcelValue Blank() { return {ValueType::Blank}; }
  static ExcelValue Error(std::u16string_view word) { return {ValueType::Error, 0, std::u16string(word)}; }
  /// "#NUM!" for a number that is not finite.
  static ExcelValue Number(double number);
  /// Not computed for a text longer than a cell holds.
  static ExcelValue Text(std::u16string text);
  static ExcelValue Boolean(bool truth) { return {ValueType::Boolean, truth ? 1.0 : 0.0}; }

  /// Whether it becomes the result of whatever is made from it.
  bool IsFailure() const { return type == ValueType::NotComputed || type == ValueType::Error; }

  bool operator==(const ExcelValue&) const = default;
};

namespace formula {

/// These take any value but a reference, and give their own kind or a failure.
ExcelValue ToNumber(ExcelValue value);
ExcelValue ToText(ExcelValue value);
ExcelValue ToBoolean(ExcelValue value);

/// The number that the whole of `text` spells, as in "-1.5E3".
std::optional<double> SpelledNumber(std::u16string_view text);

/// The truth that `text` spells, in any case.
std::optional<bool> SpelledBoolean(std::u16string_view text);

/// Whether the two lie closer together than the 15 digits that a spreadsheet trusts, without being equal.
bool DifferByNoise(double a, double b);

/// The sum of two numbers. When they cancel out to mere rounding noise it is not computed: spreadsheets then
/// give that noise or 0, by where in the formula the sum stands.
ExcelValue AddNumbers(double a, double b);

}  // namespace formula
}  // namespace XlsxMultiplatform
