// The geometry of a shape, in world coordinates.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "drawing/geometry.h"

namespace zbdrw {

/// Figures made of lines and cubic curves. Angles are those of GraphicsPath::AddArc.
class Outline {
 public:
  enum class Verb { Move, Line, Curve, Close };

  struct Step {
    Verb verb;
    Z_POINTD end;
    std::array<Z_POINTD, 2> controls;
  };

  static Outline Polygon(std::span<const Z_POINTD> points);
  static Outline Rectangle(const Z_RECTD& rect) { return Polygon(zbkrn::CornersOf(rect)); }
  static Outline RoundRectangle(const Z_RECTD& rect, double rx, double ry);
  static Outline Ellipse(const Z_RECTD& box);
  static Outline Pie(const Z_RECTD& box, double start, double sweep);

  const std::vector<Step>& Steps() const { return m_steps; }

  /// Goes on with the open figure by a line, or starts a figure at the point.
  void LineTo(Z_POINTD point);
  /// A figure must be open.
  void CurveTo(Z_POINTD control1, Z_POINTD control2, Z_POINTD end);
  void AddLines(std::span<const Z_POINTD> points);
  void AddArc(const Z_RECTD& box, double start, double sweep);
  void EndFigure() { m_isOpen = false; }
  void CloseFigure();
  /// Adds the other's figures as figures of their own.
  void Append(const Outline& other);

 private:
  std::vector<Step> m_steps;
  bool m_isOpen = false;
};

}  // namespace zbdrw
