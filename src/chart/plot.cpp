/*
 * Maps values to the page for a plot, and places the labels of its axes. The scale turns a value
 * into a share of its axis, and AtShare or OnSpoke turns that share into a position; a radar takes
 * the share of x as a part of a turn and that of y as a part of the radius. PlaceLabels gets an
 * origin and an alignment for each label from the helpers, and then fills in the text that they
 * leave empty.
 */
#include "chart/plot.h"

#include <numbers>

namespace XlsxMultiplatform::chart {
namespace {

using enum zbdrw::Alignment;

/// A label beside the axis line that lies at `line`. A turned one points at its tick with its nearer end.
PlacedLabel PlaceAtSide(const AxisLayout& layout, Side side, double along, double line) {
  const double angle = layout.scale.labelAngle;
  const double distance = IsHorizontal(side) ? layout.digit.y / 2 : layout.digit.x;
  const Z_POINTD origin = PointBy(side, along, line + Outward(side) * distance);
  const zbdrw::Alignment away = Outward(side) > 0 ? Near : Far;
  if (!IsHorizontal(side)) return {{}, origin, {away, Center}};
  if (angle == 0) return {{}, origin, {Center, away}};
  // Below the plot an angle of 45 gives Near, so the text starts at its tick; above the plot the
  // same angle gives Far, so it ends there.
  return {{}, origin, {angle * Outward(side) > 0 ? Near : Far, Center}, angle};
}

PlacedLabel PlaceAroundRadar(const Plot& plot, double value) {
  const double turn = plot.x.scale.Share(value);
  const double radius = plot.rect.height / 2;
  // Twice the turn is whole at the top and at the bottom, where labels are centred. On the right
  // half a label starts at its origin and on the left half it ends there, so that it runs away
  // from the radar.
  const zbdrw::Alignment away = IsIntegral(2 * turn) ? Center : turn < 0.5 ? Near : Far;
  return {{}, plot.OnSpoke(value, 1 + plot.x.digit.y / radius), {away, Center}};
}

PlacedLabel PlaceLabel(const Plot& plot, const AxisLayout& layout, Side side, double value) {
  if (!plot.isRadar) {
    const bool isNextTo = layout.axis.tickLblPos == TickLabelPosition::NextTo;
    return PlaceAtSide(layout, side, plot.Along(layout, value),
                       isNextTo ? plot.LineOf(layout) : Edge(plot.rect, side));
  }
  if (&layout == &plot.x) return PlaceAroundRadar(plot, value);
  const Z_POINTD ring = plot.Point(plot.x.scale.computedMin, value);
  return PlaceAtSide(layout, Side::Left, ring.y, ring.x - layout.digit.x);
}

double AtShare(const Z_RECTD& rect, Side axPos, double share) {
  // Page coordinates grow downward, so an upright axis counts its share from the bottom edge.
  return IsHorizontal(axPos) ? rect.x + share * rect.width : Bottom(rect) - share * rect.height;
}

}  // namespace

Z_POINTD Plot::Point(double xValue, double yValue) const {
  // A negative share would land on the opposite spoke, so values below the scale stay at the
  // centre.
  if (isRadar) return OnSpoke(xValue, std::max(y.scale.Share(yValue), 0.0));
  return PointBy(x.axis.axPos, Along(x, xValue), Along(y, yValue));
}

double Plot::Along(const AxisLayout& layout, double value) const {
  return AtShare(rect, layout.axis.axPos, layout.scale.Share(value));
}

double Plot::LineOf(const AxisLayout& layout) const {
  // The axis is recognised by its address: pass the plot's own x or y, since a copy of y would be
  // taken for x's partner wrongly.
  const AxisLayout& other = &layout == &x ? y : x;
  const AxisScale& scale = other.scale;
  const bool crossesZero = other.axis.kind == AxisKind::Value && scale.computedMin < 0;
  if (!layout.axis.crossesAt && !crossesZero) return Edge(rect, layout.axis.axPos);
  // Among categories the line stands before the one that it names.
  const double share = scale.Share(layout.axis.crossesAt.value_or(0) - scale.padding);
  // A crossing that lies outside the other scale puts the line on the nearer edge of the plot.
  return AtShare(rect, other.axis.axPos, std::clamp(share, 0.0, 1.0));
}

std::vector<PlacedLabel> Plot::PlaceLabels(const AxisLayout& layout) const {
  std::vector<PlacedLabel> placed;
  if (!layout.labelSide) return placed;
  for (const AxisLabel& label : layout.scale.labels) {
    placed.push_back(PlaceLabel(*this, layout, *layout.labelSide, label.value));
    placed.back().text = label.text;
  }
  return placed;
}

Z_POINTD Plot::OnSpoke(double xValue, double share) const {
  const double angle = 2 * std::numbers::pi * x.scale.Share(xValue);
  const double distance = share * rect.height / 2;
  const Z_POINTD center = XlsxMultiplatform::Center(rect);
  return {center.x + distance * std::sin(angle), center.y - distance * std::cos(angle)};
}

}  // namespace XlsxMultiplatform::chart
