/*
 * Computes DATEDIF, NOW, TODAY and WEEKDAY on serials, whose whole part is the day and whose
 * fraction is the time. The date system comes from the call's context and must go to every
 * conversion, since it decides which day a serial means. Unusable dates, units or week types give
 * an error value, while a clock that cannot be read leaves the result not computed.
 */
#include <algorithm>
#include <cmath>
#include <ctime>
#include <functional>

#include "base/name_table.h"
#include "base/numbers.h"
#include "base/text.h"
#include "formula/functions.h"

namespace XlsxMultiplatform::formula {
namespace {

constexpr int kMonthsInYear = 12;
constexpr int kDaysInWeek = 7;

/// The day of a serial. Nothing outside the range of a spreadsheet's dates.
std::optional<_XLSDATETIME> DayOf(double serial, DateSystem system) {
  return serial < 0 ? std::nullopt : CalculateDateTimeValue(std::floor(serial), system);
}

/// The time from one day to another in each unit of DATEDIF.
struct DateDif {
  double years = 0;
  double months = 0;
  double days = 0;
  double monthsBeyondYears = 0;
  double daysBeyondYears = 0;
  double daysBeyondMonths = 0;  ///< below 0 when the last whole month is too short to have the first day
};

// Each unit points to the field that holds its answer. The names must stay in lower case, because
// FnDATEDIF lowers its argument before the search.
constexpr Named<double DateDif::*> kDateDifUnits[] = {
    {"y", &DateDif::years},
    {"m", &DateDif::months},
    {"d", &DateDif::days},
    {"ym", &DateDif::monthsBeyondYears},
    {"yd", &DateDif::daysBeyondYears},
    {"md", &DateDif::daysBeyondMonths},
};

std::optional<DateDif> GetDateDif(double start, double end, DateSystem system) {
  const auto from = DayOf(start, system);
  const auto to = DayOf(end, system);
  if (!from || !to || std::floor(end) < std::floor(start)) return std::nullopt;
  // The last month counts only once the first day's number is reached: 15 January 2020 to 14 March
  // 2021 is 12 + 2 - 1 = 13 months, so 1 year and 1 month beyond it.
  const int months =
      (to->year - from->year) * kMonthsInYear + to->month - from->month - (to->day < from->day ? 1 : 0);
  const int years = months / kMonthsInYear;
  // The month may exceed 12 and the day may not exist in it; CalculateSerial carries both over.
  // From 31 January to 1 March 2023 one whole month leads to 31 February, which is 3 March, so the
  // result is -2.
  const auto daysBeyond = [&](int wholeMonths) {
    return std::floor(end) -
           CalculateSerial({from->year, from->month + wholeMonths, from->day}, system).value_or(0);
  };
  return DateDif{.years = static_cast<double>(years),
                 .months = static_cast<double>(months),
                 .days = std::floor(end) - std::floor(start),
                 .monthsBeyondYears = static_cast<double>(months % kMonthsInYear),
                 .daysBeyondYears = daysBeyond(years * kMonthsInYear),
                 .daysBeyondMonths = daysBeyond(months)};
}

/// One way of WEEKDAY to number the days.
struct WeekType {
  int code;
  int firstDay;  ///< Sunday is 0
  int firstNumber = 1;
};

constexpr WeekType kWeekTypes[] = {{1, 0},  {2, 1},  {3, 1, 0}, {11, 1}, {12, 2},
                                   {13, 3}, {14, 4}, {15, 5},   {16, 6}, {17, 0}};

}  // namespace

ExcelValue FnDATEDIF(const Call& call) {
  const auto unit = FindNamed(kDateDifUnits, ToLowerCopy(ToUtf8(call.arguments[2].text)));
  const auto dif = GetDateDif(call.Number(0), call.Number(1), call.context.dateSystem);
  return unit && dif ? ExcelValue::Number(std::invoke(*unit, *dif)) : ExcelValue::Error(kErrorNum);
}

ExcelValue FnNOW(const Call& call) {
  // `tm_year` counts from 1900 and `tm_mon` from 0, hence the two additions below.
  constexpr int kFirstYearOfTm = 1900;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (!localtime_r(&now, &local)) return ExcelValue::NotComputed();
  const auto serial = CalculateSerial({local.tm_year + kFirstYearOfTm, local.tm_mon + 1, local.tm_mday,
                                       local.tm_hour, local.tm_min, local.tm_sec},
                                      call.context.dateSystem);
  return serial ? ExcelValue::Number(*serial) : ExcelValue::NotComputed();
}

ExcelValue FnTODAY(const Call& call) {
  ExcelValue now = FnNOW(call);
  // Only the number is changed, so a result that is not computed keeps its type.
  now.number = std::floor(now.number);
  return now;
}

ExcelValue FnWEEKDAY(const Call& call) {
  const DateSystem system = call.context.dateSystem;
  const auto* type = std::ranges::find(kWeekTypes, Truncate(call.NumberOr(1, 1)), &WeekType::code);
  // DayOf serves only as a range check here.
  if (type == std::end(kWeekTypes) || !DayOf(call.Number(0), system)) return ExcelValue::Error(kErrorNum);
  const int weekday = CalculateWeekday(std::floor(call.Number(0)), system);
  // Adding a week keeps the left side of % from going below 0. For type 2 a Sunday gives (0 - 1 +
  // 7) % 7 + 1 = 7, and a Monday gives 1.
  return ExcelValue::Number((weekday - type->firstDay + kDaysInWeek) % kDaysInWeek + type->firstNumber);
}

}  // namespace XlsxMultiplatform::formula
