/*
 * Makes the labels of a category axis and fits them to its length. MakeCategoryLabels gives one
 * label per stride. FitCategoryLabels measures them wrapped and unwrapped, lets FindFit choose a
 * skip and an angle, and drops the surplus through SkipLabels, which the layout of the chart uses
 * again later.
 */
#include "chart/category_labels.h"

#include "chart/text_block.h"

namespace XlsxMultiplatform::chart {
namespace {

struct Fit {
  std::int32_t skip = 1;
  double angle = kFlat;
};

/// `flatWidth` is that of the wrapped labels, `length` that of the labels as they came.
Fit FindFit(std::int32_t count, std::int32_t skip, double flatWidth, double length, double fontHeight,
            double plotWidth) {
  const double slantedWidth = std::max(kSlantedShare * length, fontHeight);
  // Each skip is tried flat, slanted and upright before the next. Ten labels 60 wide, 100 long and
  // 12 high on an axis of 300 fail flat (600) and slanted (707) but fit upright (120). If nothing
  // fits, the skip reaches the count, and one flat label is left.
  for (; skip < count; ++skip) {
    const std::int32_t shown = count / skip;
    if (shown * flatWidth < plotWidth) break;
    if (shown * slantedWidth < plotWidth) return {skip, kSlanted};
    if (shown * fontHeight < plotWidth) return {skip, kUpright};
  }
  return {skip, kFlat};
}

}  // namespace

std::vector<AxisLabel> MakeCategoryLabels(const _PlotArea& plotArea, std::int32_t count,
                                          std::int32_t stride) {
  std::vector<AxisLabel> labels;
  for (std::int32_t point = 0; point < count; point += stride) {
    AxisLabel& label = labels.emplace_back(AxisLabel{point + 1.0, {}});
    if (plotArea.levels.empty()) {
      label.text = plotArea.xAxis.numFmt.Format(label.value, plotArea.dateSystem);
    } else if (const auto text = plotArea.levels[0].find(point); text != plotArea.levels[0].end()) {
      label.text = text->second;
    }
  }
  return labels;
}

double FitCategoryLabels(std::vector<AxisLabel>& labels, const Axis& axis, std::int32_t stride,
                         Z_POINTD plotSize, const DrawFont& font) {
  if (axis.labelRotation != kFlat) return axis.labelRotation;
  const auto count = static_cast<std::int32_t>(labels.size());
  std::vector<AxisLabel> wrapped = labels;
  for (AxisLabel& label : wrapped) {
    label.text = Wrapped(std::move(label.text), {plotSize.x / count, plotSize.y / 2}, font);
  }
  // The skip set on the axis counts categories, but the labels already stand `stride` apart, so
  // the quotient is rounded up: 5 with a stride of 2 becomes every third label.
  const auto [skip, angle] =
      FindFit(count, (axis.tickLblSkip - 1) / stride + 1, MeasureLabels(wrapped, font).x,
              MeasureLabels(labels, font).x, axis.labelRunPr.font.dHeight, plotSize.x);
  if (angle == kFlat) {
    labels = std::move(wrapped);
  } else {
    for (AxisLabel& label : labels) std::ranges::replace(label.text, u'\n', u' ');
  }
  SkipLabels(labels, skip);
  return angle;
}

Z_POINTD MeasureLabels(const std::vector<AxisLabel>& labels, const DrawFont& font) {
  Z_POINTD largest{};
  for (const AxisLabel& label : labels) {
    const Z_POINTD size = font.Measure(label.text);
    largest = {std::max(largest.x, size.x), std::max(largest.y, size.y)};
  }
  return largest;
}

// `skip` must be at least 1, for with 0 the loop would never advance.
void SkipLabels(std::vector<AxisLabel>& labels, std::int32_t skip) {
  std::vector<AxisLabel> kept;
  for (std::size_t i = 0; i < labels.size(); i += skip) kept.push_back(std::move(labels[i]));
  labels = std::move(kept);
}

}  // namespace XlsxMultiplatform::chart
