#include "shapes/outline.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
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

/// Follows the commands of a path in its own units, and hands them through a matrix to a writer: a
/// PathWriter, or InkBounds. Arcs become Bézier curves, which turn and mirror with their points.
template <typename Writer>
class PathBuilder {
 public:
  PathBuilder(Writer& writer, const Z_MATRIX& matrix) : m_writer(writer), m_matrix(matrix) { MoveTo({}); }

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

  Writer& m_writer;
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

/// Calls `visit` for each path of the geometry with the pen and brush that it takes and a function that
/// builds it, in the shape's frame, into a writer.
template <typename Visit>
void TraceShapePaths(const _MYSHAPE& shape, const Geometry& geometry, Z_POINTD unit,
                     std::span<const AdjustValue> adjustValues, Visit visit) {
  const Z_RECTD& box = shape.frame.box;
  const std::vector<double> values =
      geometry.guides.Evaluate({box.width / unit.x, box.height / unit.y}, adjustValues);
  for (const _SHAPEPATH& path : geometry.paths) {
    const auto build = [&](auto& writer) {
      PathBuilder builder(writer, GetPathMatrix(path, shape.frame, unit));
      for (const PathCommand& command : path.commands) builder.Add(command, values);
    };
    visit(build, path.stroke ? shape.pen : tagLOGPEN{}, GetPathBrush(shape.brush, path.fill));
  }
}

void DrawShapePaths(Engine& engine, const _MYSHAPE& shape, const Geometry& geometry, Z_POINTD unit,
                    std::span<const AdjustValue> adjustValues) {
  TraceShapePaths(shape, geometry, unit, adjustValues,
                  [&](const auto& build, const tagLOGPEN& pen, const _MyBrush& brush) {
                    const DrawPath drawn = CreateDrawPath(engine);
                    PathWriter writer(*drawn);
                    build(writer);
                    StrokeAndFillDrawPath(engine, drawn, SetDrawPen(engine, pen),
                                          SetDrawBrush(engine, brush));
                  });
}

/// The point at `t` of the cubic Bézier curve from `p0` to `p3`.
Z_POINTD PointOnCurve(Z_POINTD p0, Z_POINTD p1, Z_POINTD p2, Z_POINTD p3, double t) {
  const double u = 1 - t;
  const auto at = [&](double a, double b, double c, double d) {
    return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
  };
  return {at(p0.x, p1.x, p2.x, p3.x), at(p0.y, p1.y, p2.y, p3.y)};
}

/// Calls `visit` with each t strictly between 0 and 1 at which one coordinate of a cubic curve turns back,
/// from that coordinate of its four points.
template <typename Visit>
void ForEachTurn(double p0, double p1, double p2, double p3, Visit visit) {
  // A third of the derivative is a t² + b t + c.
  const double a = -p0 + 3 * p1 - 3 * p2 + p3;
  const double b = 2 * (p0 - 2 * p1 + p2);
  const double c = p1 - p0;
  const auto take = [&](double t) {
    if (t > 0 && t < 1) visit(t);
  };
  constexpr double kFlat = 1e-12;
  if (std::abs(a) < kFlat) {
    if (b != 0) take(-c / b);
  } else if (const double discriminant = b * b - 4 * a * c; discriminant >= 0) {
    take((-b + std::sqrt(discriminant)) / (2 * a));
    take((-b - std::sqrt(discriminant)) / (2 * a));
  }
}

/// The unit vector from `from` to the first of `toward` that lies elsewhere.
std::optional<Z_POINTD> Heading(Z_POINTD from, std::initializer_list<Z_POINTD> toward) {
  for (const Z_POINTD to : toward) {
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    if (length > 0 && std::isfinite(length)) {
      return Z_POINTD{(to.x - from.x) / length, (to.y - from.y) / length};
    }
  }
  return std::nullopt;
}

Z_POINTD Reversed(Z_POINTD vector) { return {-vector.x, -vector.y}; }

/// Takes the place of an engine path, and keeps the box around what a stroke of `width` along it and a fill
/// of it cover: the box of its lines and curves, half the width around that, and at a sharp corner the mitre
/// that the engine draws, up to its limit.
class InkBounds {
 public:
  explicit InkBounds(double width) : m_halfWidth(width / 2) {}

  Z_POINTD Current() const { return m_current; }
  void MoveTo(Z_POINTD point) {
    m_start = m_current = point;
    m_arriving.reset();
    m_firstLeaving.reset();
  }
  void LineTo(Z_POINTD point) { Stretch(Heading(m_current, {point}), Heading(m_current, {point}), point); }
  void BezierTo(Z_POINTD control1, Z_POINTD control2, Z_POINTD point) {
    for (const auto coordinate : {&Z_POINTD::x, &Z_POINTD::y}) {
      ForEachTurn(m_current.*coordinate, control1.*coordinate, control2.*coordinate, point.*coordinate,
                  [&](double t) { m_lines.Add(PointOnCurve(m_current, control1, control2, point, t)); });
    }
    const std::optional<Z_POINTD> arriving = Heading(point, {control2, control1, m_current});
    Stretch(Heading(m_current, {control1, control2, point}), arriving ? Reversed(*arriving) : arriving,
            point);
  }
  void Close() {
    LineTo(m_start);
    if (m_arriving && m_firstLeaving) AddMitre(m_start, *m_arriving, *m_firstLeaving);
  }

