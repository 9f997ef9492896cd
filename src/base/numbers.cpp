#include "base/numbers.h"

#include <charconv>

#include "base/text.h"

namespace XlsxMultiplatform {
namespace {

std::string_view SkipLead(std::string_view text) {
  while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
  if (text.starts_with('+')) text.remove_prefix(1);
  return text;
}

/// Reads the common short forms, such as "-1234.5", exactly as from_chars does: a whole number of at most
/// 2^53 divided by a power of ten that a double holds exactly is rounded once, correctly. None for any other
/// form.
std::optional<double> ReadShortDecimal(std::string_view text) {
  constexpr std::uint64_t kMaxExactWhole = std::uint64_t{1} << 53;
  static constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                            1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  const bool isNegative = text.starts_with('-');
  std::size_t at = isNegative ? 1 : 0;
  std::uint64_t whole = 0;
  std::size_t digits = 0;
  std::size_t decimals = 0;
  bool isPastPoint = false;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '.' && !isPastPoint) {
      isPastPoint = true;
      continue;
    }
    if (c < '0' || c > '9') break;
    if (++digits > 17) return std::nullopt;
    whole = whole * 10 + static_cast<std::uint64_t>(c - '0');
    decimals += isPastPoint ? 1 : 0;
  }
  const bool hasExponent = at < text.size() && (text[at] == 'e' || text[at] == 'E');
  if (digits == 0 || hasExponent || whole > kMaxExactWhole || decimals >= std::size(kExactPowers)) {
    return std::nullopt;
  }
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
  text = SkipLead(text);
  std::int32_t value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec == std::errc::result_out_of_range) return text.starts_with('-') ? Range::min() : Range::max();
  if (result.ec != std::errc()) return std::nullopt;
  return value;
}

std::optional<double> TryParseDouble(std::u16string_view text) {
  if (text.find_first_not_of(u"0123456789,.eE+-") != std::u16string_view::npos) return std::nullopt;
  return ReadDouble(ToUtf8(text));
}

}  // namespace XlsxMultiplatform
