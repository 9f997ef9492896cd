#include "shapes/outline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "shapes/presets.h"
#include "style/hsl.h"

namespace XlsxMultiplatform::shapes {
namespace {

constexpr double kQuarterTurn = std::numbers::pi / 2;
constexpr double kFullTurn = 4 * kQuarterTurn;

/// The kind of engine whose figures are closed by a line back to their start.
constexpr zbdrw::EngineType kEngineWithoutClose = 1;

Z_POINTD Toward(Z_POINTD from, Z_POINTD to, double share) {
  return {from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share};
}

/// The t at which (radii.x cos t, radii.y sin t) is seen from the centre at `angle`.
double EllipseParameter(Z_POINTD radii, double angle) { return StretchedAngle(angle, {radii.y, radii.x}); }

/// Follows the commands of a path in its own units, and adds them to an engine path through a matrix. Arcs
/// become Bézier curves, which turn and mirror with their points.
class PathBuilder {
 public:
  PathBuilder(zbdrw::GraphicsPath& path, const Z_MATRIX& matrix) : m_writer(path), m_matrix(matrix) {
    MoveTo({});
  }

  void Add(const PathCommand& command, std::span<const double> values) {
    const auto pair = [&](std::size_t index) {
      return Z_POINTD{command.operands[2 * index].In(values), command.operands[2 * index + 1].In(values)};
    };
    switch (command.verb) {
      case PathVerb::MoveTo: return MoveTo(pair(0));
      case PathVerb::LineTo: return LineTo(pair(0));
      case PathVerb::QuadBezierTo: return QuadBezierTo(pair(0), pair(1));
      case PathVerb::CubicBezierTo: return BezierTo(pair(0), pair(1), pair(2));
      case PathVerb::ArcTo: return ArcTo(pair(0), ToRadians(pair(1).x), ToRadians(pair(1).y));
      case PathVerb::Close: return Close();
    }
  }

 private:
  /// A guide that divided by zero gives no point: the path then stays where it is.
  Z_POINTD Placed(Z_POINTD point) const {
    Z_Matrix_TransformPoint(&m_matrix, &point);
    return std::isfinite(point.x) && std::isfinite(point.y) ? point : m_writer.Current();
  }

  void MoveTo(Z_POINTD point) {
    m_writer.MoveTo(Placed(point));
    m_start = m_current = point;
  }

  void LineTo(Z_POINTD point) {
    m_writer.LineTo(Placed(point));
    m_current = point;
  }

  void BezierTo(Z_POINTD control1, Z_POINTD control2, Z_POINTD point) {
    m_writer.BezierTo(Placed(control1), Placed(control2), Placed(point));
    m_current = point;
  }

  void QuadBezierTo(Z_POINTD control, Z_POINTD point) {
    BezierTo(Toward(m_current, control, 2.0 / 3), Toward(point, control, 2.0 / 3), point);
  }

  /// The arc begins at the current point, which is seen from its centre at the angle `start`.
  void ArcTo(Z_POINTD radii, double start, double sweep) {
    if (radii.x == 0 || radii.y == 0) return;
    radii = {std::abs(radii.x), std::abs(radii.y)};
    const double first = EllipseParameter(radii, start);
    const double span = EllipseParameter(radii, start + std::clamp(sweep, -kFullTurn, kFullTurn)) - first;
    const Z_POINTD center{m_current.x - radii.x * std::cos(first), m_current.y - radii.y * std::sin(first)};
    const auto onTangent = [&](double t, double along) {
      return Z_POINTD{center.x + radii.x * (std::cos(t) - along * std::sin(t)),
                      center.y + radii.y * (std::sin(t) + along * std::cos(t))};
    };

    constexpr double kRoundingMargin = 1e-9;
    const int count = std::min(Truncate(std::ceil(std::abs(span) / kQuarterTurn - kRoundingMargin)), 4);
    for (int index = 0; index < count; ++index) {
      const double step = span / count;
      const double from = first + index * step;
      const double handle = std::tan(step / 4) * 4 / 3;
      BezierTo(onTangent(from, handle), onTangent(from + step, -handle), onTangent(from + step, 0));
    }
  }

