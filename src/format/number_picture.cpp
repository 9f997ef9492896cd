#include "format/number_picture.h"

#include <algorithm>
#include <utility>

#include "base/text.h"

namespace XlsxMultiplatform::format {
namespace {

bool IsPlaceholder(const Token& token) { return token.kind == TokenKind::Digit; }

bool IsInDenominator(const Token& token) { return IsPlaceholder(token) || IsDigit(token.symbol); }

/// Several slashes, as in "00/00/0000", only set digits apart.
void ReadFraction(NumberPicture& picture) {
  std::vector<Token>& tokens = picture.tokens;
  const auto slash = std::ranges::find(tokens, TokenKind::Slash, &Token::kind);
  const auto first = std::find_if(tokens.begin(), slash, IsPlaceholder);
  if (first == slash || std::ranges::count(tokens, TokenKind::Slash, &Token::kind) != 1) return;
  const auto end = std::find_if_not(slash + 1, tokens.end(), IsInDenominator);
  if (end == slash + 1) return;

  picture.kind = FormatKind::Fraction;
  picture.denominatorPlaces = static_cast<int>(end - slash - 1);
  *first = *slash;
  tokens.erase(first + 1, end);
  std::erase_if(tokens, IsPlaceholder);
}

/// Whatever places the code has, the number is written as by "0.00E+".
void ReadExponent(NumberPicture& picture) {
  std::vector<Token>& tokens = picture.tokens;
  auto first = std::ranges::find_if(tokens, IsPlaceholder);
  const auto exponent = std::ranges::find(first, tokens.end(), TokenKind::Exponent, &Token::kind);
  if (exponent == tokens.end()) return;
  picture.kind = FormatKind::Scientific;
  if (first != tokens.begin() && (first - 1)->kind == TokenKind::Point) --first;
  constexpr Token kZero{TokenKind::Digit, u'0'};
  tokens.erase(std::remove_if(exponent, tokens.end(), IsPlaceholder), tokens.end());
  tokens.insert(tokens.erase(first, exponent), {kZero, {TokenKind::Point, u'.'}, kZero, kZero});
}

/// The decimal point is the first one beside a placeholder; "Fr. 0.00" keeps its other point.
void ReadPoint(std::vector<Token>& tokens) {
  bool found = false;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i].kind != TokenKind::Point) continue;
    const bool besideDigit =
        (i > 0 && IsPlaceholder(tokens[i - 1])) || (i + 1 < tokens.size() && IsPlaceholder(tokens[i + 1]));
    if (found || !besideDigit) tokens[i].kind = TokenKind::Literal;
    found = found || besideDigit;
  }
}

/// A comma before the first place is written as it stands: ",0" shows 1234567 as ",1234567".
void ReadLeadingCommas(std::vector<Token>& tokens) {
  const auto first = std::ranges::find_if(tokens, IsPlaceholder);
  if (first == tokens.end()) return;
  std::for_each(tokens.begin(), first, [](Token& token) {
    if (token.kind == TokenKind::Comma) token.kind = TokenKind::Literal;
  });
}

/// A comma before an integer place groups the digits; one after the last place on its side of the point
/// divides by a thousand.
void CountPlaces(NumberPicture& picture) {
  bool afterPoint = false;
  int openCommas = 0;
  for (const Token& token : picture.tokens) {
    if (token.kind == TokenKind::Digit) {
      ++(afterPoint ? picture.decimalPlaces : picture.integerPlaces);
      if (std::exchange(openCommas, 0) > 0 && !afterPoint) picture.grouped = true;
    } else if (token.kind == TokenKind::Comma && picture.integerPlaces + picture.decimalPlaces > 0) {
      ++openCommas;
    } else if (token.kind == TokenKind::Point) {
      afterPoint = true;
      picture.scale -= 3 * std::exchange(openCommas, 0);
    } else if (token.kind == TokenKind::Percent) {
      picture.scale += 2;
      if (picture.kind == FormatKind::Number) picture.kind = FormatKind::Percent;
    }
  }
  picture.scale -= 3 * openCommas;
}

}  // namespace

NumberPicture ReadNumberPicture(std::vector<Token> tokens) {
  NumberPicture picture{.tokens = std::move(tokens)};
  ReadFraction(picture);
  ReadExponent(picture);
  ReadPoint(picture.tokens);
  ReadLeadingCommas(picture.tokens);
  CountPlaces(picture);
  std::erase_if(picture.tokens, [](const Token& token) { return token.kind == TokenKind::Comma; });
  return picture;
}

}  // namespace XlsxMultiplatform::format
