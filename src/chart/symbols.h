// The small things that all parts of a chart draw.
#pragma once

#include "chart/model.h"
#include "draw/adapter.h"

namespace XlsxMultiplatform::chart {

void DrawBox(Engine& engine, const _SHAPEPR& look, const Z_RECTD& rect);

/// Clockwise, in degrees.
Z_MATRIX TurnAbout(Z_POINTD center, double degrees);

/// Draws one marker at any number of points.
class MarkerPainter {
 public:
  MarkerPainter(Engine& engine, const _Marker& marker);

  void DrawMarker(Z_POINTD center) const;

 private:
  /// Each stroke runs through the centre, and is given as the way from there to one end in half sizes.
  void DrawStrokes(const Z_RECTD& box, Z_POINTD center, std::initializer_list<Z_POINTD> strokes) const;
  void DrawPolygon(std::initializer_list<Z_POINTD> corners) const;

  Engine& m_engine;
  _MarkerStyle m_symbol;
  std::uint32_t m_size;
  DrawPen m_pen;
  DrawBrush m_brush;
};

}  // namespace XlsxMultiplatform::chart
