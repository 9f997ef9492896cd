/*
 * Checks the conversion between serial day numbers and calendar fields in both date systems, and
 * the reading of ISO texts into serials. Serial 45352, which is 1 March 2024 in the 1900 system,
 * serves as the known day that overflowing fields and ISO texts must lead to.
 */
#include "format/date_time.h"

#include <gtest/gtest.h>

#include <limits>
#include <tuple>

namespace XlsxMultiplatform {
namespace {

using enum DateSystem;

auto Fields(const _XLSDATETIME& t) { return std::tuple(t.year, t.month, t.day, t.hour, t.minute, t.second); }

TEST(SerialDate, ConvertsBothWays) {
  // The 1900 system gives serial 60 to a 29 February 1900 that never existed, so 59 and 61 stand
  // on either side of it. In the 1904 system 60 is 1 March, as 1904 was a leap year.
  const struct {
    double serial;
    DateSystem system;
    _XLSDATETIME dateTime;
  } cases[] = {
      {-0.25, From1900, {1899, 12, 30, 18}}, {0, From1900, {1899, 12, 31}},
      {59, From1900, {1900, 2, 28}},         {60, From1900, {1900, 2, 29}},
      {61, From1900, {1900, 3, 1}},          {43831.75, From1900, {2020, 1, 1, 18}},
      {73110, From1900, {2100, 3, 1}},       {2958465, From1900, {9999, 12, 31}},
      {0, From1904, {1904, 1, 1}},           {60, From1904, {1904, 3, 1}},
  };
  for (const auto& [serial, system, dateTime] : cases) {
    EXPECT_EQ(Fields(CalculateDateTimeValue(serial, system).value_or(_XLSDATETIME{})), Fields(dateTime))
        << serial;
    EXPECT_EQ(CalculateSerial(dateTime, system), serial);
  }
}

TEST(SerialDate, CarriesFieldsOver) {
  EXPECT_EQ(CalculateSerial({2023, 15, 1}, From1900), 45352);
  // Month 0 of 2025 is December 2024, so month -8 is April 2024; day 0 is then 31 March and day
  // -30 is 1 March.
  EXPECT_EQ(CalculateSerial({2025, -8, -30}, From1900), 45352);
  EXPECT_EQ(CalculateSerial({2024, 2, 29, 36}, From1900), 45352.5);
}

TEST(SerialDate, EndsWithTheCalendar) {
  // 2958465, the last day of 9999, still converts, and the next serial does not.
  for (const double serial : {2958466.0, -700000.0, 1e300, std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_FALSE(CalculateDateTimeValue(serial, From1900)) << serial;
  }
  constexpr std::int32_t kHuge = std::numeric_limits<std::int32_t>::max();
  EXPECT_FALSE(CalculateSerial({9999, 12, 32}, From1900));
  EXPECT_FALSE(CalculateSerial({kHuge, kHuge, 1}, From1900));
  EXPECT_FALSE(CalculateSerial({2024, 1, -kHuge, kHuge}, From1900));
}

TEST(SerialDate, IsReadFromIsoTexts) {
  // 42.1875 seconds are exactly 1/2048 of a day, so the results can be compared without a
  // tolerance. The offset -05:00 does not shift the time.
  const std::pair<std::string_view, std::optional<double>> cases[] = {
      {"2024-03-01", 45352},
      {"2024-03-01T18:00:00Z", 45352.75},
      {"2024-03-01T00:00:42.1875-05:00", 45352 + 1.0 / 2048},
      {"06:00", 0.25},
      {"T06:00:00", 0.25},
      {"2024", std::nullopt},
      {"2024-13-01", std::nullopt},
      {"2024-03-01T25:00", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [text, serial] : cases) EXPECT_EQ(ParseIsoDate(text, From1900), serial) << text;
  EXPECT_EQ(ParseIsoDate("1904-01-02", From1904), 1);
}

}  // namespace
}  // namespace XlsxMultiplatform
