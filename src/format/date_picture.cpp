/*
 * Tells whether a format section shows a date or time, and reads such a section into fields. Each
 * token first gets a unit from its letter and length alone; a request for the locale's long date
 * is then replaced by that locale's own picture. Only after that are months told from minutes,
 * since this depends on the neighbouring fields, and the flags are drawn from the settled units.
 */
#include "format/date_picture.h"

#include <zembra/system.h>

#include <algorithm>
#include <initializer_list>

#include "base/text.h"

namespace XlsxMultiplatform::format {
namespace {

// `letter` is in lower case, as tokens are folded before the comparison. A run of at least
// `minLength` fits, so the row for longer runs must come first: "dddd" meets the row of 3 and is a
// weekday, "dd" passes on to the day.
struct Spelling {
  TokenKind kind;
  char16_t letter;
  std::uint16_t minLength;
  DateUnit unit;
};

/// The first row that fits holds. Names are English in every locale, so the year of an era ("e") is the
/// common year, and the era itself ("g") is not named.
constexpr Spelling kSpellings[] = {
    {TokenKind::Letters, u'y', 1, DateUnit::Year},
    {TokenKind::Letters, u'm', 1, DateUnit::Month},
    {TokenKind::Letters, u'd', 3, DateUnit::Weekday},
    {TokenKind::Letters, u'd', 1, DateUnit::Day},
    {TokenKind::Letters, u'h', 1, DateUnit::Hour},
    {TokenKind::Letters, u's', 1, DateUnit::Second},
    {TokenKind::Letters, u'a', 3, DateUnit::Weekday},
    {TokenKind::Letters, u'b', 2, DateUnit::BuddhistYear},
    {TokenKind::Letters, u'e', 1, DateUnit::Year},
    {TokenKind::Letters, u'g', 1, DateUnit::Era},
    {TokenKind::Elapsed, u'h', 1, DateUnit::ElapsedHours},
    {TokenKind::Elapsed, u'm', 1, DateUnit::ElapsedMinutes},
    {TokenKind::Elapsed, u's', 1, DateUnit::ElapsedSeconds},
};

DateUnit UnitOf(const Token& token) {
  if (token.kind == TokenKind::Meridiem) return DateUnit::Meridiem;
  const auto* const spelling = std::ranges::find_if(kSpellings, [&](const Spelling& row) {
    return row.kind == token.kind && row.letter == ToAsciiLower(token.symbol) &&
           token.length >= row.minLength;
  });
  return spelling == std::end(kSpellings) ? DateUnit::Literal : spelling->unit;
}

bool IsOneOf(DateUnit unit, std::initializer_list<DateUnit> units) {
  return std::ranges::find(units, unit) != units.end();
}

bool IsZero(const Token& token) { return token.kind == TokenKind::Digit && token.symbol == u'0'; }

/// "ss.00": the zeros after the point are one field.
std::vector<DateField> ReadFields(const std::vector<Token>& tokens) {
  std::vector<DateField> fields;
  for (auto token = tokens.begin(); token != tokens.end(); ++token) {
    // Looked up before the push, while the last field is still the one in front of this token.
    const bool afterSeconds =
        !fields.empty() && IsOneOf(fields.back().unit, {DateUnit::Second, DateUnit::ElapsedSeconds});
    fields.push_back({UnitOf(*token), token->symbol, token->length});
    if (!afterSeconds || (token->kind != TokenKind::Point && token->kind != TokenKind::Comma)) continue;
    const auto zeros =
        static_cast<std::uint16_t>(std::find_if_not(token + 1, tokens.end(), IsZero) - token - 1);
    if (zeros > 0) fields.push_back({DateUnit::SecondDecimals, u'0', zeros});
    // Steps over the zeros just counted: "ss.00" gives Second, a Literal for the point, and
    // SecondDecimals of length 2.
    token += zeros;
  }
  return fields;
}

/// "m" and "mm" are the minute after hours and before seconds.
void FindMinutes(std::vector<DateField>& fields) {
  DateField* previous = nullptr;
  const auto makeMinute = [](DateField& field) {
    if (field.unit == DateUnit::Month && field.length <= 2) field.unit = DateUnit::Minute;
  };
  for (DateField& field : fields) {
    if (field.unit == DateUnit::Literal) continue;
    // In "h:mm" the minute is known from the hour before it, in "mm:ss" only once the second is
    // reached, hence the look back at `previous`. Literals are skipped, so the colon does not part
    // them; "mmm" is too long and stays a month.
    if (previous && IsOneOf(previous->unit, {DateUnit::Hour, DateUnit::ElapsedHours})) makeMinute(field);
    if (previous && IsOneOf(field.unit, {DateUnit::Second, DateUnit::ElapsedSeconds})) makeMinute(*previous);
    previous = &field;
  }
}

/// "dddd", "mmmm" and "yyyy" with nothing but the day and punctuation ask for the locale's long date.
bool IsLongDate(const std::vector<DateField>& fields) {
  const auto hasInFull = [&](char16_t letter) {
    return std::ranges::any_of(
        fields, [&](const DateField& field) { return field.symbol == letter && field.length >= 4; });
  };
  // One foreign sign is enough to refuse: "dddd, mmmm d, yyyy" is a long date, "dddd/mmmm/yyyy" is
  // not.
  const auto belongs = [](const DateField& field) {
    if (field.unit == DateUnit::Literal) {
      return field.symbol == u' ' || field.symbol == u',' || field.symbol == u'.';
    }
    return IsOneOf(field.unit, {DateUnit::Year, DateUnit::Month, DateUnit::Day, DateUnit::Weekday});
  };
  return hasInFull(u'd') && hasInFull(u'm') && hasInFull(u'y') && std::ranges::all_of(fields, belongs);
}

}  // namespace

bool IsDateSection(const Section& section) {
  bool hasDate = false;
  bool afterZero = false;
  for (const Token& token : section.tokens) {
    // Among date letters, zeros that no point follows are the decimals of a second or a fixed time.
    const bool isPlace = token.kind == TokenKind::Digit && !(hasDate && IsZero(token));
    // A point right after a zero marks a number: "h 0.0" is refused, while in "ss.00" the point
    // follows a letter and passes.
    const bool isDecimalPoint = token.kind == TokenKind::Point && afterZero;
    if (isPlace || isDecimalPoint || token.kind == TokenKind::General) return false;
    hasDate = hasDate || !IsOneOf(UnitOf(token), {DateUnit::Literal, DateUnit::Era});
    afterZero = IsZero(token);
  }
  return hasDate;
}

DatePicture ReadDatePicture(const Section& section) {
  DatePicture picture{.fields = ReadFields(section.tokens), .isSpan = true};
  if (IsLongDate(picture.fields)) {
    picture.fields =
        ReadFields(ScanFormatCode(zbsys::GetDatePicture(zbsys::DatePicture::LongDate)).front().tokens);
  }
  FindMinutes(picture.fields);
  // Must follow FindMinutes: the "mm" of "mm:ss" would otherwise still be a month and clear
  // isSpan. A day clears nothing, so "d h:mm" can show a span.
  for (const DateField& field : picture.fields) {
    if (field.unit == DateUnit::SecondDecimals) picture.secondDecimals = field.length;
    if (field.unit == DateUnit::Meridiem) picture.twelveHour = true;
    if (IsOneOf(field.unit, {DateUnit::Year, DateUnit::BuddhistYear, DateUnit::Month, DateUnit::Weekday})) {
      picture.isSpan = false;
    }
  }
  return picture;
}

}  // namespace XlsxMultiplatform::format
