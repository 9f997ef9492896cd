/*
 * Draws lines, rectangles and outlines on the canvas, choosing between upright drawing and
 * coverage masks. DrawLine and DrawRectangle try the upright way on the mapped points and
 * otherwise pass the unmapped shape to Draw, which flattens it through the transform. Draw makes
 * the choice again, separately for fill and stroke, and paints the fill first so that the stroke
 * lies on top.
 */
#include "drawing/shape_painter.h"

#include "drawing/upright.h"

namespace zbdrw {
namespace {

/// An upright segment shorter than this many pixels is more likely a piece of a curve than an edge.
constexpr double kShortestEdge = 3;

bool CanStrokeUpright(std::span<const Z_POINTD> points, bool isClosed, const Stroke& stroke) {
  return stroke.color.alpha == kFull && IsUpright(points, isClosed);
}

/// Moves a free-form figure to where its stroke meets upright ones, and its own upright edges onto whole
/// pixels.
Polyline AlignedToPixels(const Polyline& figure, const Stroke& stroke) {
  const double shift = stroke.Thickness() % 2 == 1 ? 0.5 : 0;
  Polyline aligned = figure;
  for (Z_POINTD& point : aligned.points) point = {point.x + shift, point.y + shift};

  std::size_t index = 0;
  ForEachSegment(figure.points, figure.isClosed, [&](Z_POINTD from, Z_POINTD to) {
    Z_POINTD& start = aligned.points[index];
    // The index moves on before the early return, or later segments would change the wrong points.
    // In a closed figure of four points the last segment ends at 4 % 4 = 0, the first point.
    Z_POINTD& end = aligned.points[++index % aligned.points.size()];
    if (Distance(from, to) < kShortestEdge) return;
    if (AreEqual(from.x, to.x)) start.x = end.x = Snap(from.x) + shift;
    if (AreEqual(from.y, to.y)) start.y = end.y = Snap(from.y) + shift;
  });
  return aligned;
}

}  // namespace

void ShapePainter::DrawLine(Z_POINTD from, Z_POINTD to, const Stroke& stroke) const {
  const std::array ends = {m_transform.Map(from), m_transform.Map(to)};
  if (CanStrokeUpright(ends, false, stroke)) return StrokeUpright(m_canvas, ends, false, stroke);
  Outline line;
  line.AddLines(std::array{from, to});
  Draw(line, {.stroke = stroke});
}

void ShapePainter::DrawRectangle(const Z_RECTD& rect, const ShapeStyle& style) const {
  const std::array<Z_POINTD, 4> corners = m_transform.MapCorners(rect);
  const bool isUpright =
      style.stroke ? CanStrokeUpright(corners, true, *style.stroke) : IsUpright(corners, true);
  if (!isUpright) return Draw(Outline::Rectangle(rect), style);
  if (style.fill) FillUpright(m_canvas, corners[0], corners[2], *style.fill);
  if (style.stroke) StrokeUpright(m_canvas, corners, true, *style.stroke);
}

void ShapePainter::Draw(const Outline& outline, const ShapeStyle& style) const {
  // A figure just outside the canvas can still show its stroke, so the window grows: a width of 1
  // reaches Snap(5) + 2 = 7 pixels.
  const PixelBox window = m_canvas.Visible().Grown(style.stroke ? style.stroke->Reach() : 0);
  const std::vector<Polyline> figures = Flatten(outline, m_transform, window, m_canvas.GetMeter());
  std::vector<Polyline> aligned;
  if (style.stroke) {
    for (const Polyline& figure : figures) aligned.push_back(AlignedToPixels(figure, *style.stroke));
  }

  if (style.fill) {
    if (const auto corners = AsUprightRectangle(figures)) {
      FillUpright(m_canvas, corners->first, corners->second, *style.fill);
    } else {
      // With a stroke, the fill follows the aligned figures so that both share one edge.
      CoverInterior(style.stroke ? aligned : figures, style.fillMode, PaintingWith(*style.fill));
    }
  }
  if (!style.stroke) return;

  const Stroke& stroke = *style.stroke;
  const auto isUpright = [&stroke](const Polyline& figure) {
    return CanStrokeUpright(figure.points, figure.isClosed, stroke);
  };
  if (std::ranges::all_of(figures, isUpright)) {
    for (const Polyline& figure : figures) StrokeUpright(m_canvas, figure.points, figure.isClosed, stroke);
  } else {
    CoverStroke(aligned, stroke, PaintingWith({stroke.color}));
  }
}

// The paint is captured by copy because a caller may pass a temporary; the painter itself must
// outlive the request.
CoverageRequest ShapePainter::PaintingWith(const Paint& paint) const {
  return {m_canvas.Visible(), m_isSmooth, [this, paint](const Mask& mask) { m_canvas.Fill(mask, paint); },
          m_canvas.GetMeter()};
}

}  // namespace zbdrw
