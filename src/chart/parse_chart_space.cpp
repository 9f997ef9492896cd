/*
 * Reads a whole chart: it finds the plot to draw, maps it to a chart type, then parses the plot
 * area, the title and the legend. The plot area comes before the title because the name of a
 * series can serve as title text. Within the plot area, axes come before series and stacking comes
 * last.
 */
#include "chart/parse_chart_space.h"

#include "chart/parse_axes.h"
#include "chart/parse_captions.h"
#include "chart/parse_series.h"
#include "chart/settings.h"
#include "chart/stacking.h"
#include "style/chart_plot.h"
#include "style/drawing_text.h"

namespace XlsxMultiplatform::chart {
namespace {

/// The type of each of kDrawnPlots, in its order.
constexpr _CHARTTYPE kChartTypes[] = {_CHARTTYPE::Pie3D, _CHARTTYPE::Area,  _CHARTTYPE::Bar,
                                      _CHARTTYPE::Line,  _CHARTTYPE::Radar, _CHARTTYPE::Scatter,
                                      _CHARTTYPE::Pie,   _CHARTTYPE::Bar};
// This compares only the lengths. Since `plot.kind` is the index into kChartTypes, a change to the
// order of kDrawnPlots has to be repeated there by hand.
static_assert(std::size(kChartTypes) == std::size(kDrawnPlots));

constexpr Named<_SeriesGrouping> kGroupings[] = {{"stacked", _SeriesGrouping::Stacked},
                                                 {"percentStacked", _SeriesGrouping::PercentStacked}};

constexpr _SHAPEPR kAutoFrame = {SolidPen(kBlack), SolidFill(kWhite)};
constexpr double kTitleFontSize = 18;

_BarChart ParseBarChart(XmlNode element, _SeriesGrouping grouping) {
  // The bars of a 3-D stack stand on each other without the file saying so.
  const bool is3DStack = XmlIsNamed(element, "c:bar3DChart") && grouping != _SeriesGrouping::Standard;
  // The file gives percentages and the model holds shares: a missing gap of 150 becomes 1.5 times
  // a bar's thickness, and an overlap of -30 becomes -0.3.
  const double gapWidth = NumberSetting(element, "c:gapWidth").value_or(150);
  const double overlap = NumberSetting(element, "c:overlap").value_or(is3DStack ? 100 : 0);
  return {std::clamp(gapWidth / 100, 0.0, 5.0), std::clamp(overlap / 100, -1.0, 1.0)};
}

_PieChart ParsePieChart(XmlNode element, XmlNode view3D) {
  constexpr double kMaxTilt = 90;  // seen from above
  // Both angles turn the pie, so they add up: 300 and 100 make 400, which the remainder below
  // brings to 40. A negative sum stays negative.
  const double turn =
      NumberSetting(element, "c:firstSliceAng").value_or(0) + NumberSetting(view3D, "c:rotY").value_or(0);
  return {std::fmod(turn, 360), std::clamp(NumberSetting(view3D, "c:rotX").value_or(0), 0.0, kMaxTilt)};
}

_PlotArea ParsePlotArea(XmlNode chartSpace, XmlNode typeElement, _CHARTTYPE type,
                        const GeneralProperties& context) {
  _PlotArea plotArea;
  plotArea.chartType = type;
  plotArea.grouping = NamedSetting(typeElement, "c:grouping", kGroupings, _SeriesGrouping::Standard);
  plotArea.bar = ParseBarChart(typeElement, plotArea.grouping);
  // Other types get a null node, so a `c:view3D` in the file neither turns nor tilts a flat pie.
  plotArea.pie = ParsePieChart(
      typeElement, type == _CHARTTYPE::Pie3D ? XmlChild(chartSpace, "c:chart", "c:view3D") : XmlNode());
  plotArea.dateSystem = FlagSetting(chartSpace, "c:date1904") ? DateSystem::From1904 : DateSystem::From1900;
  plotArea.shapePr = ParseShapeProperties(typeElement.parent(), {}, context);
  plotArea.layout = ParseLayout(typeElement.parent());
  // This size goes to the axes alone; the chart's title and legend start from sizes of their own.
  const double defFontSize = ParseFontSize(FindTextProperties(chartSpace)).value_or(kDefaultFontSize);
  // Has to precede ParseSeries, which decides from the kind and number format of the x axis, and
  // from the date system, how to read x values.
  std::tie(plotArea.xAxis, plotArea.yAxis) = ParseAxes(typeElement, defFontSize, context);
  ParseSeries(typeElement, context, plotArea);
  // Needs the points of all series, as a stacked point builds on those before it.
  StackSeries(plotArea);
  return plotArea;
}

/// For a title without a text. A 3-D pie needs none: it shows the name of its series by itself.
std::u16string_view DefaultTitle(const _PlotArea& plotArea) {
  // The result may view a name inside `plotArea`, so it must not outlive it. The empty one leaves
  // a title without a text of its own out.
  if (plotArea.series.empty() || plotArea.chartType == _CHARTTYPE::Pie3D) return {};
  const Series& first = plotArea.series.front();
  // A made-up name such as "Series1" is no title, nor is the name of one series among several.
  if (plotArea.series.size() > 1 || first.defaultName) return u"Chart Title";
  return first.name;
}

}  // namespace

std::optional<_CHARTSPACE> ParseChartSpace(XmlNode chartSpace, const GeneralProperties& context) {
  const XmlNode chart = XmlChild(chartSpace, "c:chart");
  const DrawnPlot plot = FindDrawnPlot(chartSpace);
  // Must come before the table is indexed, as without an element there is no kind to look up.
  if (!plot.element) return std::nullopt;
  const _CHARTTYPE type = kChartTypes[plot.kind];
  _CHARTSPACE space;
  // A 3-D pie keeps the automatic frame whatever its `c:spPr` says.
  space.shapePr =
      type == _CHARTTYPE::Pie3D ? kAutoFrame : ParseShapeProperties(chartSpace, kAutoFrame, context);
  space.plotArea = ParsePlotArea(chartSpace, plot.element, type, context);
  space.title = ParseTitle(XmlChild(chart, "c:title"), kTitleFontSize, DefaultTitle(space.plotArea), context);
  space.legend = ParseLegend(XmlChild(chart, "c:legend"), context);
  return space;
}

}  // namespace XlsxMultiplatform::chart
