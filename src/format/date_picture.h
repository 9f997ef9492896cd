// A section of a format code that shows a date, a time of day or an elapsed time.
#pragma once

#include <cstdint>
#include <vector>

#include "format/scanner.h"

namespace XlsxMultiplatform::format {

enum class DateUnit : std::uint8_t {
  Literal,
  Era,
  Year,
  BuddhistYear,
  Month,
  Day,
  Weekday,
  Hour,
  Minute,
  Second,
  SecondDecimals,
  Meridiem,
  ElapsedHours,
  ElapsedMinutes,
  ElapsedSeconds,
};

struct DateField {
  DateUnit unit = DateUnit::Literal;
  char16_t symbol = 0;
  std::uint16_t length = 1;
};

struct DatePicture {
  std::vector<DateField> fields;
  int secondDecimals = 0;
  bool twelveHour = false;
  /// It has no year, month or weekday, so it can show any span of time: a negative one, or one of 0 days.
  bool isSpan = false;
};

/// Date letters make a date, unless they are the unit of a number, as in "0.0 m" and "USD #,##0".
bool IsDateSection(const Section& section);

DatePicture ReadDatePicture(const Section& section);

}  // namespace XlsxMultiplatform::format
