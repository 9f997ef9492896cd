#include <cmath>
#include <limits>

#include "formula/functions.h"

namespace XlsxMultiplatform::formula {
namespace {

/// The next whole number away from zero that leaves `remainder` when it is halved.
ExcelValue RoundUpToParity(double number, double remainder) {
  double size = std::ceil(std::abs(number));
  if (std::fmod(size, 2) != remainder) size += 1;
  return ExcelValue::Number(number < 0 ? -size : size);
}

}  // namespace

ExcelValue FnEVEN(const Call& call) { return RoundUpToParity(call.Number(0), 0); }
ExcelValue FnODD(const Call& call) { return RoundUpToParity(call.Number(0), 1); }
ExcelValue FnINT(const Call& call) { return ExcelValue::Number(std::floor(call.Number(0))); }

/// The remainder has the divisor's sign.
ExcelValue FnMOD(const Call& call) {
  const double divisor = call.Number(1);
  if (divisor == 0) return ExcelValue::Error(kErrorDivByZero);
  const double remainder = std::fmod(call.Number(0), divisor);
  return ExcelValue::Number(remainder != 0 && (remainder < 0) != (divisor < 0) ? remainder + divisor
                                                                               : remainder);
}

/// No more random bits than a double holds, so that rounding cannot reach 1.
ExcelValue FnRAND(const Call& call) {
  constexpr int kBits = std::numeric_limits<double>::digits;
  const auto bits = call.context.random() >> (std::mt19937_64::word_size - kBits);
  return ExcelValue::Number(std::ldexp(static_cast<double>(bits), -kBits));
}

}  // namespace XlsxMultiplatform::formula
