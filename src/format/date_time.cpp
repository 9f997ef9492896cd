/*
 * Converts between serial day numbers, calendar dates and ISO text, for workbooks that count from
 * 1900 or from 1904. A serial is first rounded to the precision to be shown and only then split
 * into day and time, so that rounding up can carry into the next day. The way back adds whole days
 * and a fraction of a day.
 */
#include "format/date_time.h"

#include <charconv>
#include <chrono>
#include <cmath>

#include "base/numbers.h"
#include "base/text.h"

namespace XlsxMultiplatform {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kMillisecondsPerDay = 86'400'000;
constexpr int kLastYear = 9999;
/// 270,000 years: in milliseconds, the longest span that a double still holds exactly.
constexpr double kMaxSpanDays = 1e8;

constexpr chrono::sys_days kFirstDay = chrono::year{1} / 1 / 1;
constexpr chrono::sys_days kLastDay = chrono::year{kLastYear} / 12 / 31;
constexpr chrono::sys_days kDayZero1900 = chrono::year{1899} / 12 / 31;
constexpr chrono::sys_days kDayZero1904 = chrono::year{1904} / 1 / 1;
/// 29 February 1900, which no other calendar has.
constexpr std::int64_t kLeapDaySerial = 60;

chrono::sys_days DayOfSerial(std::int64_t serial, DateSystem system) {
  if (system == DateSystem::From1904) return kDayZero1904 + chrono::days{serial};
  // Serials from 61 on are one ahead of the real day count: 59 is 28 February 1900, 61 is 1 March.
  // Serial 60 also lands on 28 February here, which CalculateDateTimeValue replaces with the 29th.
  return kDayZero1900 + chrono::days{serial < kLeapDaySerial ? serial : serial - 1};
}

double SerialOfDay(chrono::sys_days day, DateSystem system) {
  if (system == DateSystem::From1904) return static_cast<double>((day - kDayZero1904).count());
  const auto serial = static_cast<double>((day - kDayZero1900).count());
  return serial < kLeapDaySerial ? serial : serial + 1;
}

/// Takes `prefix` and then the digits of a number within `min` to `max` off the front of `text`.
bool TakeField(std::string_view& text, std::string_view prefix, int min, int max, std::int32_t& field) {
  if (!text.starts_with(prefix)) return false;
  const char* const end = text.data() + text.size();
  const auto [next, error] = std::from_chars(text.data() + prefix.size(), end, field);
  // from_chars reads a minus sign too, so the month of "2023--01" comes out as -1 and falls to the
  // minimum.
  if (error != std::errc{} || field < min || field > max) return false;
  text = {next, end};
  return true;
}

/// In days.
std::optional<double> ParseIsoTime(std::string_view text) {
  _XLSDATETIME time;
  if (!TakeField(text, "", 0, 24, time.hour) || !TakeField(text, ":", 0, 59, time.minute)) {
    return std::nullopt;
  }
  const std::optional<double> seconds = text.starts_with(':') ? ReadDouble(text.substr(1)) : 0.0;
  if (!seconds || *seconds < 0 || *seconds >= 61) return std::nullopt;
  return ((time.hour * 60 + time.minute) * 60 + *seconds) * 1000 / kMillisecondsPerDay;
}

}  // namespace

std::optional<std::int64_t> ToMilliseconds(double days, int secondDecimals) {
  if (std::isnan(days) || std::abs(days) > kMaxSpanDays) return std::nullopt;
  // From 1000 for whole seconds down to 1 for three decimals or more. With 1000, 1,500 ms become
  // (1500 + 499) / 1000 = 1 second and 1,501 ms become 2.
  std::int64_t step = 1000;
  for (int i = 0; i < secondDecimals && step > 1; ++i) step /= 10;
  // As on a stopwatch, an exact half does not yet count as the next step.
  const std::int64_t span =
      (Round<std::int64_t>(std::abs(days) * kMillisecondsPerDay) + (step - 1) / 2) / step;
  return days < 0 ? -span * step : span * step;
}

