/*
 * Cuts the first series into slices that follow one another clockwise, and draws each in the look
 * of its point. The 3-D pie uses both steps too, but bends the angles onto its ellipse in between.
 */
#include "chart/pie.h"

#include "base/status.h"
#include "draw/adapter.h"

namespace XlsxMultiplatform::chart {

std::vector<Slice> CutSlices(const _PlotArea& plotArea) {
  constexpr double kTwelveOClock = -90;
  std::vector<Slice> slices;
  if (plotArea.series.empty()) return slices;
  const std::vector<_DataPoints>& points = plotArea.series.front().points;
  double total = 0;
  for (const _DataPoints& point : points) total += std::abs(point.y);
  double start = kTwelveOClock + plotArea.pie.firstSliceAng;
  for (std::size_t i = 0; i < points.size(); ++i) {
    // Without a slice for such a point, the indices of the slices can have gaps, and a total of 0
    // is never divided by.
    if (points[i].y == 0) continue;
    // Values of 1, -1 and 2 give sweeps of 90, 90 and 180 degrees.
    slices.push_back({i, start, std::abs(points[i].y) / total * 360});
    start += slices.back().sweep;
  }
  return slices;
}

void DrawPieChart(Engine& engine, const _PlotArea& plotArea, const Z_RECTD& plotRect) {
  for (const auto& [point, start, sweep] : CutSlices(plotArea)) {
    DrawSlice(engine, plotArea.series.front().LookOf(point), CenteredSquare(plotRect), start, sweep);
  }
}

void DrawSlice(Engine& engine, const _SHAPEPR& look, const Z_RECTD& box, double start, double sweep) {
  const DrawPen pen = SetDrawPen(engine, look.pen);
  const DrawBrush brush = SetDrawBrush(engine, look.brush);
  if (pen || brush) Check(engine.DrawPie(pen.get(), brush.get(), box, start, sweep));
}

}  // namespace XlsxMultiplatform::chart
