#include "chart/draw_series.h"

#include "base/status.h"
#include "chart/symbols.h"

namespace XlsxMultiplatform::chart {
namespace {

/// A line is stroked in pieces of this many points: the cost of one path grows with the times that it
/// crosses itself.
constexpr std::size_t kPointsPerStroke = 64;

/// A stack is painted from the top down, so that each area covers the foot of the one above it.
std::vector<const Series*> PaintingOrder(const _PlotArea& plotArea) {
  std::vector<const Series*> order;
  for (const Series& series : plotArea.series) order.push_back(&series);
  if (plotArea.grouping != _SeriesGrouping::Standard) std::ranges::reverse(order);
  return order;
}

/// Areas and bars are cut off at the plot's edge, so a value beyond it needs to go only a little further.
double NearPlot(const AxisScale& scale, double value) {
  const double span = scale.computedMax - scale.computedMin;
  return std::clamp(value, scale.computedMin - span, scale.computedMax + span);
}

void DrawArea(Engine& engine, const Series& series, const Plot& plot) {
  const double baseline = NearPlot(plot.y.scale, 0);
  std::vector<Z_POINTD> outline;
  double lastX = 0;
  for (const _DataPoints& point : series.points) {
    if (!point.x) continue;
    lastX = *point.x;
    if (outline.empty()) outline.push_back(plot.Point(lastX, baseline));
    outline.push_back(plot.Point(lastX, point.y));
  }
  if (outline.empty()) return;
  outline.push_back(plot.Point(lastX, baseline));
  AddDrawPolygon(engine, SetDrawPen(engine, series.shapePr.pen), SetDrawBrush(engine, series.shapePr.brush),
                 outline);
}

Z_RECTD RectBetween(Z_POINTD a, Z_POINTD b) {
  return RectFromEdges(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

void DrawBarChart(Engine& engine, const _PlotArea& plotArea, const Plot& plot) {
  const double slot = plot.x.scale.slot;
  const double advance = 1 - plotArea.bar.overlap;
  const auto count = static_cast<double>(plotArea.series.size());
  const double thickness = slot / ((count - 1) * advance + 1 + plotArea.bar.gapWidth);
  double offset = (plotArea.bar.gapWidth * thickness - slot) / 2;
  for (const Series& series : plotArea.series) {
    for (std::size_t i = 0; i < series.points.size(); ++i) {
      const _DataPoints& point = series.points[i];
      if (point.missing) continue;
      const double start = *point.x + offset;
      DrawBox(engine, series.LookOf(i),
              RectBetween(plot.Point(start, NearPlot(plot.y.scale, point.base)),
                          plot.Point(start + thickness, NearPlot(plot.y.scale, point.y))));
    }
    offset += advance * thickness;
  }
}

void DrawPolyline(Engine& engine, const DrawPen& pen, std::span<const Z_POINTD> points) {
  // The pieces share a segment, so that every corner is joined.
  for (std::size_t first = 0; first + 1 < points.size(); first += kPointsPerStroke - 2) {
    const DrawPath path = CreateDrawPath(engine);
    Check(path->AddLines(points.subspan(first, std::min(kPointsPerStroke, points.size() - first))));
    StrokeAndFillDrawPath(engine, path, pen, {});
    if (first + kPointsPerStroke >= points.size()) break;
  }
}

/// A missing value leaves a gap. A line chart goes on across a point that has no date.
void DrawLine(Engine& engine, const Series& series, _CHARTTYPE type, const Plot& plot) {
  const DrawPen pen = SetDrawPen(engine, series.shapePr.pen);
  if (!pen || series.points.empty()) return;
  std::vector<Z_POINTD> run;
  const auto visit = [&](const _DataPoints& point) {
    if (!point.missing) return run.push_back(plot.Point(*point.x, point.y));
    if (!point.x && type == _CHARTTYPE::Line) return;
    DrawPolyline(engine, pen, run);
    run.clear();
  };
  std::ranges::for_each(series.points, visit);
  const bool goesRound =
      plot.isRadar && series.points.size() + 1 == Truncate<std::size_t>(plot.x.scale.computedMax);
  if (goesRound) visit(series.points.front());
  DrawPolyline(engine, pen, run);
}

void DrawMarkers(Engine& engine, const Series& series, const Plot& plot) {
  constexpr double kRoundingMargin = 0.01;
  if (series.marker.symbol == _MarkerStyle::None) return;
  const MarkerPainter marker(engine, series.marker);
  const Z_RECTD inside = Inflated(plot.rect, kRoundingMargin, kRoundingMargin);
  for (const _DataPoints& point : series.points) {
    if (point.missing) continue;
    const Z_POINTD center = plot.Point(*point.x, point.y);
    if (Touches(inside, {center.x, center.y, 0, 0})) marker.DrawMarker(center);
  }
}

void DrawLineChart(Engine& engine, const OuterClip& clip, const _PlotArea& plotArea, const Plot& plot) {
  for (const Series* series : PaintingOrder(plotArea)) {
    {
      const ClipScope inPlot(engine, clip, plot.rect);
      DrawLine(engine, *series, plotArea.chartType, plot);
    }
    DrawMarkers(engine, *series, plot);
  }
}

}  // namespace

void DrawSeries(Engine& engine, const OuterClip& clip, const _PlotArea& plotArea, const Plot& plot) {
  if (plotArea.HasLines()) return DrawLineChart(engine, clip, plotArea, plot);
  const ClipScope inPlot(engine, clip, plot.rect);
  if (plotArea.chartType == _CHARTTYPE::Bar) return DrawBarChart(engine, plotArea, plot);
  for (const Series* series : PaintingOrder(plotArea)) DrawArea(engine, *series, plot);
}

}  // namespace XlsxMultiplatform::chart
