/*
 * Replaces the values of stacked points by running sums, in place. A first pass totals the
 * magnitudes of each category, which percentages need before any point is placed; a second sets
 * each point on the sum so far. Run it once only, since y then holds the end of the point and no
 * longer its own value.
 */
#include "chart/stacking.h"

namespace XlsxMultiplatform::chart {
namespace {

struct Stack {
  double total = 0;  ///< of the magnitudes
  double top = 0;
  double bottom = 0;  ///< of the negative bars
};

}  // namespace

void StackSeries(_PlotArea& plotArea) {
  if (plotArea.grouping == _SeriesGrouping::Standard) return;
  std::vector<Stack> stacks;
  for (const Series& series : plotArea.series) {
    stacks.resize(std::max(stacks.size(), series.points.size()));
    for (std::size_t i = 0; i < series.points.size(); ++i) stacks[i].total += std::abs(series.points[i].y);
  }
  for (Series& series : plotArea.series) {
    for (std::size_t i = 0; i < series.points.size(); ++i) {
      _DataPoints& point = series.points[i];
      Stack& stack = stacks[i];
      if (plotArea.grouping == _SeriesGrouping::PercentStacked && stack.total > 0) point.y /= stack.total;
      // Bars of 3, -2 and 4 end at 3, -2 and 7, whereas areas end at 3, 1 and 5.
      double& sum = plotArea.chartType == _CHARTTYPE::Bar && point.y < 0 ? stack.bottom : stack.top;
      point.base = sum;
      sum += point.y;
      point.y = sum;
    }
  }
}

}  // namespace XlsxMultiplatform::chart
