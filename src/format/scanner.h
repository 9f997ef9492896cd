// The one reader of format codes: quotes, escapes and brackets end here.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace XlsxMultiplatform::format {

enum class TokenKind : std::uint8_t {
  Literal,
  Digit,  ///< "0", "#" or "?".
  Point,
  Comma,
  Percent,
  Slash,
  Exponent,  ///< "E+" or "E-".
  General,
  Text,      ///< "@".
  Letters,   ///< A run of one letter, such as "yyyy".
  Elapsed,   ///< "[h]", "[mm]".
  Meridiem,  ///< "AM/PM" or "a/p": the first letter, and the length of one half.
};

/// Where its kind means nothing, a token stands for `length` times its symbol.
struct Token {
  TokenKind kind = TokenKind::Literal;
  char16_t symbol = 0;
  std::uint16_t length = 1;
};

/// "[>=100]": which of the values below, at and above the limit it takes.
struct Condition {
  double limit = 0;
  bool below = false;
  bool equal = false;
  bool above = false;

  bool Holds(double value) const { return value < limit ? below : value > limit ? above : equal; }
  bool operator==(const Condition&) const = default;
};

struct Section {
  std::vector<Token> tokens;
  std::optional<Condition> condition;
  bool colored = false;  ///< It asks for a colour, which is not applied.

  bool Has(TokenKind kind) const;
};

/// For positive numbers, negative numbers, zero and texts.
inline constexpr std::size_t kMaxSections = 4;

/// One to kMaxSections sections, the empty ones included.
std::vector<Section> ScanFormatCode(std::u16string_view code);

}  // namespace XlsxMultiplatform::format
