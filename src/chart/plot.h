// The plot and its two axes, on the page.
#pragma once

#include "chart/axis_scale.h"
#include "chart/title.h"

namespace XlsxMultiplatform::chart {

struct AxisLayout {
  Axis axis;
  AxisScale scale;
  std::optional<Side> labelSide;  ///< none when it has no labels
  Z_POINTD digit{};               ///< the size of "0" in their font, by which they keep their distance
  std::optional<TitleLayout> title;
};

/// A label is turned about its origin.
struct PlacedLabel {
  std::u16string_view text;
  Z_POINTD origin{};
  TextAlignment alignment;
  double angle = 0;
};

struct Plot {
  Z_RECTD rect{};
  bool isRadar = false;  ///< x goes round from twelve o'clock, and y outward from the centre
  double printScale = 1;
  AxisLayout x;
  AxisLayout y;

  Z_POINTD Point(double xValue, double yValue) const;

  /// The coordinate of a value in the direction of its axis.
  double Along(const AxisLayout& layout, double value) const;

  /// The other coordinate of an axis's line.
  double LineOf(const AxisLayout& layout) const;

  /// Their texts are those of `layout`.
  std::vector<PlacedLabel> PlaceLabels(const AxisLayout& layout) const;

  /// On the spoke of a radar's category, at that share of the radius.
  Z_POINTD OnSpoke(double xValue, double share) const;
};

}  // namespace XlsxMultiplatform::chart
