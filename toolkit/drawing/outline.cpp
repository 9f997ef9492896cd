/*
 * Builds shapes as a flat list of steps: moves, lines, cubic curves and closings. The named shapes
 * are put together from LineTo, AddArc and CloseFigure, which share one flag telling whether a
 * figure is open. That flag decides whether a point starts a figure or continues one, so a curve
 * must follow a LineTo, and an arc joins itself to whatever is open.
 */
#include "drawing/outline.h"

#include <numbers>

namespace zbdrw {
namespace {

constexpr double kPi = std::numbers::pi;

Z_RECTD Normalized(const Z_RECTD& rect) {
  // A negative size moves the corner: x 10 with width -4 becomes x 6 with width 4.
  return {rect.x + std::min(rect.width, 0.0), rect.y + std::min(rect.height, 0.0), std::abs(rect.width),
          std::abs(rect.height)};
}

Z_POINTD CentreOf(const Z_RECTD& box) { return {box.x + box.width / 2, box.y + box.height / 2}; }

/// The t, in radians, at which (cos t, sin t) stretched to the box is seen under the true angle. The two
/// always lie in the same quadrant, so whole turns are kept.
double ParameterOf(double degrees, const Z_RECTD& box) {
  const double angle = degrees * kPi / 180;
  if (box.width == 0 || box.height == 0) return angle;
  // In a box of 200 by 100, 45 degrees gives atan2(2, 1), about 63.4 degrees; stretched to the
  // box, that point is seen at 45 again.
  const double parameter = std::atan2(box.width * std::sin(angle), box.height * std::cos(angle));
  // atan2 forgets whole turns. Adding only the difference, brought within half a turn, keeps 360
  // degrees at 2 pi instead of 0, so a full sweep does not vanish.
  return angle + std::remainder(parameter - angle, 2 * kPi);
}

}  // namespace

Outline Outline::Polygon(std::span<const Z_POINTD> points) {
  Outline outline;
  outline.AddLines(points);
  outline.CloseFigure();
  return outline;
}

Outline Outline::RoundRectangle(const Z_RECTD& rect, double rx, double ry) {
  const Z_RECTD box = Normalized(rect);
  const double width = std::min(2 * std::abs(rx), box.width);
  const double height = std::min(2 * std::abs(ry), box.height);
  // Radii of zero or NaN and boxes without area give a plain rectangle.
  if (!(width > 0 && height > 0)) return Rectangle(box);

  Outline outline;
  double start = 180;
  // Shrinking the box by one corner ellipse gives the places of the four ellipses: 100 by 60 with
  // radii of 10 puts them at x 0 or 80 and y 0 or 40. The straight sides come from the line with
  // which AddArc joins on.
  for (const Z_POINTD corner : zbkrn::CornersOf({box.x, box.y, box.width - width, box.height - height})) {
    outline.AddArc({corner.x, corner.y, width, height}, start, 90);
    start += 90;
  }
  outline.CloseFigure();
  return outline;
}

Outline Outline::Ellipse(const Z_RECTD& box) {
  Outline outline;
  outline.AddArc(box, 0, 360);
  outline.CloseFigure();
  return outline;
}

Outline Outline::Pie(const Z_RECTD& box, double start, double sweep) {
  if (std::abs(sweep) >= 360) return Ellipse(box);
  Outline outline;
  outline.LineTo(CentreOf(box));
  outline.AddArc(box, start, sweep);
  outline.CloseFigure();
  return outline;
}

void Outline::LineTo(Z_POINTD point) {
  // Repeated points are dropped. back() is valid because an open figure has at least one step.
  if (m_isOpen && AreEqual(point, m_steps.back().end)) return;
  m_steps.push_back({m_isOpen ? Verb::Line : Verb::Move, point});
  m_isOpen = true;
}

void Outline::CurveTo(Z_POINTD control1, Z_POINTD control2, Z_POINTD end) {
  m_steps.push_back({Verb::Curve, end, {control1, control2}});
}

void Outline::AddLines(std::span<const Z_POINTD> points) {
  for (const Z_POINTD point : points) LineTo(point);
}

void Outline::AddArc(const Z_RECTD& box, double start, double sweep) {
  const Z_RECTD bounds = Normalized(box);
  const double firstAngle = std::fmod(start, 360);
  const double first = ParameterOf(firstAngle, bounds);
  const double turn = ParameterOf(firstAngle + std::clamp(sweep, -360.0, 360.0), bounds) - first;
  // An infinite or NaN angle ends here, before any step is added.
  if (std::isnan(turn)) return;

  const Z_POINTD centre = CentreOf(bounds);
  const Affine toBox = {bounds.width / 2, 0, 0, bounds.height / 2, centre.x, centre.y};
  const auto onTangent = [&toBox](double t, double distance) {
    return toBox.Map({std::cos(t) - distance * std::sin(t), std::sin(t) + distance * std::cos(t)});
  };
  // One curve follows a quarter of a circle to within 0.03 % of the radius.
  const int curves = std::max(1, static_cast<int>(std::ceil(std::abs(turn) / (kPi / 2) - kRoundingNoise)));
  const double step = turn / curves;
  // How far the control points lie along the tangents of a unit circle; for a quarter turn, about
  // 0.552.
  const double handle = 4.0 / 3 * std::tan(step / 4);
  // Opens a figure if none is, as CurveTo requires.
  LineTo(onTangent(first, 0));
  for (int i = 0; i < curves; ++i) {
    const double from = first + i * step;
    CurveTo(onTangent(from, handle), onTangent(from + step, -handle), onTangent(from + step, 0));
  }
}

void Outline::CloseFigure() {
  if (m_isOpen) m_steps.push_back({Verb::Close});
  EndFigure();
}

void Outline::Append(const Outline& other) {
  // An empty outline must not end the figure that is open here.
  if (other.m_steps.empty()) return;
  m_steps.insert(m_steps.end(), other.m_steps.begin(), other.m_steps.end());
  m_isOpen = other.m_isOpen;
}

}  // namespace zbdrw
