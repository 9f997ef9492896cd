#pragma once

#include "chart/general_properties.h"
#include "chart/model.h"

namespace XlsxMultiplatform::chart {

struct LegendLayout {
  struct Entry {
    std::u16string text;
    _RunProps runPr;
    _SHAPEPR look;  ///< a line key has a pen alone, a square key a brush alone
    _Marker marker;
    Z_RECTD key{};  ///< the square, or the line as a rectangle without height
    Z_POINTD markerCenter{};
    Z_POINTD textOrigin{};  ///< half way up its left end
  };

  Z_RECTD box{};
  _SHAPEPR shapePr;
  std::vector<Entry> entries;
};

/// The legend takes its room from one side of `remaining`. None when it has no entries.
std::optional<LegendLayout> LayOutLegend(const Legend& legend, const _PlotArea& plotArea,
                                         const Z_RECTD& frame, Z_RECTD& remaining,
                                         const GeneralProperties& context);

void DrawLegend(Engine& engine, const OuterClip& clip, const LegendLayout& legend);

/// The text for a point: those of its category from the outermost level inward, or else its x.
std::u16string PointName(const _PlotArea& plotArea, std::size_t point);

}  // namespace XlsxMultiplatform::chart
