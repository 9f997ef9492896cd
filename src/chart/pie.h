#pragma once

#include "chart/model.h"
#include "draw/engine.h"

namespace XlsxMultiplatform::chart {

/// Degrees from three o'clock, clockwise.
struct Slice {
  std::size_t point = 0;
  double start = 0;
  double sweep = 0;
};

/// One for each point that has a value other than 0, as large as its magnitude.
std::vector<Slice> CutSlices(const _PlotArea& plotArea);

void DrawPieChart(Engine& engine, const _PlotArea& plotArea, const Z_RECTD& plotRect);

/// A slice of the ellipse in `box`.
void DrawSlice(Engine& engine, const _SHAPEPR& look, const Z_RECTD& box, double start, double sweep);

}  // namespace XlsxMultiplatform::chart
