// A parsed chart. Whatever the file leaves automatic has its value here, and lengths are pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "chart/auto_colors.h"
#include "chart/sides.h"
#include "draw/paint.h"
#include "format/number_format.h"

namespace XlsxMultiplatform::chart {

struct _SHAPEPR {
  tagLOGPEN pen{};
  _MyBrush brush{};
};

/// A place that the author chose, in shares of the frame. A size that is not given is 0.
struct _LAYOUT {
  Z_RECTD shares{};

  Z_RECTD In(const Z_RECTD& frame) const {
    return {frame.x + shares.x * frame.width, frame.y + shares.y * frame.height, shares.width * frame.width,
            shares.height * frame.height};
  }
};

struct _RunProps {
  _DOC_LOGFONT font;
  Color color = kBlack;
};

struct Title {
  struct _Run {
    std::u16string text;  ///< the last of a paragraph ends with a line feed
    _RunProps runPr;
  };

  std::vector<_Run> runs;
  _SHAPEPR shapePr;
  std::optional<_LAYOUT> layout;
  bool overlay = false;
};

struct Legend {
  struct _LegendEntry {
    bool deleted = false;
    _RunProps runPr;
  };

  Side position = Side::Right;
  bool isInTopCorner = false;                   ///< at the top of the right side
  std::map<std::size_t, _LegendEntry> entries;  ///< those that differ, by their place in the legend
  _RunProps runPr;
  _SHAPEPR shapePr;
  std::optional<_LAYOUT> layout;
  bool overlay = false;
};

enum class AxisKind { Category, Date, Value };
enum class _TickMark { None, In, Out, Cross };
enum class TickLabelPosition { None, Low, High, NextTo };
enum class _TimeUnit { Days, Months, Years };

/// What the file fixes of a scale.
struct Scaling {
  std::optional<double> min{};
  std::optional<double> max{};
  std::optional<double> majorUnit{};  ///< above 0, like the minor one
  std::optional<double> minorUnit{};
};

/// A default one scales the data and shows nothing.
struct Axis {
  AxisKind kind = AxisKind::Value;
  Side axPos = Side::Left;
  bool isReversed = false;
  Scaling scaling;
  std::optional<double> crossesAt;  ///< a value of the other axis
  bool crossBetween = false;        ///< the categories of the other axis lie between its ticks
  _TimeUnit baseTimeUnit = _TimeUnit::Days;

  tagLOGPEN axisLine;
  std::optional<tagLOGPEN> majorGridlines;
  std::optional<tagLOGPEN> minorGridlines;
  _TickMark majorTickMark = _TickMark::None;
  _TickMark minorTickMark = _TickMark::None;

  TickLabelPosition tickLblPos = TickLabelPosition::None;
  std::int32_t tickLblSkip = 1;
  NumberFormat numFmt;
  double dispUnits = 1;
  _RunProps labelRunPr;
  double labelRotation = 0;    ///< degrees, clockwise
  std::optional<Title> title;  ///< always with a layout
};

enum class _MarkerStyle { None, Square, Diamond, Triangle, X, Star, Dot, Dash, Circle, Plus };

struct _Marker {
  _MarkerStyle symbol = _MarkerStyle::None;
  std::uint32_t size = 0;
  _SHAPEPR shapePr;
};

struct _DataPoints {
  std::optional<double> x;  ///< a date, a value, or the place 1, 2, 3 of a category
  double y = 0;             ///< in a stack, the sum up to and including this point
  double base = 0;          ///< in a stack, the sum before it
  bool missing = true;      ///< without x or without y
};

struct Series {
  std::u16string name;
  bool defaultName = false;
  std::vector<_DataPoints> points;
  _SHAPEPR shapePr;
  _Marker marker;
  std::map<std::size_t, _SHAPEPR> pointFormats;  ///< the points with a look of their own
  std::optional<AutoColors> sliceColors;         ///< of a pie's other points

  _SHAPEPR LookOf(std::size_t point) const {
    if (const auto own = pointFormats.find(point); own != pointFormats.end()) return own->second;
    return sliceColors ? _SHAPEPR{shapePr.pen, SolidFill((*sliceColors)[point])} : shapePr;
  }
};

enum class _CHARTTYPE { Area, Bar, Line, Radar, Scatter, Pie, Pie3D };
enum class _SeriesGrouping { Standard, Stacked, PercentStacked };

/// Both are shares of a bar's thickness.
struct _BarChart {
  double gapWidth = 0;
  double overlap = 0;
};

/// Degrees.
struct _PieChart {
  double firstSliceAng = 0;  ///< clockwise from twelve o'clock
  double tilt = 0;           ///< of a 3-D pie: the elevation of the view, from 0 edge-on to 90 from above
};

/// The texts of the categories by the index of their point.
using CategoryLevel = std::map<std::size_t, std::u16string>;

struct _PlotArea {
  _CHARTTYPE chartType = _CHARTTYPE::Bar;
  _SeriesGrouping grouping = _SeriesGrouping::Standard;
  _BarChart bar;
  _PieChart pie;
  std::vector<Series> series;         ///< a pie has only the one that is drawn
  std::vector<CategoryLevel> levels;  ///< the innermost first
  DateSystem dateSystem = DateSystem::From1900;
  Axis xAxis;  ///< of the points' x: upright in a chart of lying bars
  Axis yAxis;
  _SHAPEPR shapePr;
  std::optional<_LAYOUT> layout;

  bool HasAxes() const { return chartType != _CHARTTYPE::Pie && chartType != _CHARTTYPE::Pie3D; }
  bool HasLegendOfPoints() const {
    return series.size() == 1 && (!HasAxes() || !series[0].pointFormats.empty());
  }
  bool HasLines() const {
    return chartType == _CHARTTYPE::Line || chartType == _CHARTTYPE::Radar ||
           chartType == _CHARTTYPE::Scatter;
  }
};

struct _CHARTSPACE {
  _SHAPEPR shapePr;
  std::optional<Title> title;  ///< always with text
  std::optional<Legend> legend;
  _PlotArea plotArea;
};

}  // namespace XlsxMultiplatform::chart
