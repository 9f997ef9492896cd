/*
 * Paints the axes of a chart in two passes, so that the series can be drawn between them. Both
 * passes read a finished Plot, which turns axis values into positions, and change nothing in it.
 * TicksOf turns each axis into a major and a minor set of steps, and the drawing functions walk
 * these in that order. Charts with straight axes share DrawAcross for gridlines, axis lines and
 * tick marks; a radar has its own functions for its web and marks, but shares the label drawing.
 */
#include "chart/draw_axes.h"

#include "chart/symbols.h"

namespace XlsxMultiplatform::chart {
namespace {

/// The major or the minor steps of an axis.
struct Ticks {
  // A view into the scale of the AxisLayout, which must outlive this object.
  std::span<const double> values;
  std::optional<tagLOGPEN> gridlines;
  _TickMark mark;
  double length;

  /// How far a mark reaches into the plot, and out of it.
  double Inside() const { return mark == _TickMark::Out ? 0 : length; }
  double Outside() const { return mark == _TickMark::In ? 0 : length; }
};

// Lengths are rounded to whole units: at a print scale of 0.5 the major marks get round(2.5) = 3
// and the minor ones round(1.5) = 2. Major comes first, so minor lines are painted over major
// ones.
std::array<Ticks, 2> TicksOf(const AxisLayout& layout, double printScale) {
  const Axis& axis = layout.axis;
  return {
      Ticks{layout.scale.majorTicks, axis.majorGridlines, axis.majorTickMark, std::round(5 * printScale)},
      Ticks{layout.scale.minorTicks, axis.minorGridlines, axis.minorTickMark, std::round(3 * printScale)}};
}

/// A line across the direction of `axPos`.
void DrawAcross(Engine& engine, const DrawPen& pen, Side axPos, double along, double from, double to) {
  AddDrawLine(engine, pen, PointBy(axPos, along, from), PointBy(axPos, along, to));
}

void DrawGridlines(Engine& engine, const Plot& plot, const AxisLayout& layout) {
  const Side axPos = layout.axis.axPos;
  for (const Ticks& ticks : TicksOf(layout, plot.printScale)) {
    if (!ticks.gridlines) continue;
    const DrawPen pen = SetDrawPen(engine, *ticks.gridlines);
    for (const double value : ticks.values) {
      DrawAcross(engine, pen, axPos, plot.Along(layout, value), Edge(plot.rect, axPos),
                 Edge(plot.rect, Opposite(axPos)));
    }
  }
}

// An axis line runs like a gridline of the other axis, hence the other axis's side: for an axis at
// the bottom and another on the left, it goes from the left edge to the right one.
void DrawAxisLine(Engine& engine, const Plot& plot, const AxisLayout& layout, Side otherAxPos) {
  DrawAcross(engine, SetDrawPen(engine, layout.axis.axisLine), otherAxPos, plot.LineOf(layout),
             Edge(plot.rect, otherAxPos), Edge(plot.rect, Opposite(otherAxPos)));
}

void DrawTickMarks(Engine& engine, const Plot& plot, const AxisLayout& layout) {
  const Side axPos = layout.axis.axPos;
  const double line = plot.LineOf(layout);
  const DrawPen pen = SetDrawPen(engine, layout.axis.axisLine);
  for (const Ticks& ticks : TicksOf(layout, plot.printScale)) {
    if (ticks.mark == _TickMark::None) continue;
    for (const double value : ticks.values) {
      // Outward gives the direction away from the plot, so the same sum serves an axis on any
      // side.
      DrawAcross(engine, pen, axPos, plot.Along(layout, value), line - Outward(axPos) * ticks.Inside(),
                 line + Outward(axPos) * ticks.Outside());
    }
  }
}

void DrawRadarPhase1(Engine& engine, const Plot& plot) {
  const std::vector<double>& spokes = plot.x.scale.majorTicks;
  if (spokes.empty()) return;
  // One buffer serves all rings, as each has exactly one corner per spoke.
  std::vector<Z_POINTD> ring(spokes.size());
  for (const Ticks& ticks : TicksOf(plot.y, plot.printScale)) {
    if (!ticks.gridlines) continue;
    const DrawPen pen = SetDrawPen(engine, *ticks.gridlines);
    for (const double value : ticks.values) {
      std::ranges::transform(spokes, ring.begin(), [&](double spoke) { return plot.Point(spoke, value); });
      AddDrawPolygon(engine, pen, {}, ring);
    }
  }
  const DrawPen pen = SetDrawPen(engine, plot.y.axis.axisLine);
  for (const double spoke : spokes) AddDrawLine(engine, pen, Center(plot.rect), plot.OnSpoke(spoke, 1));
}

/// Each spoke is marked like an axis on the left, except where a ring crosses it anyway.
void DrawRadarTickMarks(Engine& engine, const Plot& plot) {
  const DrawPen pen = SetDrawPen(engine, plot.y.axis.axisLine);
  for (const Ticks& ticks : TicksOf(plot.y, plot.printScale)) {
    if (ticks.mark == _TickMark::None || ticks.gridlines) continue;
    for (const double spoke : plot.x.scale.majorTicks) {
      // The mark is computed on the first spoke and the drawing is turned to the others: a share
      // of 0.25 turns it by 90 degrees. The scope ends with each spoke, so the turns don't add up.
      const TransformScope turned(engine, TurnAbout(Center(plot.rect), 360 * plot.x.scale.Share(spoke)));
      for (const double value : ticks.values) {
        const Z_POINTD at = plot.Point(plot.x.scale.computedMin, value);
        DrawAcross(engine, pen, Side::Left, at.y, at.x + ticks.Inside(), at.x - ticks.Outside());
      }
    }
  }
}

void DrawLabels(Engine& engine, const Plot& plot, const AxisLayout& layout) {
  const DrawFont font(engine, layout.axis.labelRunPr.font);
  for (const PlacedLabel& label : plot.PlaceLabels(layout)) {
    // Lasts for one label only, so its turn does not carry over to the next.
    std::optional<TransformScope> turned;
    if (label.angle != 0) turned.emplace(engine, TurnAbout(label.origin, label.angle));
    font.Draw(label.text, label.origin, layout.axis.labelRunPr.color, label.alignment);
  }
}

}  // namespace

void DrawPhase1(Engine& engine, const Plot& plot) {
  if (plot.isRadar) return DrawRadarPhase1(engine, plot);
  // The gridlines of both axes come before either axis line, so that none crosses over an axis
  // line.
  DrawGridlines(engine, plot, plot.x);
  DrawGridlines(engine, plot, plot.y);
  DrawAxisLine(engine, plot, plot.x, plot.y.axis.axPos);
  DrawAxisLine(engine, plot, plot.y, plot.x.axis.axPos);
}

void DrawPhase2(Engine& engine, const Plot& plot) {
  if (plot.isRadar) DrawRadarTickMarks(engine, plot);
  for (const AxisLayout* layout : {&plot.x, &plot.y}) {
    if (!plot.isRadar) DrawTickMarks(engine, plot, *layout);
    DrawLabels(engine, plot, *layout);
    if (layout->title) DrawTitle(engine, *layout->title);
  }
}

}  // namespace XlsxMultiplatform::chart
