/*
 * Cuts a format code into at most four sections, each a list of tokens with an optional condition.
 * One view of the remaining text passes from helper to helper, and each takes what it has read off
 * the front, so no separate position is kept. TakeSection chooses by the next character: quotes,
 * brackets and escapes are handled there, and the rest goes to TakeToken. Nothing is rejected: a
 * quote or bracket that is never closed runs to the end of the code.
 */
#include "format/scanner.h"

#include <algorithm>

#include "base/limits.h"
#include "base/numbers.h"
#include "base/text.h"

namespace XlsxMultiplatform::format {
namespace {

struct Keyword {
  std::u16string_view spelling;
  TokenKind kind;
  std::uint16_t length = 1;
};

constexpr Keyword kKeywords[] = {
    {u"0", TokenKind::Digit},         {u"#", TokenKind::Digit},
    {u"?", TokenKind::Digit},         {u".", TokenKind::Point},
    {u",", TokenKind::Comma},         {u"%", TokenKind::Percent},
    {u"/", TokenKind::Slash},         {u"@", TokenKind::Text},
    {u"E+", TokenKind::Exponent},     {u"E-", TokenKind::Exponent},
    {u"General", TokenKind::General}, {u"AM/PM", TokenKind::Meridiem, 2},
    {u"A/P", TokenKind::Meridiem},    {u"上午/下午", TokenKind::Meridiem, 2},
};

/// Takes up to `count` characters off the front of `text`.
std::u16string_view Take(std::u16string_view& text, std::size_t count) {
  // `substr` cuts `count` down to what is left, so npos takes everything; `remove_prefix` has no
  // such check and needs the real size.
  const std::u16string_view taken = text.substr(0, count);
  text.remove_prefix(taken.size());
  return taken;
}

/// Takes what lies between the first character and `closer`, or the end, and drops both delimiters.
std::u16string_view TakeEnclosed(std::u16string_view& text, char16_t closer) {
  Take(text, 1);
  const std::u16string_view inner = Take(text, text.find(closer));
  Take(text, 1);
  return inner;
}

// `code` must not be empty. Keywords go first, or "General" would fall apart into runs of single
// letters. "yyyy-mm" gives Letters y of length 4, Literal "-" and Letters m of length 2.
Token TakeToken(std::u16string_view& code) {
  const char16_t symbol = code.front();
  for (const Keyword& keyword : kKeywords) {
    if (!EqualsNoCase(code.substr(0, keyword.spelling.size()), keyword.spelling)) continue;
    Take(code, keyword.spelling.size());
    return {keyword.kind, symbol, keyword.length};
  }
  if (!IsAsciiLetter(symbol)) return {TokenKind::Literal, Take(code, 1).front()};
  return {TokenKind::Letters, symbol,
          static_cast<std::uint16_t>(Take(code, code.find_first_not_of(symbol)).size())};
}

void AddLiterals(Section& section, std::u16string_view text) {
  for (const char16_t symbol : text) section.tokens.push_back({TokenKind::Literal, symbol});
}

// ">=100" gives limit 100 with `equal` and `above` set, and "<>5" sets `below` and `above`. The
// comparison must be taken first, as the limit is read from what remains.
std::optional<Condition> ReadCondition(std::u16string_view text) {
  const std::u16string_view comparison = Take(text, text.find_first_not_of(u"<=>"));
  const std::optional<double> limit = ReadDouble(ToUtf8(text));
  if (comparison.empty() || !limit) return std::nullopt;
  const auto has = [&](char16_t symbol) { return comparison.find(symbol) != std::u16string_view::npos; };
  return Condition{.limit = *limit, .below = has(u'<'), .equal = has(u'='), .above = has(u'>')};
}

bool IsElapsedTime(std::u16string_view text) {
  // One letter repeated, so "hh" passes and "hm" does not.
  if (text.empty() || text.find_first_not_of(text.front()) != std::u16string_view::npos) return false;
  return text.find_first_of(u"hmsHMS") == 0;
}

/// Of "[$€-407]" the symbol is shown and the locale dropped. Any unknown word counts as a colour.
void AddBracket(Section& section, std::u16string_view inner) {
  if (inner.starts_with(u'$')) {
    AddLiterals(section, TakeEnclosed(inner, u'-'));
  } else if (IsElapsedTime(inner)) {
    section.tokens.push_back({TokenKind::Elapsed, inner.front(), static_cast<std::uint16_t>(inner.size())});
  } else if (const std::optional<Condition> condition = ReadCondition(inner)) {
    section.condition = condition;
  } else {
    section.colored = true;
  }
}

Section TakeSection(std::u16string_view& code) {
  Section section;
  while (!code.empty() && code.front() != u';') {
    switch (code.front()) {
      case u'"': AddLiterals(section, TakeEnclosed(code, u'"')); break;
      case u'[': AddBracket(section, TakeEnclosed(code, u']')); break;
      case u'\\': AddLiterals(section, Take(code, 2).substr(1)); break;
      // "_)" adds a space and then falls through to drop both characters; "*" drops itself and its
      // fill character without adding anything.
      case u'_':  // A gap for the next character.
        AddLiterals(section, u" ");
        [[fallthrough]];
      case u'*': Take(code, 2); break;
      default: section.tokens.push_back(TakeToken(code));
    }
  }
  return section;
}

}  // namespace

bool Section::Has(TokenKind kind) const {
  return std::ranges::find(tokens, kind, &Token::kind) != tokens.end();
}

std::vector<Section> ScanFormatCode(std::u16string_view code) {
  code = code.substr(0, limits::kMaxFormatCode);
  std::vector<Section> sections;
  // The body runs before the test, so an empty code still has one section, and "0;" has two. After
  // the fourth section the rest is ignored.
  do {
    sections.push_back(TakeSection(code));
  } while (sections.size() < kMaxSections && Take(code, 1) == u";");
  return sections;
}

}  // namespace XlsxMultiplatform::format
