/*
 * Turns the axis elements of a chart into a pair of Axis values, x first. FindAxes picks two nodes
 * by the ids that the chart-type element names and settles which is x. ParseAxis then fills an
 * Axis from each, and a null node gives an invisible default one. Orient comes last because it
 * corrects the side that ParseAxis has read. ParseSeries later reads the kind and number format of
 * x and may change that kind.
 */
#include "chart/parse_axes.h"

#include <set>

#include "chart/parse_captions.h"
#include "chart/settings.h"
#include "style/drawing_text.h"

namespace XlsxMultiplatform::chart {
namespace {

// The order counts: FindAxes collects elements in it, so categories come before dates and dates
// before values.
constexpr Named<AxisKind> kAxisKinds[] = {
    {"c:catAx", AxisKind::Category}, {"c:dateAx", AxisKind::Date}, {"c:valAx", AxisKind::Value}};

// Left is not listed, since the callers pass it as the fallback.
constexpr Named<Side> kAxisPositions[] = {{"b", Side::Bottom}, {"t", Side::Top}, {"r", Side::Right}};

constexpr Named<_TickMark> kTickMarks[] = {
    {"in", _TickMark::In}, {"out", _TickMark::Out}, {"cross", _TickMark::Cross}};

constexpr Named<TickLabelPosition> kLabelPositions[] = {{"low", TickLabelPosition::Low},
                                                        {"high", TickLabelPosition::High},
                                                        {"nextTo", TickLabelPosition::NextTo}};

constexpr Named<_TimeUnit> kTimeUnits[] = {{"months", _TimeUnit::Months}, {"years", _TimeUnit::Years}};

constexpr Named<double> kDisplayUnits[] = {
    {"hundreds", 1e2},         {"thousands", 1e3}, {"tenThousands", 1e4},
    {"hundredThousands", 1e5}, {"millions", 1e6},  {"tenMillions", 1e7},
    {"hundredMillions", 1e8},  {"billions", 1e9},  {"trillions", 1e12}};

constexpr tagLOGPEN kAxisPen = SolidPen(FromRgb(0x868686));

Scaling ParseScaling(XmlNode axis) {
  // A missing value compares as less than 0.0, so one test drops missing, zero and negative units
  // alike and keeps the promise of Scaling that a unit is above 0.
  const auto unit = [&](std::string_view name) {
    const std::optional<double> value = NumberSetting(axis, name);
    return value > 0.0 ? value : std::nullopt;
  };
  // The limits sit inside `c:scaling`, but the units are children of the axis itself.
  const XmlNode scaling = XmlChild(axis, "c:scaling");
  return {NumberSetting(scaling, "c:min"), NumberSetting(scaling, "c:max"), unit("c:majorUnit"),
          unit("c:minorUnit")};
}

void ParseLines(XmlNode element, const GeneralProperties& context, Axis& axis) {
  axis.axisLine = ParseShapeProperties(element, {kAxisPen}, context).pen;
  if (const XmlNode major = XmlChild(element, "c:majorGridlines")) {
    axis.majorGridlines = ParseShapeProperties(major, {kAxisPen}, context).pen;
  }
  // Read after the major gridlines, because their pen, where there is one, is used here too.
  if (const XmlNode minor = XmlChild(element, "c:minorGridlines")) {
    axis.minorGridlines = axis.majorGridlines.value_or(ParseShapeProperties(minor, {}, context).pen);
  }
  axis.majorTickMark = NamedSetting(element, "c:majorTickMark", kTickMarks, _TickMark::None);
  axis.minorTickMark = NamedSetting(element, "c:minorTickMark", kTickMarks, _TickMark::None);
}

/// An angle beyond a full turn is how files say "automatic".
double ParseRotation(XmlNode bodyPr) {
  // The mere presence of `vert` is enough, whatever its value.
  if (XmlHas(bodyPr, "vert") || XmlBool(bodyPr, "upright")) return 0;
  const double degrees = XmlInt(bodyPr, "rot") / kAngleUnitsPerDegree;
  // The remainder brings the angle to within half a turn either way: 270 becomes -90.
  return std::abs(degrees) < 360 ? std::remainder(degrees, 360) : 0;
}

/// A face, a size and a colour count only where the file gives both face and size.
_RunProps ParseLabelFont(XmlNode element, double defFontSize, const GeneralProperties& context) {
  const XmlNode properties = FindTextProperties(element);
  const _RunProps standard = DefaultRunProperties(defFontSize, context);
  _RunProps runPr = ParseRunProperties(properties, standard, context);
  // Only face, height and colour go back to the standard; whatever else ParseRunProperties set in
  // the font stays. The height comes from WholePixels and the scale and is not copied from
  // `standard`.
  if (!XmlChild(properties, "a:latin") || !ParseFontSize(properties)) {
    runPr.font.lfFaceName = standard.font.lfFaceName;
    runPr.font.dHeight = context.WholePixels(defFontSize) * context.scale;
    runPr.color = standard.color;
  }
  return runPr;
}

void ParseLabels(XmlNode element, double defFontSize, const GeneralProperties& context, Axis& axis) {
  axis.tickLblPos = NamedSetting(element, "c:tickLblPos", kLabelPositions, TickLabelPosition::None);
  // Never below 1, so that stepping by it moves on: a missing, zero or negative skip gives 1.
  axis.tickLblSkip = Truncate(std::max(NumberSetting(element, "c:tickLblSkip").value_or(1), 1.0));
  // The code is cut before it is parsed, which bounds the work for an overlong one.
  axis.numFmt =
      NumberFormat(XmlText(XmlChild(element, "c:numFmt"), "formatCode").substr(0, limits::kMaxChartText));
  // Without a built-in unit the divisor is 1, which leaves the values as they are.
  axis.dispUnits = NamedSetting(XmlChild(element, "c:dispUnits"), "c:builtInUnit", kDisplayUnits, 1.0);
  axis.labelRunPr = ParseLabelFont(element, defFontSize, context);
  axis.labelRotation = ParseRotation(XmlChild(element, "c:txPr", "a:bodyPr"));
}

Axis ParseAxis(XmlNode element, double defFontSize, const GeneralProperties& context) {
  Axis axis;
  if (!element) return axis;
  axis.kind = FindNamed(kAxisKinds, element.name()).value_or(AxisKind::Value);
  axis.axPos = NamedSetting(element, "c:axPos", kAxisPositions, Side::Left);
  axis.isReversed = Setting(XmlChild(element, "c:scaling"), "c:orientation") == "maxMin";
  axis.scaling = ParseScaling(element);
  axis.crossesAt = NumberSetting(element, "c:crossesAt");
  axis.crossBetween = Setting(element, "c:crossBetween") == "between";
  axis.baseTimeUnit = NamedSetting(element, "c:baseTimeUnit", kTimeUnits, _TimeUnit::Days);
  ParseLines(element, context, axis);
  ParseLabels(element, defFontSize, context, axis);
  // A title without a manual layout is dropped here, which keeps the rule that an axis title has
  // one. The empty default text means that a title without words gives none either.
  if (const XmlNode title = XmlChild(element, "c:title"); ParseLayout(title)) {
    axis.title = ParseTitle(title, defFontSize, u"", context);
  }
  return axis;
}

/// Axes of categories come first; of two value axes, the horizontal one.
std::vector<XmlNode> FindAxes(XmlNode typeElement) {
  std::set<std::string_view> ids;
  for (const XmlNode id : XmlChildren(typeElement, "c:axId")) ids.insert(XmlAttribute(id, "val"));
  std::vector<XmlNode> axes;
  for (const auto& kind : kAxisKinds) {
    for (const XmlNode axis : XmlChildren(typeElement.parent(), kind.name)) {
      if (ids.contains(Setting(axis, "c:axId"))) axes.push_back(axis);
    }
  }
  // Being stable, this keeps the order from above among equals. In a scatter chart whose left axis
  // comes first in the file, the bottom one moves to the front and becomes x.
  std::stable_partition(axes.begin(), axes.end(), [](XmlNode axis) {
    return !XmlIsNamed(axis, "c:valAx") ||
           IsHorizontal(NamedSetting(axis, "c:axPos", kAxisPositions, Side::Left));
  });
  // Cuts any surplus and fills up with null nodes, so both places can be read however many axes
  // were found.
  axes.resize(2);
  // A lone value axis is taken as y, and x gets the null node.
  if (!axes[1] && XmlIsNamed(axes[0], "c:valAx")) std::swap(axes[0], axes[1]);
  return axes;
}

/// Some writers put every axis on the left: the chart's kind says how it runs.
void Orient(Axis& axis, bool isHorizontal) {
  // A side that already runs the right way stays, so an axis at the top is not moved to the
  // bottom.
  if (IsHorizontal(axis.axPos) != isHorizontal) axis.axPos = isHorizontal ? Side::Bottom : Side::Left;
}

}  // namespace

std::pair<Axis, Axis> ParseAxes(XmlNode typeElement, double defFontSize, const GeneralProperties& context) {
  const std::vector<XmlNode> elements = FindAxes(typeElement);
  Axis x = ParseAxis(elements[0], defFontSize, context);
  Axis y = ParseAxis(elements[1], defFontSize, context);
  // Lying bars swap the directions: x stands upright and y runs across.
  const bool hasLyingBars = Setting(typeElement, "c:barDir") == "bar";
  Orient(x, !hasLyingBars);
  Orient(y, hasLyingBars);
  // Whatever element came second, y is scaled by values.
  y.kind = AxisKind::Value;
  return {std::move(x), std::move(y)};
}

}  // namespace XlsxMultiplatform::chart
