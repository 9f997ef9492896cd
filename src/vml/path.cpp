/*
 * Reads a path string command by command and draws it through the engine. Run takes commands off
 * m_text, Execute has ReadGroup scale their points to the box, and Apply hands each group to the
 * method that adds the segment to the engine path. That path is created on first use; EndSubPath
 * strokes and fills it, adds the line ends and clears it for the next sub-path. Lines, curves and
 * quadrants begin at m_current, where the step before them ended, and m_visited records the points
 * from which the line ends take their direction.
 */
#include "vml/path.h"

#include <numbers>
#include <vector>

#include "base/name_table.h"
#include "base/status.h"
#include "vml/syntax.h"

namespace XlsxMultiplatform::vml {
namespace {

constexpr double kFullTurn = 360;
constexpr double kQuarterTurn = 90;

/// Engines of this kind begin a figure only with a line.
constexpr zbdrw::EngineType kAnchoringEngine = 1;

enum class Verb : std::uint8_t { Move, Line, Curve, Quadrants, Arc, Skip, Close, NoFill, NoStroke, End };

struct Command {
  Verb verb;
  std::size_t points = 0;  ///< in each group of parameters
  bool isRelative = false;
  bool isClockwise = false;
  bool leavesAlongX = false;
};

// The first row whose name starts the text wins. No one-letter name here begins a two-letter one,
// so the order is free; a new name that extends an existing one must stand before it.
constexpr Named<Command> kCommands[] = {
    {"m", {Verb::Move, 1}},
    {"t", {.verb = Verb::Move, .points = 1, .isRelative = true}},
    {"l", {Verb::Line, 1}},
    {"r", {.verb = Verb::Line, .points = 1, .isRelative = true}},
    {"c", {Verb::Curve, 3}},
    {"v", {.verb = Verb::Curve, .points = 3, .isRelative = true}},
    {"x", {Verb::Close}},
    {"e", {Verb::End}},
    {"nf", {Verb::NoFill}},
    {"ns", {Verb::NoStroke}},
    {"qx", {.verb = Verb::Quadrants, .points = 1, .leavesAlongX = true}},
    {"qy", {Verb::Quadrants, 1}},
    {"at", {Verb::Arc, 4}},
    {"ar", {Verb::Arc, 4}},
    {"wa", {.verb = Verb::Arc, .points = 4, .isClockwise = true}},
    {"wr", {.verb = Verb::Arc, .points = 4, .isClockwise = true}},
    {"ae", {Verb::Skip, 3}},
    {"al", {Verb::Skip, 3}},
    {"qb", {Verb::Skip, 1}},
};

/// Takes a command off `text`, or else one character.
std::optional<Command> TakeCommand(std::string_view& text) {
  const auto* row =
      std::ranges::find_if(kCommands, [&](const auto& named) { return text.starts_with(named.name); });
  const bool isKnown = row != std::end(kCommands);
  // An unknown character is dropped alone, so separators and leftover parameters are stepped over
  // and the loop in Run moves on every time. The text must not be empty.
  text.remove_prefix(isKnown ? row->name.size() : 1);
  return isKnown ? std::optional(row->value) : std::nullopt;
}

/// Degrees from the x axis, clockwise, from 0 up to a full turn.
double AngleFrom(Z_POINTD centre, Z_POINTD point) {
  // With y pointing down, a point straight above the centre is at -90 degrees, which is returned
  // as 270.
  const double degrees = std::atan2(point.y - centre.y, point.x - centre.x) * 180 / std::numbers::pi;
  return degrees < 0 ? degrees + kFullTurn : degrees;
}

class PathInterpreter {
 public:
  PathInterpreter(Engine& engine, const Z_RECTD& box, const _VMLSHAPEDEF& shape, const ShapePaint& paint)
      : m_engine(engine), m_box(box), m_shape(shape), m_paint(paint), m_text(shape.path) {}

  void Run() {
    while (!m_text.empty()) {
      if (const std::optional<Command> command = TakeCommand(m_text)) Execute(*command);
    }
    if (!m_hasEnded) EndSubPath();
  }

