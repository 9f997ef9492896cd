#include <cmath>
#include <limits>

#include "formula/functions.h"

namespace XlsxMultiplatform::formula {
namespace {

/// As 4.35*100 is. Spreadsheets differ on whether it counts as the whole number or lies to one side of it.
bool IsNearlyWhole(double number) { return DifferByNoise(number, std::round(number)); }

/// The next whole number away from zero that leaves `remainder` when it is halved.
ExcelValue RoundUpToParity(double number, double remainder) {
  if (IsNearlyWhole(number)) return ExcelValue::NotComputed();
  double size = std::ceil(std::abs(number));
  if (std::fmod(size, 2) != remainder) size += 1;
  return ExcelValue::Number(number < 0 ? -size : size);
}

}  // namespace

ExcelValue FnEVEN(const Call& call) { return RoundUpToParity(call.Number(0), 0); }
ExcelValue FnODD(const Call& call) { return RoundUpToParity(call.Number(0), 1); }

ExcelValue FnINT(const Call& call) {
  const double number = call.Number(0);
  return IsNearlyWhole(number) ? ExcelValue::NotComputed() : ExcelValue::Number(std::floor(number));
}

/// The remainder has the divisor's sign. Of a multiple that rounding has missed, as in MOD(1,0.1),
/// spreadsheets give 0, the noise or nearly the divisor.
ExcelValue FnMOD(const Call& call) {
  const double number = call.Number(0);
  const double divisor = call.Number(1);
  if (divisor == 0) return ExcelValue::Error(kErrorDivByZero);
  const double remainder = std::fmod(number, divisor);
  if (remainder == 0) return ExcelValue::Number(0);
  const double multiple = std::round(number / divisor) * divisor;
  if (number == multiple || DifferByNoise(number, multiple)) return ExcelValue::NotComputed();
  return ExcelValue::Number((remainder < 0) == (divisor < 0) ? remainder : remainder + divisor);
}

/// No more random bits than a double holds, so that rounding cannot reach 1.
ExcelValue FnRAND(const Call& call) {
  constexpr int kBits = std::numeric_limits<double>::digits;
  const auto bits = call.context.random() >> (std::mt19937_64::word_size - kBits);
  return ExcelValue::Number(std::ldexp(static_cast<double>(bits), -kBits));
}

}  // namespace XlsxMultiplatform::formula
