/*
 * Converts between UTF-8 and UTF-16, decodes escapes such as "_x000D_", and compares, folds and
 * trims text. Both conversions go through code points: one TakeCodePoint overload removes a
 * character from the front of a view, and one AppendCodePoint overload encodes it for the target.
 * Malformed input does not stop a conversion; it becomes U+FFFD and reading goes on.
 */
#include "base/text.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

namespace XlsxMultiplatform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;

constexpr bool IsLowSurrogate(char32_t c) { return (c & ~0x3FFU) == kFirstLowSurrogate; }

/// Capitals that lie at one distance from their small letters. At a distance of 1 the two alternate.
struct CapitalRun {
  char16_t first;
  char16_t last;
  int distance;
};

// FoldCase searches this by `last`, so the runs must stay in ascending order and must not overlap.
// In a run with distance 1 the first unit changes, the second does not, and so on: 0x0100 goes to
// 0x0101, which stays.
constexpr CapitalRun kCapitalRuns[] = {
    {0x0041, 0x005A, 32}, {0x00C0, 0x00D6, 32}, {0x00D8, 0x00DE, 32}, {0x0100, 0x012E, 1},
    {0x0132, 0x0136, 1},  {0x0139, 0x0147, 1},  {0x014A, 0x0176, 1},  {0x0178, 0x0178, -121},
    {0x0179, 0x017D, 1},  {0x01A0, 0x01A4, 1},  {0x01AF, 0x01AF, 1},  {0x01CD, 0x01DB, 1},
    {0x01DE, 0x01EE, 1},  {0x01F8, 0x021E, 1},  {0x0386, 0x0386, 38}, {0x0388, 0x038A, 37},
    {0x038C, 0x038C, 64}, {0x038E, 0x038F, 63}, {0x0391, 0x03AB, 32}, {0x03C2, 0x03C2, 1},
    {0x0400, 0x040F, 80}, {0x0410, 0x042F, 32}, {0x0460, 0x0480, 1},  {0x048A, 0x04BE, 1},
    {0x04C1, 0x04CD, 1},  {0x04D0, 0x052E, 1},  {0x0531, 0x0556, 48}, {0x1E00, 0x1E94, 1},
    {0x1EA0, 0x1EFE, 1},  {0xFF21, 0xFF3A, 32},
};

/// Takes the first character off a text that is not empty.
char32_t TakeCodePoint(std::string_view& utf8) {
  const auto lead = static_cast<std::uint8_t>(utf8.front());
  utf8.remove_prefix(1);
  if (lead < 0x80) return lead;
  // Bytes 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 could only start overlong forms,
  // and those above 0xF4 would pass U+10FFFF.
  if (lead < 0xC2 || lead > 0xF4) return kReplacement;

  const int trailCount = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  char32_t c = lead & (0x3FU >> trailCount);
  for (int i = 0; i < trailCount; ++i) {
    // The byte that breaks the sequence stays in the text and is read next, so 0xE2 followed by
    // "A" gives U+FFFD and then "A".
    if (utf8.empty() || (utf8.front() & 0xC0) != 0x80) return kReplacement;
    c = (c << 6) | (utf8.front() & 0x3F);
    utf8.remove_prefix(1);
  }
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, kFirstSupplementary};
  // Rejects what the lead byte let through: 0xE0 0x80 0x80 decodes to 0, below the 0x800 that
  // three bytes must reach.
  return c < kSmallest[trailCount] || c > kLastCodePoint || IsSurrogate(c) ? kReplacement : c;
}

char32_t TakeCodePoint(std::u16string_view& text) {
  const char32_t first = text.front();
  text.remove_prefix(1);
  if (!IsSurrogate(first)) return first;
  if (!IsHighSurrogate(first) || text.empty() || !IsLowSurrogate(text.front())) return kReplacement;
  const char32_t second = text.front();
  text.remove_prefix(1);
  return kFirstSupplementary + ((first - kFirstHighSurrogate) << 10) + (second - kFirstLowSurrogate);
}

void AppendCodePoint(std::u16string& target, char32_t c) {
  if (c >= kFirstSupplementary) {
    target += static_cast<char16_t>(kFirstHighSurrogate + ((c - kFirstSupplementary) >> 10));
    c = kFirstLowSurrogate + (c & 0x3FF);
  }
  target += static_cast<char16_t>(c);
}

