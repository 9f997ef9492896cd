/*
 * Writes a serial as the text that a date picture describes. WriteDateTime first works out the
 * calendar fields, the weekday and the elapsed time and gathers them in a Moment; AddDateTimePart
 * then appends one field after another to the same string. Calendar time and elapsed time are
 * rounded to the picture's decimals before anything is written, so the helpers only pick digits
 * and names.
 */
#include "format/date_writer.h"

#include <zembra/system.h>

#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "format/decimal.h"

namespace XlsxMultiplatform::format {
namespace {

constexpr int kBuddhistEraOffset = 543;
constexpr std::int64_t kSecond = 1000;
constexpr std::int64_t kMinute = 60 * kSecond;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;

/// All that the fields can show of one serial.
struct Moment {
  _XLSDATETIME dateTime;
  int weekday = 0;
  std::int64_t elapsed = 0;  ///< Milliseconds.
};

// An "e" gives the full year at any length: 2007 is "07" for "yy" but "2007" for "e".
void AppendYear(std::u16string& text, int year, const DateField& field) {
  const bool isShort = field.length <= 2 && ToAsciiLower(field.symbol) != u'e';
  AppendInteger(text, isShort ? year % 100 : year, 2);
}

/// "mmm" is "Jan", "mmmm" is "January" and "mmmmm" is "J".
void AppendMonth(std::u16string& text, int month, int length) {
  if (length <= 2) return AppendInteger(text, month, length);
  const std::u16string_view name = zbsys::GetMonthName(month);
  text += name.substr(0, length == 3 ? 3 : length == 5 ? 1 : name.size());
}

// Three digits are written first, then cut or filled with zeros: 50 ms is "050", so "05" at length
// 2 and "05000" at length 5. The cut itself does not round.
void AppendSecondDecimals(std::u16string& text, int millisecond, int length) {
  const std::size_t start = text.size();
  AppendInteger(text, millisecond, kMaxSecondDecimals);
  text.resize(start + length, u'0');
}

// Each half of a name is two characters long, so hours from 12 on start at index 2; length 1 gives
// "A" or "P".
void AppendMeridiem(std::u16string& text, int hour, const DateField& field) {
  const std::u16string_view names = field.symbol == u'A'   ? u"AMPM"
                                    : field.symbol == u'a' ? u"ampm"
                                                           : u"上午下午";
  text += names.substr(hour < 12 ? 0 : 2, field.length);
}

void AddDateTimePart(std::u16string& text, const DateField& field, const Moment& moment, bool twelveHour) {
  const _XLSDATETIME& time = moment.dateTime;
  const int digits = std::min<int>(field.length, 2);
  switch (field.unit) {
    case DateUnit::Literal: text.append(field.length, field.symbol); break;
    case DateUnit::Era: break;
    case DateUnit::Year: return AppendYear(text, time.year, field);
    case DateUnit::BuddhistYear: return AppendYear(text, time.year + kBuddhistEraOffset, field);
    case DateUnit::Month: return AppendMonth(text, time.month, field.length);
    case DateUnit::Day: return AppendInteger(text, time.day, digits);
    case DateUnit::Weekday:
      text += zbsys::GetDayName(moment.weekday).substr(0, field.length == 3 ? 3 : std::u16string_view::npos);
      break;
    case DateUnit::Hour:
      // Hours 0 and 12 both give 12, and 13 gives 1.
      return AppendInteger(text, twelveHour ? (time.hour + 11) % 12 + 1 : time.hour, digits);
    case DateUnit::Minute: return AppendInteger(text, time.minute, digits);
    case DateUnit::Second: return AppendInteger(text, time.second, digits);
    case DateUnit::SecondDecimals: return AppendSecondDecimals(text, time.millisecond, field.length);
    case DateUnit::Meridiem: return AppendMeridiem(text, time.hour, field);
    // Each elapsed unit is a whole total, not a remainder: 1.5 days are 36 hours or 2160 minutes.
    case DateUnit::ElapsedHours: return AppendInteger(text, moment.elapsed / kHour, field.length);
    case DateUnit::ElapsedMinutes: return AppendInteger(text, moment.elapsed / kMinute, field.length);
    case DateUnit::ElapsedSeconds: return AppendInteger(text, moment.elapsed / kSecond, field.length);
  }
}

}  // namespace

std::optional<std::u16string> WriteDateTime(const DatePicture& picture, double serial, DateSystem system) {
  // A span is broken into fields by its magnitude; its sign goes in front of the text below.
  const double shown = picture.isSpan ? std::abs(serial) : serial;
  const std::optional<_XLSDATETIME> dateTime = CalculateDateTimeValue(shown, system, picture.secondDecimals);
  const std::optional<std::int64_t> elapsed = ToMilliseconds(std::abs(serial), picture.secondDecimals);
  if (!dateTime || !elapsed) return std::nullopt;

  Moment moment{*dateTime, CalculateWeekday(shown, system), *elapsed};
  // The days of the 1900 system count a span as well, but for day 0, which is the last of a month.
  if (picture.isSpan && system == DateSystem::From1900 && *elapsed < kDay) moment.dateTime.day = 0;
  // A span that rounds to zero gets no minus: -0.000001 days is under a tenth of a second, which
  // is 0 without decimals.
  std::u16string text = picture.isSpan && serial < 0 && *elapsed > 0 ? u"-" : u"";
  for (const DateField& field : picture.fields) AddDateTimePart(text, field, moment, picture.twelveHour);
  return text;
}

}  // namespace XlsxMultiplatform::format
