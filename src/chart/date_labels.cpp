#include "chart/date_labels.h"

#include "base/limits.h"
#include "chart/category_labels.h"

namespace XlsxMultiplatform::chart {
namespace {

constexpr std::int32_t kDaysPerWeek = 7;
constexpr std::int32_t kMonthsPerYear = 12;
constexpr double kShortestMonth = 28;
constexpr double kDaysPerMonth = 30;
constexpr double kDaysPerYear = 365;

/// 31 December 2018, whose text is as long as dates get.
constexpr double kSampleDate = 43465;

struct DateStep {
  _TimeUnit unit = _TimeUnit::Days;
  std::int32_t count = 1;

  double Days() const {
    return count * (unit == _TimeUnit::Days ? 1 : unit == _TimeUnit::Months ? kDaysPerMonth : kDaysPerYear);
  }
};

/// The step of the data, so that each point has its label where there is room; never finer than `base`.
DateStep FirstStep(double slot, _TimeUnit base) {
  const _TimeUnit ofData = slot >= kDaysPerYear     ? _TimeUnit::Years
                           : slot >= kShortestMonth ? _TimeUnit::Months
                                                    : _TimeUnit::Days;
  const DateStep one{std::max(base, ofData)};
  return {one.unit, std::max(Round(slot / one.Days()), 1)};
}

/// 1, 2 and 7 days, 1 and 2 months, then any number of years.
DateStep NextStep(DateStep step) {
  if (step.unit == _TimeUnit::Years || step.count == 1) return {step.unit, step.count + 1};
  if (step.unit == _TimeUnit::Months) return {_TimeUnit::Years};
  return step.count < kDaysPerWeek ? DateStep{_TimeUnit::Days, kDaysPerWeek} : DateStep{_TimeUnit::Months};
}

/// A day that the later month lacks becomes its last.
std::optional<double> AddSteps(double serial, DateStep step, std::int32_t steps, DateSystem system) {
  if (step.unit == _TimeUnit::Days) return serial + steps * step.Days();
  std::optional<_XLSDATETIME> date = CalculateDateTimeValue(serial, system);
  if (!date) return std::nullopt;
  date->month += steps * step.count * (step.unit == _TimeUnit::Years ? kMonthsPerYear : 1);
  const std::optional<double> sameDay = CalculateSerial(*date, system);
  ++date->month;
  date->day = 0;
  return std::min(sameDay, CalculateSerial(*date, system));
}

struct Fit {
  DateStep step;
  double angle = kFlat;
};

/// The first step at which labels of the size `sample` fit into `room`: flat, or else slanted, or else
/// upright. With each longer step they ask for more air between them.
Fit FindFit(DateStep step, double days, Z_POINTD sample, double room) {
  for (int round = 0;; ++round, step = NextStep(step)) {
    const double count = std::floor(days / step.Days()) + 1;
    const double cell = count > limits::kMaxAxisTicks ? 0 : room / count;
    if (count == 1 || sample.x * (round == 0 ? 1 : 1.2 + 0.1 * round) < cell) return {step, kFlat};
    if (std::max(sample.x * kSlantedShare * (0.5 + 0.08 * round), sample.y) < cell) return {step, kSlanted};
    if (sample.y * (1.3 + 0.15 * round) < cell) return {step, kUpright};
  }
}

}  // namespace

void FitDateLabels(AxisScale& scale, const Axis& axis, DateSystem dateSystem, double axisLength,
                   const DrawFont& font) {
  const auto [step, angle] =
      FindFit(FirstStep(scale.slot, axis.baseTimeUnit), scale.computedMax - scale.computedMin,
              font.Measure(axis.numFmt.Format(kSampleDate)), 0.95 * axisLength);
  for (std::int32_t i = 0;; ++i) {
    const std::optional<double> date =
        i == 0 ? scale.computedMin : AddSteps(scale.computedMin, step, i, dateSystem);
    if (!date || *date > scale.computedMax) break;
    scale.labels.push_back({*date, axis.numFmt.Format(*date, dateSystem)});
  }
  if (IsHorizontal(axis.axPos)) scale.labelAngle = axis.labelRotation != kFlat ? axis.labelRotation : angle;
}

}  // namespace XlsxMultiplatform::chart