  void Close() {
    if (Z_Drw_GetDefaultEngine() == kEngineWithoutClose) {
      LineTo(m_start);
    } else {
      m_writer.Close();
    }
    MoveTo(m_start);
  }

  PathWriter m_writer;
  Z_MATRIX m_matrix;
  Z_POINTD m_start{};
  Z_POINTD m_current{};
};

Color Lightened(Color color, double share) {
  Hsl hsl = RGB2HSL(color);
  hsl.luminance += hsl.luminance * share;
  const Color light = FromHSLA(hsl);
  return MakeColor(Red(light), Green(light), Blue(light), Alpha(color));
}

/// Only a solid fill has shades.
_MyBrush GetPathBrush(const _MyBrush& brush, PathFill fill) {
  constexpr double kMore = 0.4;
  constexpr double kLess = 0.2;
  constexpr double kPale = 0.6;  // a paler colour would turn white
  if (fill == PathFill::Normal) return brush;
  if (fill == PathFill::None || brush.kind != BrushKind::Solid) return {};
  const Color color = brush.foreground;
  if (fill == PathFill::Darken) return SolidFill(Blended(color, kBlack, kMore));
  if (fill == PathFill::DarkenLess) return SolidFill(Blended(color, kBlack, kLess));
  const bool isMore = fill == PathFill::Lighten && RGB2HSL(color).luminance <= kPale;
  return SolidFill(Lightened(color, isMore ? kMore : kLess));
}

/// `unit` is the guides' unit of length in pixels.
Z_MATRIX GetPathMatrix(const _SHAPEPATH& path, const Frame& frame, Z_POINTD unit) {
  const Z_RECTD& box = frame.box;
  Z_MATRIX matrix = frame.Matrix();
  Z_Matrix_TranslatePrepend(&matrix, box.x, box.y);
  Z_Matrix_ScalePrepend(&matrix, path.size.x > 0 ? box.width / path.size.x : unit.x,
                        path.size.y > 0 ? box.height / path.size.y : unit.y);
  return matrix;
}

void DrawShapePaths(Engine& engine, const _MYSHAPE& shape, const Geometry& geometry, Z_POINTD unit,
                    std::span<const AdjustValue> adjustValues) {
  const Z_RECTD& box = shape.frame.box;
  const std::vector<double> values =
      geometry.guides.Evaluate({box.width / unit.x, box.height / unit.y}, adjustValues);
  for (const _SHAPEPATH& path : geometry.paths) {
    const DrawPath drawn = CreateDrawPath(engine);
    PathBuilder builder(*drawn, GetPathMatrix(path, shape.frame, unit));
    for (const PathCommand& command : path.commands) builder.Add(command, values);
    StrokeAndFillDrawPath(engine, drawn, SetDrawPen(engine, path.stroke ? shape.pen : tagLOGPEN{}),
                          SetDrawBrush(engine, GetPathBrush(shape.brush, path.fill)));
  }
}

}  // namespace

void DrawMLShape(Engine& engine, const _MYSHAPE& shape, std::string_view presetName,
                 std::span<const AdjustValue> adjustValues) {
  if (const Geometry* preset = LoadPresetShape(presetName)) {
    DrawShapePaths(engine, shape, *preset, {1, 1}, adjustValues);
  }
}

void DrawCustomGeometry(Engine& engine, const _MYSHAPE& shape, XmlNode element, Z_POINTD dpi) {
  Geometry geometry(element);
  for (_SHAPEPATH& path : geometry.paths) {
    if (std::ranges::count(path.commands, PathVerb::Close, &PathCommand::verb) == 0) {
      path.fill = PathFill::None;
    }
  }
  DrawShapePaths(engine, shape, geometry, EmuToPixels({1, 1}, dpi), {});
}

}  // namespace XlsxMultiplatform::shapes
