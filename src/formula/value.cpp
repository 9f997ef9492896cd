#include "formula/value.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "base/numbers.h"
#include "base/text.h"
#include "format/general.h"

namespace XlsxMultiplatform {

ExcelValue ExcelValue::Number(double number) {
  if (!std::isfinite(number)) return Error(kErrorNum);
  return {ValueType::Number, number == 0 ? 0 : number};  // a spreadsheet has no negative zero
}

ExcelValue ExcelValue::Text(std::u16string text) {
  if (text.size() > limits::kMaxFormulaResultLength) return NotComputed();
  return {ValueType::Text, 0, std::move(text)};
}

namespace formula {
namespace {

/// Longer than any number that a writer puts in a formula.
constexpr std::size_t kShortNumberLength = 64;

/// A difference this much smaller than its terms lies beyond the 15 digits that a spreadsheet trusts.
constexpr double kRoundingNoise = 1e-14;

ExcelValue NumberOfText(std::u16string_view text) {
  if (const auto number = SpelledNumber(text)) return ExcelValue::Number(*number);
  // "1/2/2024", "5%" and "1,000" are numbers or not by the author's locale.
  return std::ranges::any_of(text, IsDigit) ? ExcelValue::NotComputed() : ExcelValue::Error(kErrorValue);
}

}  // namespace

ExcelValue ToNumber(ExcelValue value) {
  if (value.IsFailure()) return value;
  return value.type == ValueType::Text ? NumberOfText(value.text) : ExcelValue::Number(value.number);
}

ExcelValue ToText(ExcelValue value) {
  switch (value.type) {
    case ValueType::Blank: return ExcelValue::Text({});
    case ValueType::Number: return ExcelValue::Text(GeneralText(value.number));
    case ValueType::Boolean: return ExcelValue::Text(ToUtf16(value.number != 0 ? "TRUE" : "FALSE"));
    default: return value;
  }
}

ExcelValue ToBoolean(ExcelValue value) {
  if (value.IsFailure()) return value;
  if (value.type != ValueType::Text) return ExcelValue::Boolean(value.number != 0);
  const auto truth = SpelledBoolean(value.text);
  return truth ? ExcelValue::Boolean(*truth) : ExcelValue::Error(kErrorValue);
}

std::optional<double> SpelledNumber(std::u16string_view text) {
  if (text.find_first_not_of(u"0123456789.eE+- ") != std::u16string_view::npos) return std::nullopt;
  text.remove_prefix(std::min(text.find_first_not_of(u' '), text.size()));
  text.remove_suffix(text.size() - (text.find_last_not_of(u' ') + 1));
  if (text.starts_with(u'+')) text.remove_prefix(1);
  // The text is ASCII now. Numbers are short, and a long text is read from a copy of its own.
  std::array<char, kShortNumberLength> shortCopy{};
  std::string longCopy;
  if (text.size() > shortCopy.size()) longCopy.resize(text.size());
  char* const digits = longCopy.empty() ? shortCopy.data() : longCopy.data();
  std::ranges::transform(text, digits, [](char16_t c) { return static_cast<char>(c); });
  double number = 0;
  const char* const end = digits + text.size();
  const auto result = std::from_chars(digits, end, number);
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return number;
}

std::optional<bool> SpelledBoolean(std::u16string_view text) {
  if (EqualsNoCase(text, u"TRUE")) return true;
  if (EqualsNoCase(text, u"FALSE")) return false;
  return std::nullopt;
}

bool DifferByNoise(double a, double b) {
  return a != b && std::abs(a - b) < kRoundingNoise * std::abs(a) && !(IsIntegral(a) && IsIntegral(b));
}

ExcelValue AddNumbers(double a, double b) {
  return DifferByNoise(a, -b) ? ExcelValue::NotComputed() : ExcelValue::Number(a + b);
}

}  // namespace formula
}  // namespace XlsxMultiplatform