std::optional<_XLSDATETIME> CalculateDateTimeValue(double serial, DateSystem system, int secondDecimals) {
  const std::optional<std::int64_t> milliseconds = ToMilliseconds(serial, secondDecimals);
  if (!milliseconds) return std::nullopt;
  const chrono::milliseconds span{*milliseconds};
  // floor, unlike a cast, keeps the time of day from being negative: -0.25 is day -1 at 18:00.
  const chrono::days days = chrono::floor<chrono::days>(span);
  const chrono::sys_days day = DayOfSerial(days.count(), system);
  // Checked before the calendar conversion, as a chrono year ends at 32,767 and the span allowed
  // by ToMilliseconds reaches some 270,000 years.
  if (day < kFirstDay || day > kLastDay) return std::nullopt;

  const bool isLeapDay = system == DateSystem::From1900 && days.count() == kLeapDaySerial;
  const chrono::year_month_day date = isLeapDay ? chrono::year{1900} / 2 / 29 : chrono::year_month_day{day};
  const chrono::hh_mm_ss time{span - days};
  return _XLSDATETIME{.year = static_cast<int>(date.year()),
                      .month = static_cast<std::int32_t>(static_cast<unsigned>(date.month())),
                      .day = static_cast<std::int32_t>(static_cast<unsigned>(date.day())),
                      .hour = static_cast<std::int32_t>(time.hours().count()),
                      .minute = static_cast<std::int32_t>(time.minutes().count()),
                      .second = static_cast<std::int32_t>(time.seconds().count()),
                      .millisecond = static_cast<std::int32_t>(time.subseconds().count())};
}

std::optional<double> CalculateSerial(const _XLSDATETIME& dateTime, DateSystem system) {
  const std::int64_t months = std::int64_t{dateTime.year} * 12 + dateTime.month - 1;
  // One year too many is let through, since a negative day or time can still lead back to 9999;
  // the exact range is checked at the end.
  if (months < 0 || months / 12 > kLastYear + 1) return std::nullopt;
  // Months outside 1 to 12 roll over: month 13 of 2023 is January 2024. Counting from the first of
  // the month also makes 29 February 1900 come out as 32 + 28 = 60.
  const chrono::sys_days firstOfMonth = chrono::year{0} / 1 / 1 + chrono::months{months};
  const double seconds = (dateTime.hour * 60.0 + dateTime.minute) * 60 + dateTime.second;
  const double serial = SerialOfDay(firstOfMonth, system) + dateTime.day - 1 +
                        (seconds * 1000 + dateTime.millisecond) / kMillisecondsPerDay;
  if (serial < SerialOfDay(kFirstDay, system) || serial >= SerialOfDay(kLastDay, system) + 1) {
    return std::nullopt;
  }
  return serial;
}

int CalculateWeekday(double serial, DateSystem system) {
  // Chosen so that real weekdays are met from 1 March 1900: serial 61 gives (6 + 61) mod 7 = 4, a
  // Thursday. A serial that ToMilliseconds refuses counts as 0.
  const chrono::weekday dayZero = system == DateSystem::From1904 ? chrono::Friday : chrono::Saturday;
  const chrono::milliseconds span{ToMilliseconds(serial, 0).value_or(0)};
  return static_cast<int>((dayZero + chrono::floor<chrono::days>(span)).c_encoding());
}

std::optional<double> ParseIsoDate(std::string_view text, DateSystem system) {
  text = Trim(text);
  if (text.starts_with('T')) return ParseIsoTime(text.substr(1));
  // An absent sign is npos, the greatest value, so "10:20" is a time, while "2023-01-15T10:20" has
  // its dash first and goes on as a date.
  if (text.find(':') < text.find('-')) return ParseIsoTime(text);

  _XLSDATETIME date;
  if (!TakeField(text, "", 1, kLastYear, date.year) || !TakeField(text, "-", 1, 12, date.month) ||
      !TakeField(text, "-", 1, 31, date.day)) {
    return std::nullopt;
  }
  const bool hasTime = text.starts_with('T') || text.starts_with(' ');
  const std::optional<double> day = CalculateSerial(date, system);
  const std::optional<double> time = hasTime ? ParseIsoTime(text.substr(1)) : 0.0;
  if (!day || !time) return std::nullopt;
  return *day + *time;
}

}  // namespace XlsxMultiplatform
