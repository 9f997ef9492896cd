#include "chart/parse_series.h"

#include "base/text.h"
#include "chart/chart_data.h"
#include "chart/series_look.h"
#include "chart/settings.h"

namespace XlsxMultiplatform::chart {
namespace {

ChartData XData(XmlNode series) {
  return ChartData(XmlChild(series, XmlChild(series, "c:yVal") ? "c:xVal" : "c:cat"));
}
ChartData YData(XmlNode series) {
  return ChartData(XmlChild(series, XmlChild(series, "c:yVal") ? "c:yVal" : "c:val"));
}

/// A pie shows the series with index 0 or else its last one, a 3-D pie its first.
std::vector<XmlNode> FindDrawnSeries(XmlNode typeElement, _CHARTTYPE type) {
  std::vector<XmlNode> all;
  for (const XmlNode series : XmlChildren(typeElement, "c:ser")) {
    if (type == _CHARTTYPE::Pie) all.clear();
    all.push_back(series);
    const bool isThePie =
        type == _CHARTTYPE::Pie3D || (type == _CHARTTYPE::Pie && CountSetting(series, "c:idx") == 0);
    if (isThePie || all.size() == limits::kMaxChartSeries) break;
  }
  return all;
}

/// Whether each date falls on a day of its own, all in one direction.
bool AreInOrder(ChartData::Numbers dates) {
  std::erase(dates, std::nullopt);
  const auto isOutOfOrder = [&](auto first, auto second) {
    const double days = std::floor(*second) - std::floor(*first);
    return dates.back() > dates.front() ? days <= 0 : days >= 0;
  };
  return std::ranges::adjacent_find(dates, isOutOfOrder) == dates.end();
}

/// A number that is no date counts as missing. The time of day counts only where dates share a day.
ChartData::Numbers ParseDates(const ChartData& data, DateSystem system, std::size_t maxBlanks) {
  ChartData::Numbers dates = data.ParseNumbers(maxBlanks);
  const bool areWholeDays = AreInOrder(dates);
  for (std::optional<double>& date : dates) {
    if (date && areWholeDays) date = std::floor(*date);
    if (date && !CalculateDateTimeValue(*date, system)) date.reset();
  }
  return dates;
}

/// A category axis that shows dates in their order is a date axis, and a date axis without dates is none.
AxisKind ChooseXAxisKind(const _PlotArea& plotArea, const ChartData& first) {
  const Axis& axis = plotArea.xAxis;
  if (plotArea.chartType == _CHARTTYPE::Scatter && axis.kind == AxisKind::Value) return AxisKind::Value;
  if (!plotArea.HasAxes() || plotArea.chartType == _CHARTTYPE::Radar) return AxisKind::Category;
  const bool isDateAxis = axis.kind == AxisKind::Date;
  if (!isDateAxis && axis.numFmt.Kind() != FormatKind::DateTime) return AxisKind::Category;

  const ChartData::Numbers dates = ParseDates(first, plotArea.dateSystem, limits::kMaxBlankChartPoints);
  const bool hasDates = std::ranges::any_of(dates, [](auto date) { return date.has_value(); });
  return hasDates && (isDateAxis || AreInOrder(dates)) ? AxisKind::Date : AxisKind::Category;
}

/// Without numbers of its own a series has the dates of the one before it, or else the places 1, 2, 3.
ChartData::Numbers ParseXValues(XmlNode element, const _PlotArea& plotArea, std::size_t count,
                                std::size_t maxBlanks) {
  const AxisKind kind = plotArea.xAxis.kind;
  const ChartData own = XData(element);
  if (kind == AxisKind::Value && own.HasNumbers()) return own.ParseNumbers(maxBlanks);
  if (kind == AxisKind::Date && own.HasNumbers()) return ParseDates(own, plotArea.dateSystem, maxBlanks);

  ChartData::Numbers numbers(count);
  for (std::size_t i = 0; i < count; ++i) {
    if (kind != AxisKind::Date) {
      numbers[i] = static_cast<double>(i + 1);
    } else if (const auto& previous = plotArea.series.back().points; i < previous.size()) {
      numbers[i] = previous[i].x;
    }
  }
  return numbers;
}

std::vector<_DataPoints> ParsePoints(XmlNode element, const _PlotArea& plotArea, std::size_t maxBlanks) {
  ChartData::Numbers ys = YData(element).ParseNumbers(maxBlanks);
  ChartData::Numbers xs = ParseXValues(element, plotArea, ys.size(), maxBlanks);
  std::vector<_DataPoints> points(std::max(xs.size(), ys.size()));
  xs.resize(points.size());
  ys.resize(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    points[i] = {.x = xs[i], .y = xs[i] ? ys[i].value_or(0) : 0, .missing = !xs[i] || !ys[i]};
  }
  return points;
}

void ParseName(XmlNode element, Series& series) {
  const XmlNode tx = XmlChild(element, "c:tx");
  series.defaultName = !tx;
  series.name =
      tx ? ParseCachedText(tx) : u"Series" + ToUtf16(std::to_string(CountSetting(element, "c:order") + 1));
}

/// The categories of the longest series that has any.
std::vector<CategoryLevel> ParseCategories(std::span<const XmlNode> elements, const _PlotArea& plotArea) {
  XmlNode source;
  std::size_t mostPoints = 0;
  for (std::size_t i = 0; i < elements.size(); ++i) {
    const std::size_t count = plotArea.series[i].points.size();
    if (count <= mostPoints || !XData(elements[i]).HasPoints()) continue;
    source = elements[i];
    mostPoints = count;
  }
  return source ? XData(source).ParseTexts(plotArea.dateSystem) : std::vector<CategoryLevel>();
}

}  // namespace

void ParseSeries(XmlNode typeElement, const GeneralProperties& context, _PlotArea& plotArea) {
  const std::vector<XmlNode> elements = FindDrawnSeries(typeElement, plotArea.chartType);
  plotArea.xAxis.kind = ChooseXAxisKind(plotArea, XData(elements.empty() ? XmlNode() : elements.front()));
  const SeriesLook look(typeElement, plotArea.chartType, elements.size(), context);
  for (const XmlNode element : elements) {
    Series series;
    ParseName(element, series);
    series.points = ParsePoints(element, plotArea, limits::kMaxBlankChartPoints / elements.size());
    look.Parse(element, series);
    plotArea.series.push_back(std::move(series));
  }
  // On other axes only a legend that lists the points names them.
  if (plotArea.xAxis.kind == AxisKind::Category || plotArea.HasLegendOfPoints()) {
    plotArea.levels = ParseCategories(elements, plotArea);
  }
}

}  // namespace XlsxMultiplatform::chart
