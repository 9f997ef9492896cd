#include "chart/chart.h"

#include "chart/chart_layout.h"
#include "chart/draw_axes.h"
#include "chart/draw_series.h"
#include "chart/parse_chart_space.h"
#include "chart/pie.h"
#include "chart/pie_3d.h"
#include "chart/symbols.h"

namespace XlsxMultiplatform::chart {
namespace {

/// Blank points cost neither markup nor drawing, so nothing else pays for them.
void ChargePoints(const _PlotArea& plotArea, const AbortPoll& poll) {
  constexpr std::size_t kStepsPerPoint = 10;
  poll.Charge(limits::kMaxBlankChartPoints / 2);  // those of an x axis, which are not kept
  for (const Series& series : plotArea.series) poll.Charge(kStepsPerPoint * series.points.size());
}

void DrawPlot(Engine& engine, const OuterClip& clip, const _PlotArea& plotArea, const Plot& plot) {
  DrawBox(engine, plotArea.shapePr, plot.rect);
  if (!plotArea.HasAxes()) return DrawPieChart(engine, plotArea, plot.rect);
  DrawPhase1(engine, plot);
  DrawSeries(engine, clip, plotArea, plot);
  DrawPhase2(engine, plot);
}

/// `clip` is the one that holds on entry. The title and the legend come last: they may lie on the plot.
void DrawChartSpace(Engine& engine, const OuterClip& clip, const _CHARTSPACE& space,
                    const ChartLayout& layout) {
  if (HasArea(layout.plot.rect)) DrawPlot(engine, clip, space.plotArea, layout.plot);
  if (layout.title) DrawTitle(engine, *layout.title);
  if (layout.legend) DrawLegend(engine, clip, *layout.legend);
}

}  // namespace

void DrawChart(const GeneralProperties& context, Engine& engine, XmlNode chartSpace,
               const Z_RECTD& chartRect) {
  const std::optional<_CHARTSPACE> space = ParseChartSpace(chartSpace, context);
  if (!space) return;
  ChargePoints(space->plotArea, context.poll);
  if (!HasArea(chartRect)) return;

  DrawBox(engine, space->shapePr, chartRect);
  const ClipScope frame(engine, context.clipRect, chartRect);
  if (space->plotArea.chartType == _CHARTTYPE::Pie3D) return PIE3DDraw(engine, *space, chartRect, context);
  const Z_RECTD clip = Intersection(context.clipRect.value_or(chartRect), chartRect);
  DrawChartSpace(engine, clip, *space, LayOutChart(*space, chartRect, context));
}

}  // namespace XlsxMultiplatform::chart
