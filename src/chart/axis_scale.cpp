/*
 * Works out the scale of one axis: its ends, its ticks and its labels. Configure picks one of
 * three helpers by the kind of the axis, and each finds the range of the data, sets the ends and
 * then fills in ticks and labels. All of these stay in the units of the data. The direction is
 * added last and takes effect only in Share, which turns a value into a fraction of the plot's
 * length.
 */
#include "chart/axis_scale.h"

#include "base/limits.h"
#include "chart/category_labels.h"
#include "chart/date_labels.h"
#include "chart/value_scale.h"

namespace XlsxMultiplatform::chart {
namespace {

constexpr double kMinorTicksPerMajor = 5;

/// The values from `first` up to `last`; none when there would be too many.
std::vector<double> Steps(double first, double last, double unit) {
  constexpr double kRoundingMargin = 1e-6;
  // The margin saves a last tick that rounding would lose: 0.3 / 0.1 comes out just below 3, and
  // floor alone would give 2.
  const double count = std::floor((last - first) / unit + kRoundingMargin);
  std::vector<double> values;
  // Written as a negation so that NaN, as from 0 / 0, also gives no ticks.
  if (!(count <= limits::kMaxAxisTicks)) return values;
  for (int i = 0; i <= count; ++i) {
    // Multiplying instead of adding up keeps errors from growing. What should be zero but is not
    // quite, such as -0.3 + 3 * 0.1, becomes 0 in the next line.
    const double value = first + i * unit;
    values.push_back(std::abs(value) < unit * kRoundingMargin ? 0 : value);
  }
  return values;
}

void Widen(std::optional<DataRange>& range, double value) {
  range =
      range ? DataRange{std::min(range->min, value), std::max(range->max, value)} : DataRange{value, value};
}

DataRange FindXRange(const _PlotArea& plotArea) {
  std::optional<DataRange> range;
  for (const Series& series : plotArea.series) {
    for (const _DataPoints& point : series.points) {
      if (point.x) Widen(range, *point.x);
    }
  }
  return range.value_or(DataRange{});
}

/// That of a stack holds zero, on which it stands.
DataRange FindYRange(const _PlotArea& plotArea) {
  std::optional<DataRange> range;
  if (plotArea.grouping != _SeriesGrouping::Standard) Widen(range, 0);
  for (const Series& series : plotArea.series) {
    for (const _DataPoints& point : series.points) {
      if (!point.missing) Widen(range, point.y);
    }
  }
  return range.value_or(DataRange{});
}

// A percent format multiplies by 100 itself, so it gets the bare fraction. With another format,
// 0.25 in a percent stack is written as 25, and values outside such a stack are divided by the
// display units.
std::u16string ValueText(double value, const Axis& axis, bool isPercent, DateSystem dateSystem) {
  if (axis.numFmt.Kind() != FormatKind::Percent) value = isPercent ? value * 100 : value / axis.dispUnits;
  return axis.numFmt.Format(value, dateSystem);
}

AxisScale ConfigureValues(const Axis& axis, const _PlotArea& plotArea) {
  // Compares addresses, so `axis` must be the plot area's own member and not a copy.
  const bool isOfX = &axis == &plotArea.xAxis;
  const bool isPercent = !isOfX && plotArea.grouping == _SeriesGrouping::PercentStacked;
  const DataRange data = isOfX ? FindXRange(plotArea) : FindYRange(plotArea);
  Scaling fixed = axis.scaling;
  if (isPercent) {
    // Ends that the axis fixes win. Otherwise negative data alone gives -1 to 0, mixed data -1 to
    // 1, and data that is all zero 0 to 1.
    fixed.min = fixed.min.value_or(data.min < 0 ? -1 : 0);
    fixed.max = fixed.max.value_or(data.max > 0 || data.min == 0 ? 1 : 0);
  }
  const auto [min, max, unit] =
      ScaleValues(data, fixed, plotArea.chartType == _CHARTTYPE::Radar ? Headroom::None : Headroom::Kept);
  AxisScale scale;
  scale.computedMin = min;
  scale.computedMax = max;
  scale.majorTicks = Steps(min, max, unit);
  scale.minorTicks = Steps(min, max, fixed.minorUnit.value_or(unit / kMinorTicksPerMajor));
  for (const double value : scale.majorTicks) {
    scale.labels.push_back({value, ValueText(value, axis, isPercent, plotArea.dateSystem)});
  }
  scale.labelAngle = IsHorizontal(axis.axPos) ? axis.labelRotation : 0;
  return scale;
}

/// The categories stand at 1, 2, 3; around a radar the place after the last one is that of the first.
AxisScale ConfigureCategories(const Axis& axis, const _PlotArea& plotArea, Z_POINTD plotSize,
                              const DrawFont& font) {
  const bool isRadar = plotArea.chartType == _CHARTTYPE::Radar;
  const std::int32_t count = Truncate(FindXRange(plotArea).max);
  const std::int32_t stride = count / (isRadar ? limits::kMaxRadarSpokes : limits::kMaxAxisTicks) + 1;
  AxisScale scale;
  scale.computedMin = 1;
  scale.computedMax = std::max(count, 1) + (isRadar ? 1 : 0);
  // With three categories between the ticks, a padding of 0.5 puts ticks at 0.5, 1.5, 2.5 and 3.5,
  // and Share gives category 1 the place 1/6, the middle of its third.
  scale.padding = plotArea.yAxis.crossBetween && !isRadar ? scale.slot / 2 : 0;
  scale.majorTicks = Steps(1 - scale.padding, count + scale.padding, stride);
  scale.minorTicks = Steps(1 - scale.padding, count + scale.padding, scale.slot / kMinorTicksPerMajor);
  scale.labels = MakeCategoryLabels(plotArea, count, stride);
  if (IsHorizontal(axis.axPos) && !isRadar) {
    scale.labelAngle = FitCategoryLabels(scale.labels, axis, stride, plotSize, font);
  }
  return scale;
}

/// The least distance between neighbouring dates, so that their bars do not overlap.
double FindDateSlot(const _PlotArea& plotArea) {
  std::optional<double> slot;
  for (const Series& series : plotArea.series) {
    std::optional<double> previous;
    for (const _DataPoints& point : series.points) {
      if (!point.x) continue;
      // The first point is at distance 0 from itself and so does not count; nor does a repeated
      // date. Dates 10, 17 and 18 give a slot of 1.
      const double distance = std::abs(*point.x - previous.value_or(*point.x));
      if (distance > 0) slot = std::min(distance, slot.value_or(distance));
      previous = point.x;
    }
  }
  return slot.value_or(1);
}

AxisScale ConfigureDates(const Axis& axis, const _PlotArea& plotArea, Z_POINTD plotSize,
                         const DrawFont& font) {
  const DataRange dates = FindXRange(plotArea);
  AxisScale scale;
  scale.computedMin = dates.min;
  scale.computedMax = dates.max;
  scale.slot = FindDateSlot(plotArea);
  scale.padding = plotArea.yAxis.crossBetween ? scale.slot / 2 : 0;
  FitDateLabels(scale, axis, plotArea.dateSystem, IsHorizontal(axis.axPos) ? plotSize.x : plotSize.y, font);
  // Ticks stand half a slot before their labels when there is padding, so FitDateLabels has to
  // choose the labels first. The extra tick below closes the last slot.
  for (const AxisLabel& label : scale.labels) scale.majorTicks.push_back(label.value - scale.padding);
  if (scale.padding > 0) scale.majorTicks.push_back(dates.max + scale.padding);
  if (scale.majorTicks.size() > 1) {
    const double unit = (scale.majorTicks[1] - scale.majorTicks[0]) / kMinorTicksPerMajor;
    scale.minorTicks = Steps(scale.majorTicks[0], dates.max + scale.padding, unit);
  }
  return scale;
}

}  // namespace

double AxisScale::Share(double value) const {
  const double span = computedMax - computedMin + 2 * padding;
  // A span of zero, as of a single category without padding, is replaced by 1. The clamp bounds
  // how far off the plot a value can land, and comes before the reversal.
  const double share = std::clamp((value - computedMin + padding) / (span > 0 ? span : 1),
                                  -limits::kMaxPlotOvershoot, limits::kMaxPlotOvershoot);
  return isReversed ? 1 - share : share;
}

AxisScale Configure(const Axis& axis, const _PlotArea& plotArea, Z_POINTD plotSize,
                    const GeneralProperties& context) {
  const DrawFont font(context.utilEngine, axis.labelRunPr.font);
  AxisScale scale = axis.kind == AxisKind::Value  ? ConfigureValues(axis, plotArea)
                    : axis.kind == AxisKind::Date ? ConfigureDates(axis, plotArea, plotSize, font)
                                                  : ConfigureCategories(axis, plotArea, plotSize, font);
  scale.isReversed = axis.isReversed;
  return scale;
}

}  // namespace XlsxMultiplatform::chart