  std::optional<Z_RECTD> Box() const {
    // A square end reaches half the width along the line too.
    const double around = m_halfWidth * std::numbers::sqrt2;
    Bounds all = m_mitres;
    if (const std::optional<Z_RECTD> lines = m_lines.Box()) all.Add(Inflated(*lines, around, around));
    return all.Box();
  }

 private:
  static constexpr double kMitreLimit = 10;  ///< the engine's, in widths of the line

  /// A line or curve from the current point to `point`, which leaves and arrives in those directions.
  void Stretch(std::optional<Z_POINTD> leaving, std::optional<Z_POINTD> arriving, Z_POINTD point) {
    m_lines.Add(m_current);
    m_lines.Add(point);
    if (leaving) {
      if (m_arriving) AddMitre(m_current, *m_arriving, *leaving);
      if (!m_firstLeaving) m_firstLeaving = leaving;
      m_arriving = arriving;
    }
    m_current = point;
  }

  /// The tip of the mitre where a stroke that arrives along `in` leaves along `out`. Past the limit the
  /// corner is bevelled, within half the width.
  void AddMitre(Z_POINTD corner, Z_POINTD in, Z_POINTD out) {
    const Z_POINTD outward{in.x - out.x, in.y - out.y};
    const double length = std::hypot(outward.x, outward.y);
    const double sine = std::hypot(in.x + out.x, in.y + out.y) / 2;  // of half the corner's angle
    if (length == 0 || sine * kMitreLimit < 1) return;
    const double reach = m_halfWidth / sine;
    m_mitres.Add(Z_POINTD{corner.x + outward.x / length * reach, corner.y + outward.y / length * reach});
  }

  double m_halfWidth;
  Bounds m_lines;
  Bounds m_mitres;
  Z_POINTD m_start{};
  Z_POINTD m_current{};
  std::optional<Z_POINTD> m_arriving;      ///< the direction of the last stretch at its end
  std::optional<Z_POINTD> m_firstLeaving;  ///< the direction of the figure's first stretch at its start
};

std::optional<Z_RECTD> FindShapePathsInk(const _MYSHAPE& shape, const Geometry& geometry, Z_POINTD unit,
                                         std::span<const AdjustValue> adjustValues) {
  constexpr double kSmoothing = 2;  // the engine fades an edge over a pixel, on a grid of whole pixels
  Bounds ink;
  TraceShapePaths(shape, geometry, unit, adjustValues,
                  [&](const auto& build, const tagLOGPEN& pen, const _MyBrush& brush) {
                    const bool isStroked = pen.style != PenStyle::None;
                    if (!isStroked && brush.kind == BrushKind::None) return;
                    InkBounds covered(isStroked ? std::max(pen.width, 1.0) : 0);
                    build(covered);
                    if (const std::optional<Z_RECTD> box = covered.Box())
                      ink.Add(Inflated(*box, kSmoothing, kSmoothing));
                  });
  return ink.Box();
}

/// Only paths that close a figure are filled.
Geometry ReadCustomGeometry(XmlNode element) {
  Geometry geometry(element);
  for (_SHAPEPATH& path : geometry.paths) {
    if (std::ranges::count(path.commands, PathVerb::Close, &PathCommand::verb) == 0) {
      path.fill = PathFill::None;
    }
  }
  return geometry;
}

}  // namespace

void DrawMLShape(Engine& engine, const _MYSHAPE& shape, std::string_view presetName,
                 std::span<const AdjustValue> adjustValues) {
  if (const Geometry* preset = LoadPresetShape(presetName)) {
    DrawShapePaths(engine, shape, *preset, {1, 1}, adjustValues);
  }
}

void DrawCustomGeometry(Engine& engine, const _MYSHAPE& shape, XmlNode element, Z_POINTD dpi) {
  DrawShapePaths(engine, shape, ReadCustomGeometry(element), EmuToPixels({1, 1}, dpi), {});
}

std::optional<Z_RECTD> FindMLShapeInk(const _MYSHAPE& shape, std::string_view presetName,
                                      std::span<const AdjustValue> adjustValues) {
  const Geometry* preset = LoadPresetShape(presetName);
  return preset ? FindShapePathsInk(shape, *preset, {1, 1}, adjustValues) : std::nullopt;
}

std::optional<Z_RECTD> FindCustomGeometryInk(const _MYSHAPE& shape, XmlNode element, Z_POINTD dpi) {
  return FindShapePathsInk(shape, ReadCustomGeometry(element), EmuToPixels({1, 1}, dpi), {});
}

}  // namespace XlsxMultiplatform::shapes