void AppendCodePoint(std::string& target, char32_t c) {
  const int trailCount = c < 0x80 ? 0 : c < 0x800 ? 1 : c < kFirstSupplementary ? 2 : 3;
  constexpr char32_t kLeadBits[] = {0, 0xC0, 0xE0, 0xF0};
  // U+20AC has two trail bytes: 0xE0 | 2 is the lead 0xE2, then come 0x82 and 0xAC.
  target += static_cast<char>(kLeadBits[trailCount] | (c >> (6 * trailCount)));
  for (int i = trailCount - 1; i >= 0; --i) target += static_cast<char>(0x80 | ((c >> (6 * i)) & 0x3F));
}

constexpr std::string_view kEscapeStart = "_x";
constexpr std::size_t kEscapeLength = 7;  // "_x000D_"

std::optional<char16_t> ReadEscape(std::string_view text) {
  if (text.size() < kEscapeLength || text[kEscapeLength - 1] != '_') return std::nullopt;
  const char* digitsEnd = text.data() + kEscapeLength - 1;
  std::uint16_t unit = 0;
  // from_chars stops at the first character that is no hex digit, so its end shows whether all
  // four were digits. Four always fit 16 bits.
  if (std::from_chars(text.data() + kEscapeStart.size(), digitsEnd, unit, 16).ptr != digitsEnd) {
    return std::nullopt;
  }
  return unit;
}

}  // namespace

void AppendUtf8(std::u16string& target, std::string_view utf8) {
  const auto isAscii = [](char c) { return static_cast<std::uint8_t>(c) < 0x80; };
  while (!utf8.empty()) {
    // Most text is ASCII, whose bytes are its units.
    const std::string_view ascii = utf8.substr(0, std::ranges::find_if_not(utf8, isAscii) - utf8.begin());
    const std::size_t end = target.size();
    target.resize(end + ascii.size());
    std::ranges::copy(ascii, target.begin() + static_cast<std::ptrdiff_t>(end));
    utf8.remove_prefix(ascii.size());
    if (!utf8.empty()) AppendCodePoint(target, TakeCodePoint(utf8));
  }
}

std::u16string ToUtf16(std::string_view utf8) {
  std::u16string text;
  // Enough for any input: no character takes more UTF-16 units than it had bytes.
  text.reserve(utf8.size());
  AppendUtf8(text, utf8);
  return text;
}

std::string ToUtf8(std::u16string_view text) {
  std::string utf8;
  utf8.reserve(text.size());
  while (!text.empty()) AppendCodePoint(utf8, TakeCodePoint(text));
  return utf8;
}

// A decoded unit is appended without being scanned again, so "_x005F_x000D_" yields the literal
// "_x000D_". Where no valid escape follows, just the underscore is consumed and the search resumes
// right after it.
void AppendEscapedText(std::u16string& target, std::string_view utf8) {
  for (auto at = utf8.find(kEscapeStart); at != std::string_view::npos; at = utf8.find(kEscapeStart)) {
    AppendUtf8(target, utf8.substr(0, at));
    const auto unit = ReadEscape(utf8.substr(at));
    target += unit.value_or(u'_');
    utf8.remove_prefix(at + (unit ? kEscapeLength : 1));
  }
  AppendUtf8(target, utf8);
}

std::u16string UnescapeText(std::string_view utf8) {
  std::u16string text;
  AppendEscapedText(text, utf8);
  return text;
}

std::string ToLowerCopy(std::string_view text) {
  std::string lowerCase(text);
  std::ranges::transform(text, lowerCase.begin(), ToAsciiLower<char>);
  return lowerCase;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, ToAsciiLower<char>, ToAsciiLower<char>);
}

bool EqualsNoCase(std::u16string_view a, std::u16string_view b) {
  return std::ranges::equal(a, b, {}, ToAsciiLower<char16_t>, ToAsciiLower<char16_t>);
}

// Uses the same projection as EqualsNoCase, so two texts of which neither is less are equal there
// too. A text that is a prefix of a longer one comes first.
bool LessNoCase::operator()(std::string_view a, std::string_view b) const {
  return std::ranges::lexicographical_compare(a, b, {}, ToAsciiLower<char>, ToAsciiLower<char>);
}

char16_t FoldCase(char16_t c) {
  // The first run that ends at or after c is the only one that can hold it; c may still lie in the
  // gap before.
  const auto* run = std::ranges::lower_bound(kCapitalRuns, c, {}, &CapitalRun::last);
  if (run == std::end(kCapitalRuns) || c < run->first) return c;
  const bool isSmall = run->distance == 1 && (c - run->first) % 2 == 1;
  return isSmall ? c : static_cast<char16_t>(c + run->distance);
}

// An empty text counts as blank; one with a tab does not.
bool IsBlankText(std::u16string_view text) {
  return text.find_first_not_of(u' ') == std::u16string_view::npos;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace XlsxMultiplatform