 private:
  using Points = std::array<Z_POINTD, 4>;

  void Execute(Command command) {
    Z_POINTD origin = command.isRelative ? m_current : m_corner;
    // The body runs at least once, so commands without points take effect and a command whose
    // points are left out reads them as 0. A move uses one point; what follows it is skipped by
    // TakeCommand.
    do {
      Apply(command, ReadGroup(command, origin));
      // For `r` the origin moves on with each point, while all groups of one `v` count from where
      // the command began.
      if (command.verb == Verb::Line && command.isRelative) origin = m_current;
      command.leavesAlongX = !command.leavesAlongX;
    } while (command.points > 0 && command.verb != Verb::Move && HasParameters());
  }

  bool HasParameters() const { return !m_text.empty() && !IsVmlPathCommandChar(m_text.front()); }

  Points ReadGroup(const Command& command, Z_POINTD origin) {
    Points points{};
    for (Z_POINTD& point : std::span(points).first(command.points)) {
      const Z_POINTD units = ReadVmlPathPoint(m_text, m_shape.formulas);
      const Z_POINTD pixels{units.x / m_shape.coordSize.x * m_box.width,
                            units.y / m_shape.coordSize.y * m_box.height};
      // The offset is truncated by itself and added to an origin on whole pixels: in a box 100
      // wide with 21600 units, 5000 is 23.1 and lands 23 pixels from the origin.
      point = {origin.x + std::trunc(pixels.x), origin.y + std::trunc(pixels.y)};
    }
    return points;
  }

  void Apply(const Command& command, const Points& points) {
    switch (command.verb) {
      case Verb::Move: return MoveTo(points[0]);
      case Verb::Line: return LineTo(points[0]);
      case Verb::Curve: return CurveTo(points[0], points[1], points[2]);
      case Verb::Quadrants: return QuadrantTo(points[0], command.leavesAlongX);
      case Verb::Arc: return AddVmlArcToPath(points, command.isClockwise);
      // Takes the last point of the group and leaves both the engine path and m_visited alone.
      case Verb::Skip: m_current = points[command.points - 1]; return;
      case Verb::Close: return Close();
      case Verb::NoFill: m_isFilled = false; return;
      case Verb::NoStroke: m_isStroked = false; return;
      case Verb::End: return EndSubPath();
    }
  }

  zbdrw::GraphicsPath& Path() {
    if (!m_path) m_path = CreateDrawPath(m_engine);
    return *m_path;
  }

  void ArriveAt(Z_POINTD point) {
    m_current = point;
    m_visited.push_back(point);
  }

  void AnchorFigure(Z_POINTD start) {
    // Adds a line of no length at the start, once for each figure. MoveTo, Close and EndSubPath
    // clear the mark, so an arc or quadrant that begins a figure without a move gets its anchor
    // too.
    if (m_needsAnchors && !std::exchange(m_isAnchored, true)) Check(Path().AddLine(start, start));
  }

  void MoveTo(Z_POINTD point) {
    Check(Path().StartFigure());
    m_isAnchored = false;
    AnchorFigure(point);
    ArriveAt(point);
  }

  void LineTo(Z_POINTD point) {
    Check(Path().AddLine(m_current, point));
    ArriveAt(point);
  }

  void CurveTo(Z_POINTD control1, Z_POINTD control2, Z_POINTD point) {
    Check(Path().AddBezier(m_current, control1, control2, point));
    ArriveAt(point);
  }

  void QuadrantTo(Z_POINTD end, bool leavesAlongX) {
    const Z_POINTD step{end.x - m_current.x, end.y - m_current.y};
    // Without extent along one axis there is no quarter of an ellipse, so a line takes its place.
    if (step.x == 0 || step.y == 0) return LineTo(end);
    // The centre lies at right angles to the direction in which the curve leaves. From (0, 0) to
    // (10, 20) along x it is (0, 20); the start angle is then 270, and the sweep is clockwise
    // because the product of the steps is positive.
    const Z_POINTD centre = leavesAlongX ? Z_POINTD{m_current.x, end.y} : Z_POINTD{end.x, m_current.y};
    const bool isClockwise = (step.x * step.y > 0) == leavesAlongX;
    AnchorFigure(m_current);
    Check(Path().AddArc(Inflated({centre.x, centre.y, 0, 0}, std::abs(step.x), std::abs(step.y)),
                        AngleFrom(centre, m_current), isClockwise ? kQuarterTurn : -kQuarterTurn));
    ArriveAt(end);
  }

