#include "chart/value_scale.h"

#include "base/limits.h"

namespace XlsxMultiplatform::chart {
namespace {

/// The data fill at most this share of the way to an end of the axis; less when there are two such ends.
constexpr double kFillToOneEnd = 0.9523809;
constexpr double kFillToBothEnds = 0.90909;

/// Whether two numbers of one sign are so close that an axis between them need not show zero.
bool AreClose(double nearer, double farther) { return std::abs(nearer) / 0.8333333 > std::abs(farther); }

/// 1, 2 or 5 times a power of ten that cuts the span into five to ten parts.
double UnitFor(double span) {
  if (!(span > 0 && std::isfinite(span))) return 0.1;
  int exponent = 0;
  for (; span < 1; --exponent) span *= 10;
  for (; span >= 10; ++exponent) span /= 10;
  for (const double digit : {1, 2, 5}) {
    if (span < digit || (span == digit && exponent >= -1)) return digit * std::pow(10, exponent - 1);
  }
  return std::pow(10, exponent);
}

/// Works out the scales in which the open end is the upper one; the others are their mirror images.
class Scaler {
 public:
  Scaler(std::optional<double> majorUnit, Headroom headroom) : m_majorUnit(majorUnit), m_headroom(headroom) {}

  ValueScale Between(double min, double max) const { return {min, max, Unit(max - min)}; }

  ValueScale UpFrom(double min, double top) const {
    if (top > min && (top > 0 || AreClose(top, min))) {
      const double unit = Unit((top - min) / kFillToOneEnd);
      return {min, min + End(top - min, 0, unit), unit};
    }
    const double unit = Unit(std::abs(min));
    if (min < 0) return {min, min + RoundUp(-min, unit), unit};
    return {min, min + m_majorUnit.value_or(min == 0 ? 1 : RoundUp(min, unit)), unit};
  }

  ValueScale Around(DataRange data) const {
    const bool hasBothSigns = data.min < 0;
    if (!hasBothSigns && (data.min == data.max || !AreClose(data.min, data.max))) {
      const double unit = Unit(data.max / kFillToOneEnd);
      return {0, std::max(End(data.max, 0, unit), unit), unit};
    }
    const double unit = Unit((data.max - data.min) / (hasBothSigns ? kFillToBothEnds : kFillToOneEnd));
    const double max = End(data.max, data.min, unit);
    if (hasBothSigns || m_headroom == Headroom::None) return {-End(-data.min, -data.max, unit), max, unit};
    return {RoundUp(data.min, unit) - unit, max, unit};
  }

 private:
  double Unit(double span) const { return m_majorUnit.value_or(UnitFor(span)); }

  /// A quotient that is a rounding error above a whole number counts as that number.
  static double RoundUp(double value, double unit) {
    constexpr double kExactInFloat = 1e4;
    const double quotient = value / unit;
    return unit * std::ceil(std::abs(quotient) < kExactInFloat ? static_cast<float>(quotient) : quotient);
  }

  /// The upper end for data that reach from `bottom` to `top`.
  double End(double top, double bottom, double unit) const {
    const double end = RoundUp(top, unit);
    const bool isCrowded = (top - bottom) / kFillToOneEnd >= end - bottom;
    return m_headroom == Headroom::Kept && isCrowded ? end + unit : end;
  }

  std::optional<double> m_majorUnit;
  Headroom m_headroom;
};

ValueScale Mirrored(const ValueScale& scale) { return {-scale.max, -scale.min, scale.majorUnit}; }

ValueScale Scale(DataRange data, const Scaling& fixed, Headroom headroom) {
  const Scaler scaler(fixed.majorUnit, headroom);
  if (fixed.min && fixed.max) return scaler.Between(*fixed.min, *fixed.max);
  if (fixed.min) return scaler.UpFrom(*fixed.min, data.max);
  if (fixed.max) return Mirrored(scaler.UpFrom(-*fixed.max, -data.min));
  if (data.min < 0 && data.max <= 0) return Mirrored(scaler.Around({-data.max, -data.min}));
  return scaler.Around(data);
}

bool IsUsable(const ValueScale& scale) {
  return scale.min < scale.max && (scale.max - scale.min) / scale.majorUnit <= limits::kMaxAxisTicks;
}

}  // namespace

ValueScale ScaleValues(DataRange data, Scaling fixed, Headroom headroom) {
  for (const Scaling& heeded : {fixed, Scaling{fixed.min, fixed.max}, Scaling{}}) {
    if (const ValueScale scale = Scale(data, heeded, headroom); IsUsable(scale)) return scale;
  }
  // The data differ in their last digits only, or are too small for any unit.
  const double reach = std::max(std::abs(data.max), 1.0);
  return Scale({data.min - reach, data.max + reach}, {}, headroom);
}

}  // namespace XlsxMultiplatform::chart
