/*
 * Draws boxes and the markers of series. MarkerPainter makes its pen and brush once, and
 * DrawMarker then only works out the shape about each centre, so one painter serves many points.
 * It keeps a reference to the engine, which must outlive it.
 */
#include "chart/symbols.h"

#include <numbers>

namespace XlsxMultiplatform::chart {

void DrawBox(Engine& engine, const _SHAPEPR& look, const Z_RECTD& rect) {
  AddDrawRectangle(engine, SetDrawPen(engine, look.pen), SetDrawBrush(engine, look.brush), rect);
}

Z_MATRIX TurnAbout(Z_POINTD center, double degrees) {
  Z_MATRIX matrix{};
  Z_Matrix_RotateAt(&matrix, degrees, center.x, center.y);
  return matrix;
}

MarkerPainter::MarkerPainter(Engine& engine, const _Marker& marker)
    : m_engine(engine),
      m_symbol(marker.symbol),
      m_size(marker.size),
      m_pen(SetDrawPen(engine, marker.shapePr.pen)),
      m_brush(SetDrawBrush(engine, marker.shapePr.brush)) {}

void MarkerPainter::DrawMarker(Z_POINTD center) const {
  const auto [x, y] = center;
  const double size = m_size;
  // Rounded down to whole pixels: a size of 7 gives a half of 3, and a box from x - 3 to x + 4.
  const double half = std::floor(size / 2);
  const double barTop = y - std::floor(size / 8);
  const double barHeight = std::floor(size / 4);
  // Half the height of an equilateral triangle whose sides are `size` long, so its middle height
  // lies on the point.
  const double rise = size * std::numbers::sqrt3 / 4;
  const Z_RECTD box{x - half, y - half, size, size};
  switch (m_symbol) {
    using enum _MarkerStyle;
    case None: return;
    case Square: return AddDrawRectangle(m_engine, m_pen, m_brush, box);
    case Circle: return AddDrawEllipse(m_engine, m_pen, m_brush, box);
    // A dot starts at the centre and not at the left edge of the box, and is about half as wide as
    // a dash.
    case Dot: return AddDrawRectangle(m_engine, m_pen, m_brush, {x, barTop, half, barHeight});
    case Dash: return AddDrawRectangle(m_engine, m_pen, m_brush, {box.x, barTop, size, barHeight});
    case Diamond:
      return DrawPolygon({{x, y - size / 2}, {x + size / 2, y}, {x, y + size / 2}, {x - size / 2, y}});
    case Triangle: return DrawPolygon({{x, y - rise}, {x + half, y + rise}, {x - half, y + rise}});
    case X: return DrawStrokes(box, center, {{1, 1}, {1, -1}});
    case Star: return DrawStrokes(box, center, {{0, 1}, {1, 1}, {1, -1}});
    case Plus: return DrawStrokes(box, center, {{0, 1}, {1, 0}});
  }
}

void MarkerPainter::DrawStrokes(const Z_RECTD& box, Z_POINTD center,
                                std::initializer_list<Z_POINTD> strokes) const {
  // The background goes first and without an outline, so that the strokes lie on top of it.
  AddDrawRectangle(m_engine, {}, m_brush, box);
  const double half = center.x - box.x;
  // With a half of 3, the stroke {1, -1} runs from 3 left of and 3 below the centre to 3 right of
  // and 3 above it.
  for (const auto& [dx, dy] : strokes) {
    AddDrawLine(m_engine, m_pen, {center.x - dx * half, center.y - dy * half},
                {center.x + dx * half, center.y + dy * half});
  }
}

void MarkerPainter::DrawPolygon(std::initializer_list<Z_POINTD> corners) const {
  AddDrawPolygon(m_engine, m_pen, m_brush, corners);
}

}  // namespace XlsxMultiplatform::chart
