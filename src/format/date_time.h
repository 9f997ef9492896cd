// Serial dates: days since the start of the workbook's date system, the time of day as the fraction.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace XlsxMultiplatform {

/// From1900: serial 1 is 1 January 1900, and serial 60 the 29 February that spreadsheets give that year.
/// From1904: serial 0 is 1 January 1904. In both, negative serials go on backwards through the calendar.
enum class DateSystem { From1900, From1904 };

struct _XLSDATETIME {
  std::int32_t year = 0;
  std::int32_t month = 1;  ///< January is 1.
  std::int32_t day = 1;
  std::int32_t hour = 0;
  std::int32_t minute = 0;
  std::int32_t second = 0;
  std::int32_t millisecond = 0;
};

/// Times are exact to the millisecond.
inline constexpr int kMaxSecondDecimals = 3;

/// A span of days in milliseconds, rounded to 0 to kMaxSecondDecimals decimals of a second. Nothing for a
/// span far longer than the calendar.
std::optional<std::int64_t> ToMilliseconds(double days, int secondDecimals);

/// The date and time of a serial, rounded like ToMilliseconds. Nothing outside the years 1 to 9999.
std::optional<_XLSDATETIME> CalculateDateTimeValue(double serial, DateSystem system, int secondDecimals = 0);

/// The inverse. Any field may lie outside its range and carries over: month 14 is February of the next year,
/// day 0 the last of the month before. Nothing outside the years 1 to 9999.
std::optional<double> CalculateSerial(const _XLSDATETIME& dateTime, DateSystem system);

/// Sunday is 0. The week runs through 29 February 1900, so serials 1 to 7 are Sunday to Saturday.
int CalculateWeekday(double serial, DateSystem system);

/// The serial of "2024-03-01", "2024-03-01T18:30:15.25" or "18:30". A time zone at the end is ignored: a cell
/// shows the time as it is written.
std::optional<double> ParseIsoDate(std::string_view text, DateSystem system);

}  // namespace XlsxMultiplatform
