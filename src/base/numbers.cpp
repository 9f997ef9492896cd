#include "base/numbers.h"

#include <charconv>

#include "base/text.h"

namespace XlsxMultiplatform {
namespace {

/// So many decimal digits always fit an int32_t.
constexpr std::size_t kSafeDigits = 9;

std::string_view SkipLead(std::string_view text) {
  while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
  if (text.starts_with('+')) text.remove_prefix(1);
  return text;
}

/// Takes the digits at the start of `text` into `whole`, and gives how many there were.
std::size_t TakeDigits(std::string_view& text, std::uint64_t& whole) {
  std::size_t count = 0;
  for (; count < text.size() && IsDigit(text[count]); ++count) {
    whole = whole * 10 + static_cast<std::uint64_t>(text[count] - '0');
  }
  text.remove_prefix(count);
  return count;
}

/// Reads the common short forms, such as "-1234.5", exactly as from_chars does: a whole number of at most
/// 2^53 divided by a power of ten that a double holds exactly is rounded once, correctly. None for any other
/// form.
std::optional<double> ReadShortDecimal(std::string_view text) {
  constexpr std::uint64_t kMaxExactWhole = std::uint64_t{1} << 53;
  constexpr std::size_t kMostDigits = 17;  // the whole cannot wrap
  static constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                            1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  const bool isNegative = text.starts_with('-');
  if (isNegative) text.remove_prefix(1);
  std::uint64_t whole = 0;
  const std::size_t integerDigits = TakeDigits(text, whole);
  std::size_t decimals = 0;
  if (text.starts_with('.')) {
    text.remove_prefix(1);
    decimals = TakeDigits(text, whole);
  }
  const std::size_t digits = integerDigits + decimals;
  const bool hasExponent = text.starts_with('e') || text.starts_with('E');
  if (digits == 0 || digits > kMostDigits || hasExponent || whole > kMaxExactWhole) return std::nullopt;
  const double value = static_cast<double>(whole) / kExactPowers[decimals];
  return isNegative ? -value : value;
}

}  // namespace

std::optional<double> ReadDouble(std::string_view text) {
  text = SkipLead(text);
  if (const std::optional<double> value = ReadShortDecimal(text)) return value;
  double value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<std::int32_t> ReadInteger(std::string_view text) {
  using Range = std::numeric_limits<std::int32_t>;
  if (!text.empty() && text.size() <= kSafeDigits) {
    std::string_view digits = text;
    std::uint64_t whole = 0;
    if (TakeDigits(digits, whole) == text.size()) return static_cast<std::int32_t>(whole);
  }
  text = SkipLead(text);
  std::int32_t value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec == std::errc::result_out_of_range) return text.starts_with('-') ? Range::min() : Range::max();
  if (result.ec != std::errc()) return std::nullopt;
  return value;
}

std::optional<std::int32_t> ReadIndex(const char* text) {
  // Most are a few digits, which are read as they are measured.
  std::int32_t whole = 0;
  std::size_t count = 0;
  for (; count < kSafeDigits && IsDigit(text[count]); ++count) whole = whole * 10 + (text[count] - '0');
  if (count > 0 && text[count] == '\0') return whole;
  return ReadInteger(text);
}

std::optional<double> TryParseDouble(std::u16string_view text) {
  if (text.find_first_not_of(u"0123456789,.eE+-") != std::u16string_view::npos) return std::nullopt;
  return ReadDouble(ToUtf8(text));
}

}  // namespace XlsxMultiplatform