  void AddVmlArcToPath(const Points& points, bool isClockwise) {
    const auto [topLeft, bottomRight, from, to] = points;
    const Z_RECTD ellipse = RectFromEdges(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
    const double start = AngleFrom(Center(ellipse), from);
    // From 10 to 350 degrees the clockwise sweep is 340 and the other one 340 - 360 = -20. Equal
    // angles give 0, which adds no arc but still moves to the end point.
    double sweep = AngleFrom(Center(ellipse), to) - start;
    if (isClockwise && sweep < 0) sweep += kFullTurn;
    if (!isClockwise && sweep > 0) sweep -= kFullTurn;
    if (HasArea(ellipse) && sweep != 0) {
      AnchorFigure(from);
      Check(Path().AddArc(ellipse, start, sweep));
    }
    ArriveAt(to);
  }

  void Close() {
    Check(Path().CloseFigure());
    m_isAnchored = false;
  }

  void EndSubPath() {
    // Set even when the sub-path is empty: after any `e`, Run no longer draws what is left at the
    // end.
    m_hasEnded = true;
    if (!m_path) return;
    const DrawPen noPen;
    const DrawBrush noBrush;
    // A sub-path that turns down both is filled.
    StrokeAndFillDrawPath(m_engine, m_path, m_isStroked ? m_paint.pen : noPen,
                          m_isFilled || !m_isStroked ? m_paint.brush : noBrush);
    DrawLineEnds();
    m_path.reset();
    m_isFilled = m_isStroked = true;
    m_isAnchored = false;
  }

  void DrawLineEnds() {
    // A single point gives no direction. The start head looks from the second point back to the
    // first; as m_visited is not cleared between sub-paths, that is the first point of the whole
    // path.
    if (m_visited.size() < 2) return;
    DrawVmlLineEnd(m_engine, m_visited[1], m_visited[0], m_paint.pen, m_paint.lineEndStart,
                   m_paint.lineWidth);
    DrawVmlLineEnd(m_engine, m_visited[m_visited.size() - 2], m_current, m_paint.pen, m_paint.lineEndEnd,
                   m_paint.lineWidth);
  }

  Engine& m_engine;
  const Z_RECTD m_box;
  const _VMLSHAPEDEF& m_shape;
  const ShapePaint& m_paint;
  // Members are initialised in the order of their declaration, so m_box must stay above this one,
  // and this one above m_current.
  const Z_POINTD m_corner{std::trunc(m_box.x), std::trunc(m_box.y)};
  const bool m_needsAnchors = Z_Drw_GetDefaultEngine() == kAnchoringEngine;

  std::string_view m_text;  ///< what is still to be read
  DrawPath m_path;          ///< null while the sub-path is empty
  Z_POINTD m_current = m_corner;
  std::vector<Z_POINTD> m_visited;  ///< the ends of all segments so far
  bool m_isFilled = true;
  bool m_isStroked = true;
  bool m_isAnchored = false;
  bool m_hasEnded = false;
};

}  // namespace

Z_POINTD ReadVmlPathPoint(std::string_view& text, const Formulas& formulas) {
  // Separate statements fix the order: x is taken off the text before y.
  const double x = formulas.GetVmlFormulaOperand(TakeListItem(text));
  const double y = formulas.GetVmlFormulaOperand(TakeListItem(text));
  return {x, y};
}

void DrawVmlPath(Engine& engine, const Z_RECTD& box, const _VMLSHAPEDEF& shape, const ShapePaint& paint) {
  PathInterpreter(engine, box, shape, paint).Run();
}

}  // namespace XlsxMultiplatform::vml
