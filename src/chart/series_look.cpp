/*
 * Works out the look of each series of a chart-type element. The constructor reads what holds for
 * the whole element, and Parse then takes one series at a time: it builds an automatic look and
 * passes it to ParseShapeProperties together with the element. The formats of single points come
 * last, because they start from the finished look of their series.
 */
#include "chart/series_look.h"

#include "chart/settings.h"

namespace XlsxMultiplatform::chart {
namespace {

using enum _MarkerStyle;

// A picture marker is shown as a circle. A name that is not in the table, such as "auto", leads to
// the automatic symbol in ParseMarker.
constexpr Named<_MarkerStyle> kSymbols[] = {{"none", None},         {"square", Square}, {"diamond", Diamond},
                                            {"triangle", Triangle}, {"x", X},           {"star", Star},
                                            {"dot", Dot},           {"dash", Dash},     {"circle", Circle},
                                            {"plus", Plus},         {"picture", Circle}};

// Taken in turn by the index of the series: 0 gets a diamond, 8 a dash, and 9 a diamond again.
constexpr _MarkerStyle kAutoSymbols[] = {Diamond, Square, Triangle, X, Star, Circle, Plus, Dot, Dash};

constexpr double kAutoMarkerSize = 7;  ///< points

/// In pixels, for lines that name no width.
constexpr double kSeriesLineWidth = 4;
constexpr double kSliceLineWidth = 2;

}  // namespace

SeriesLook::SeriesLook(XmlNode typeElement, _CHARTTYPE type, std::size_t seriesCount,
                       const GeneralProperties& context)
    : m_context(context), m_type(type), m_colors(GetAutoColors(context.theme, seriesCount)) {
  if (type == _CHARTTYPE::Scatter) {
    // The name is judged by its two ends: "lineMarker" shows lines and markers, "smooth" only
    // lines, and "marker" only markers.
    const std::string_view style = Setting(typeElement, "c:scatterStyle");
    m_showsLines = style.starts_with("line") || style.starts_with("smooth");
    m_showsMarkers = style == "marker" || style.ends_with("Marker");
  } else {
    const std::string_view radarStyle = Setting(typeElement, "c:radarStyle");
    m_showsLines = true;
    m_showsMarkers = radarStyle == "marker" || FlagSetting(typeElement, "c:marker");
    m_isFilledRadar = radarStyle == "filled";
  }
}

void SeriesLook::Parse(XmlNode element, Series& series) const {
  // Colours and symbols go by this index from the element, not by the place of the series in the
  // list.
  const std::size_t idx = CountSetting(element, "c:idx");
  switch (m_type) {
    case _CHARTTYPE::Area:
    case _CHARTTYPE::Bar:
      series.shapePr =
          ParseShapeProperties(element, {{.width = kSeriesLineWidth}, SolidFill(m_colors[idx])}, m_context);
      break;
    case _CHARTTYPE::Line:
    case _CHARTTYPE::Radar:
    case _CHARTTYPE::Scatter: ParseLineSeries(element, idx, series); break;
    case _CHARTTYPE::Pie:
      series.shapePr.pen.width = kSliceLineWidth;
      series.sliceColors = GetAutoColors(m_context.theme, series.points.size());
      break;
    case _CHARTTYPE::Pie3D: series.sliceColors = PIE3DGetAutoColors(series.points.size()); break;
  }
  ParsePointFormats(element, series);
}

void SeriesLook::ParseLineSeries(XmlNode element, std::size_t idx, Series& series) const {
  const _SHAPEPR automatic{SolidPen(m_colors[idx], kSeriesLineWidth), SolidFill(m_colors[idx])};
  const _SHAPEPR own = ParseShapeProperties(element, automatic, m_context);
  // Where the chart's style shows no lines, the pen of the series keeps its default, even if the
  // element names a line.
  if (m_showsLines) series.shapePr.pen = own.pen;
  if (m_showsMarkers) series.marker = ParseMarker(XmlChild(element, "c:marker"), idx);
  // Only the outline of a filled radar is drawn, so one without a line would vanish.
  if (m_isFilledRadar && own.pen.style == PenStyle::None) {
    series.shapePr.pen = SolidPen(own.brush.foreground, kSeriesLineWidth);
  }
}

_Marker SeriesLook::ParseMarker(XmlNode element, std::size_t idx) const {
  const _MarkerStyle symbol =
      NamedSetting(element, "c:symbol", kSymbols, kAutoSymbols[idx % std::size(kAutoSymbols)]);
  const double points =
      std::min(NumberSetting(element, "c:size").value_or(kAutoMarkerSize), limits::kMaxMarkerSize);
  const bool isStrokes = symbol == X || symbol == Star || symbol == Plus;
  // These symbols consist of strokes alone. DrawStrokes fills the box behind them with the brush,
  // so one in the colour of the pen would turn them into a plain square.
  const _SHAPEPR automatic{SolidPen(m_colors[idx]), isStrokes ? _MyBrush{} : SolidFill(m_colors[idx])};
  return {symbol, Truncate<std::uint32_t>(m_context.WholePixels(points)),
          ParseShapeProperties(element, automatic, m_context)};
}

// Needs the slice colours that Parse sets before it: their presence marks a pie here, and so lets
// its points have formats of their own.
void SeriesLook::ParsePointFormats(XmlNode element, Series& series) const {
  for (const XmlNode format : XmlChildren(element, "c:dPt")) {
    const std::size_t point = CountSetting(format, "c:idx");
    // Areas and lines are drawn in one piece: their points keep the look of the series, and count only in
    // that the legend lists them.
    const bool isDrawnApart = m_type == _CHARTTYPE::Bar || series.sliceColors;
    const _SHAPEPR inherited = series.LookOf(point);
    series.pointFormats[point] =
        isDrawnApart ? ParseShapeProperties(format, inherited, m_context) : inherited;
  }
}

}  // namespace XlsxMultiplatform::chart
