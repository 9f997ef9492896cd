/*
 * Places the title, the legend, the plot and the axes of a chart within its frame. LayOutChart
 * starts from a first plot rectangle; LayOutAxes scales both axes for it and then only shrinks the
 * plot to make room for labels. The scales are not worked out again after that, so ThinLabels runs
 * last, on the final rectangle, to drop labels that have come too close. The shrinking steps
 * change the rectangle in place, and each builds on the one before.
 */
#include "chart/chart_layout.h"

#include "chart/category_labels.h"
#include "chart/symbols.h"

namespace XlsxMultiplatform::chart {
namespace {

/// Around a plot, in heights of its labels' font; a pie has no labels.
constexpr double kPlotMargin = 2.2;
constexpr double kRadarMargin = 3;
constexpr double kPieMarginPoints = 18;

/// In a small chart the margins give way before the plot does.
Z_RECTD AutoPlotRect(const _PlotArea& plotArea, const Z_RECTD& remaining, const GeneralProperties& context) {
  const bool isRadar = plotArea.chartType == _CHARTTYPE::Radar;
  const double labelHeights = isRadar ? kRadarMargin : kPlotMargin;
  const double wanted = plotArea.HasAxes() ? labelHeights * plotArea.xAxis.labelRunPr.font.dHeight
                                           : context.FontHeight(kPieMarginPoints);
  // Taking at most a quarter from each side leaves the plot at least half of the width and of the
  // height.
  const double margin = std::min({wanted, remaining.width / 4, remaining.height / 4});
  Z_RECTD rect = Inflated(remaining, -margin, -margin);
  if (isRadar || !plotArea.HasAxes()) return CenteredSquare(rect);
  // With a margin of 20 this leaves 10 on the side of smaller y and 30 on the other.
  rect.y -= margin / 2;
  return rect;
}

Z_RECTD FirstPlotRect(const _PlotArea& plotArea, const Z_RECTD& frame, const Z_RECTD& remaining,
                      const GeneralProperties& context) {
  Z_RECTD rect = Intersection(plotArea.layout.value_or(_LAYOUT{}).In(frame), frame);
  if (!HasArea(rect)) return AutoPlotRect(plotArea, remaining, context);
  if (plotArea.chartType == _CHARTTYPE::Radar) rect.width = rect.height = std::min(rect.width, rect.height);
  return rect;
}

std::optional<Side> FindLabelSide(const Axis& axis, const Axis& other) {
  if (axis.tickLblPos == TickLabelPosition::None) return std::nullopt;
  if (axis.tickLblPos == TickLabelPosition::NextTo) return axis.axPos;
  const Side start = IsHorizontal(axis.axPos) ? Side::Bottom : Side::Left;
  // A reversed other axis has its low end at the opposite side, so Low then means the top or the
  // right, and High the bottom or the left.
  return (axis.tickLblPos == TickLabelPosition::Low) != other.isReversed ? start : Opposite(start);
}

/// Wraps and shortens the category labels that point away from the plot, so that they cannot crowd it out.
void LimitLabels(AxisLayout& layout, const Plot& plot, const Z_RECTD& frame, const DrawFont& font) {
  std::vector<AxisLabel>& labels = layout.scale.labels;
  const bool areBeside = plot.isRadar || !IsHorizontal(layout.axis.axPos);
  // Flat labels in a row were already wrapped by FitCategoryLabels.
  if (!areBeside && layout.scale.labelAngle == kFlat) return;
  const auto count = static_cast<double>(labels.size());
  // `room.x` bounds the length of the text, whichever way it runs. Ten labels beside a plot 300
  // high get 30 each in height and a third of the frame's width in length.
  const Z_POINTD room = plot.isRadar ? Z_POINTD{frame.width / 4, 2 * plot.rect.height / count}
                        : areBeside  ? Z_POINTD{frame.width / 3, plot.rect.height / count}
                                     : Z_POINTD{frame.height / 2, 0};
  for (AxisLabel& label : labels) {
    label.text = Shortened(Wrapped(std::move(label.text), room, font), room.x, font);
  }
}

AxisLayout LayOutAxis(const Axis& axis, const Axis& other, const _PlotArea& plotArea, const Plot& plot,
                      const Z_RECTD& frame, const GeneralProperties& context) {
  const DrawFont font(context.utilEngine, axis.labelRunPr.font);
  AxisLayout layout{.axis = axis,
                    .scale = Configure(axis, plotArea, {plot.rect.width, plot.rect.height}, context),
                    .labelSide = FindLabelSide(axis, other),
                    .digit = font.Measure(u"0")};
  if (axis.title) layout.title = LayOutAxisTitle(*axis.title, axis.axPos, frame, context);
  if (axis.kind == AxisKind::Category) LimitLabels(layout, plot, frame, font);
  return layout;
}

/// Moves one edge inward, at most half way to the opposite one.
void Shrink(Z_RECTD& plot, Side side, double amount) {
  // The cap keeps the plot from vanishing or turning inside out: one 200 high that should lose 150
  // loses 100. Amounts of zero or less do nothing, so callers may pass a shortage that is
  // negative.
  const double most = (IsHorizontal(side) ? plot.height : plot.width) / 2;
  if (amount > 0) plot = WithEdge(plot, side, Edge(plot, side) - Outward(side) * std::min(amount, most));
}

/// Where the labels need more than three quarters of the room beside the plot, it gives way by a multiple of
/// what they lack.
void UpdatePlotArea(const AxisLayout& layout, Z_RECTD outer, Z_RECTD& plot, const DrawFont& font) {
  constexpr double kForValues = 2.5;
  constexpr double kForCategories = 1.25;
  constexpr double kForEndLabels = 1.5;
  const Side axPos = layout.axis.axPos;
  // Labels get only the space between the plot and the title's inner edge.
  if (layout.title) outer = WithEdge(outer, axPos, Edge(layout.title->box, Opposite(axPos)));
  if (!layout.labelSide) return;
  const Side side = *layout.labelSide;
  const Z_POINTD size = MeasureLabels(layout.scale.labels, font);
  // Holds the plot by reference, so each call sees what earlier ones took. Labels that need 60
  // where there is room for 40 move the edge by 2.5 * (60 - 30) = 75 at a factor of 2.5.
  const auto makeRoom = [&](Side at, double needed, double factor) {
    Shrink(plot, at, factor * (needed - 0.75 * Room(plot, outer, at)));
  };
  if (layout.scale.labelAngle != kFlat) {
    if (layout.scale.labelAngle == kSlanted) makeRoom(Side::Left, kSlantedShare * size.x, 1);
    makeRoom(side, size.x, kForCategories);
  } else if (layout.axis.kind == AxisKind::Value) {
    makeRoom(side, IsHorizontal(side) ? size.y : size.x, kForValues);
  } else if (IsHorizontal(side)) {
    // Labels centred on the ends of the axis stick out by half their width.
    makeRoom(Side::Left, size.x / 2, kForEndLabels);
    makeRoom(Side::Right, size.x / 2, kForEndLabels);
    makeRoom(side, size.y, kForCategories);
  } else {
    makeRoom(side, size.x, kForCategories);
  }
}

Z_RECTD BoundsOf(const PlacedLabel& label, const DrawFont& font) {
  const Z_POINTD size = font.Measure(label.text);
  const auto shareBefore = [](zbdrw::Alignment alignment) {
    return alignment == zbdrw::Alignment::Near ? 0 : alignment == zbdrw::Alignment::Center ? 0.5 : 1;
  };
  // The alignment says which part of the text lies on the origin: 40 wide and centred on 100, it
  // starts at 80. The box is turned about that same origin afterwards.
  Z_RECTD bounds{label.origin.x - shareBefore(label.alignment.horizontal) * size.x,
                 label.origin.y - shareBefore(label.alignment.vertical) * size.y, size.x, size.y};
  const Z_MATRIX turn = TurnAbout(label.origin, label.angle);
  Z_Matrix_TransformRect(&turn, &bounds);
  return bounds;
}

/// Whatever the place of the plot, it gives way to labels that the frame would cut off.
void KeepLabelsInFrame(Plot& plot, const AxisLayout& layout, const Z_RECTD& frame, const DrawFont& font) {
  constexpr double kAir = 2;
  const Z_RECTD inside = Inflated(frame, -kAir, -kAir);
  for (const Side side : kSides) {
    double excess = 0;
    // Labels are placed anew for each side, because the side before may have moved the plot. Room
    // is negative where a label sticks out, so its negation is the overhang.
    for (const PlacedLabel& label : plot.PlaceLabels(layout)) {
      excess = std::max(excess, -Room(BoundsOf(label, font), inside, side));
    }
    Shrink(plot.rect, side, excess);
    if (plot.isRadar) plot.rect = CenteredSquare(plot.rect);
  }
}

/// Leaves out labels that would lie on their neighbours.
void ThinLabels(const Plot& plot, AxisLayout& layout, const DrawFont& font) {
  const std::vector<PlacedLabel> placed = plot.PlaceLabels(layout);
  if (placed.size() < 2) return;
  const bool areSideBySide =
      IsHorizontal(layout.axis.axPos) && layout.scale.labelAngle == kFlat && !plot.isRadar;
  const double size =
      areSideBySide ? MeasureLabels(layout.scale.labels, font).x : layout.axis.labelRunPr.font.dHeight;
  // The distance between the first two stands for all, which counts on even spacing.
  const double distance =
      std::hypot(placed[1].origin.x - placed[0].origin.x, placed[1].origin.y - placed[0].origin.y);
  // Numbers in a row must not run together. Other labels do with less than their size: the widest seldom has
  // a neighbour as wide, and a line is higher than its letters.
  const bool areNumbersInRow = areSideBySide && layout.axis.kind == AxisKind::Value;
  // Category labels 50 wide and 15 apart give ceil(40 / 15) = 3, so every third one stays. The
  // maximum with 1 meets what SkipLabels requires.
  const double skip = std::ceil((areNumbersInRow ? size + layout.digit.x / 2 : 0.8 * size) / distance);
  SkipLabels(layout.scale.labels, std::max(Truncate(skip), 1));
}

void LayOutAxes(Plot& plot, const _PlotArea& plotArea, const Z_RECTD& frame, const Z_RECTD& remaining,
                const GeneralProperties& context) {
  // Set before the axes are laid out, since LimitLabels reads it from the plot.
  plot.isRadar = plotArea.chartType == _CHARTTYPE::Radar;
  plot.printScale = context.scale;
  plot.x = LayOutAxis(plotArea.xAxis, plotArea.yAxis, plotArea, plot, frame, context);
  plot.y = LayOutAxis(plotArea.yAxis, plotArea.xAxis, plotArea, plot, frame, context);
  // Around a radar the category labels are placed whatever their position setting says, and their
  // order is never reversed.
  if (plot.isRadar) {
    plot.x.labelSide = plot.x.axis.axPos;
    plot.x.scale.isReversed = false;
  }
  const auto fontOf = [&](const AxisLayout* layout) {
    return DrawFont(context.utilEngine, layout->axis.labelRunPr.font);
  };
  for (const AxisLayout* layout : {&plot.x, &plot.y}) {
    // A plot placed by the file skips this step; only KeepLabelsInFrame may still shrink it.
    if (!plotArea.layout && !plot.isRadar) UpdatePlotArea(*layout, remaining, plot.rect, fontOf(layout));
  }
  for (const AxisLayout* layout : {&plot.y, &plot.x}) KeepLabelsInFrame(plot, *layout, frame, fontOf(layout));
  for (AxisLayout* layout : {&plot.x, &plot.y}) ThinLabels(plot, *layout, fontOf(layout));
}

}  // namespace

ChartLayout LayOutChart(const _CHARTSPACE& space, const Z_RECTD& frame, const GeneralProperties& context) {
  ChartLayout layout;
  Z_RECTD remaining = frame;
  if (space.title) layout.title = LayOutTitle(*space.title, frame, remaining, context);
  if (space.legend) layout.legend = LayOutLegend(*space.legend, space.plotArea, frame, remaining, context);
  layout.plot.rect = FirstPlotRect(space.plotArea, frame, remaining, context);
  // A pie has no axes to lay out, and a plot without area has no length to fit labels to.
  if (space.plotArea.HasAxes() && HasArea(layout.plot.rect)) {
    LayOutAxes(layout.plot, space.plotArea, frame, remaining, context);
  }
  return layout;
}

}  // namespace XlsxMultiplatform::chart
