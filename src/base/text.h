// Texts that are shown are UTF-16; names and markup stay in the UTF-8 of their part.
#pragma once

#include <string>
#include <string_view>

namespace XlsxMultiplatform {

constexpr bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }
constexpr bool IsAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr bool IsWhiteSpace(char32_t c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
/// The first of the two UTF-16 units of one character.
constexpr bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
constexpr bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

template <typename Char>
constexpr Char ToAsciiLower(Char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<Char>(c - 'A' + 'a') : c;
}

template <typename Char>
constexpr Char ToAsciiUpper(Char c) {
  return c >= 'a' && c <= 'z' ? static_cast<Char>(c - 'a' + 'A') : c;
}

/// The first `length` units of a text, or one less where that would split a character.
constexpr std::u16string_view Head(std::u16string_view text, std::size_t length) {
  const bool splitsPair = length > 0 && length < text.size() && IsHighSurrogate(text[length - 1]);
  return text.substr(0, splitsPair ? length - 1 : length);
}

/// Bytes that are not valid UTF-8 become U+FFFD.
void AppendUtf8(std::u16string& target, std::string_view utf8);
std::u16string ToUtf16(std::string_view utf8);
/// Lone surrogates become U+FFFD.
std::string ToUtf8(std::u16string_view text);

/// A string of a workbook part: UTF-8 in which "_x000D_" stands for the UTF-16 unit of that number.
void AppendEscapedText(std::u16string& target, std::string_view utf8);
std::u16string UnescapeText(std::string_view utf8);

/// These change and compare the case of ASCII letters only.
std::string ToLowerCopy(std::string_view text);
bool EqualsNoCase(std::string_view a, std::string_view b);
bool EqualsNoCase(std::u16string_view a, std::u16string_view b);
/// Orders texts by the small forms of their ASCII letters: a map keeps one key for names that differ in case.
struct LessNoCase {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const;
};

/// The small form of a Latin, Greek, Cyrillic or Armenian capital; any other character as it is.
char16_t FoldCase(char16_t c);

/// Empty, or made of spaces only.
bool IsBlankText(std::u16string_view text);

/// Without the white space at either end.
std::string_view Trim(std::string_view text);

}  // namespace XlsxMultiplatform
