// Fills and outlines shapes, each by the cheapest way that suits it.
#pragma once

#include <optional>

#include "drawing/canvas.h"
#include "drawing/coverage.h"

namespace zbdrw {

// With neither fill nor stroke nothing is drawn; fillMode has no effect on a fill that is an
// upright rectangle.
struct ShapeStyle {
  std::optional<Paint> fill;
  std::optional<Stroke> stroke;
  FillMode fillMode = FillMode::Alternate;
};

class ShapePainter {
 public:
  ShapePainter(Canvas& canvas, const Affine& transform, bool isSmooth)
      : m_canvas(canvas), m_transform(transform), m_isSmooth(isSmooth) {}

  void DrawLine(Z_POINTD from, Z_POINTD to, const Stroke& stroke) const;
  void DrawRectangle(const Z_RECTD& rect, const ShapeStyle& style) const;
  void Draw(const Outline& outline, const ShapeStyle& style) const;

 private:
  CoverageRequest PaintingWith(const Paint& paint) const;

  // The canvas and the transform are held by reference, so both must outlive the painter, and a
  // later change to the transform affects what it draws next.
  Canvas& m_canvas;
  const Affine& m_transform;
  bool m_isSmooth;
};

}  // namespace zbdrw
