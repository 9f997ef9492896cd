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

}  // namespace

std::optional<double> ReadDouble(std::string_view text) {
  text = SkipLead(text);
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
