/*
 * Turns outlines into polylines on the device and answers questions about them. Flatten feeds each
 * step to a Flattener, which maps it, halves curves until they are nearly straight and collects
 * the finished figures. Figures with a point that is no number, or with fewer than two points, are
 * dropped there, and BoundsOf relies on getting no empty ones. Fold, IsUpright and
 * AsUprightRectangle work on the points alone.
 */
#include "drawing/polyline.h"

namespace zbdrw {
namespace {

using Curve = std::array<Z_POINTD, 4>;

/// How far, in pixels, a control point may lie from where it would be if its curve were a line.
constexpr double kFlatness = 0.1;

/// One curve can become thousands of points, and a point takes some 200 bytes on its way to the pixels.
constexpr std::size_t kMaxPoints = 1'000'000;

bool IsFlat(const Curve& curve) {
  // A straight line written as a cubic has its control points at one and two thirds of the way:
  // from (0, 0) to (30, 0) they belong at (10, 0) and (20, 0).
  return Distance(curve[1], Between(curve[0], curve[3], 1.0 / 3)) <= kFlatness &&
         Distance(curve[2], Between(curve[0], curve[3], 2.0 / 3)) <= kFlatness;
}

class Flattener {
 public:
  Flattener(const Affine& transform, const PixelBox& window, Meter& meter)
      : m_transform(transform), m_window(window), m_meter(meter) {}

  void Add(const Outline::Step& step) {
    switch (step.verb) {
      // A move ends the figure before it and then adds its own point as the first of the next.
      case Outline::Verb::Move: EndFigure(); [[fallthrough]];
      case Outline::Verb::Line: AddPoint(ToDevice(step.end)); break;
      case Outline::Verb::Curve:
        // The curve starts at the last point collected, so a step with a point must have come
        // before it in the figure.
        AddCurve({m_figure.points.back(), ToDevice(step.controls[0]), ToDevice(step.controls[1]),
                  ToDevice(step.end)});
        break;
      // Only marks the figure; the next move or Finish stores it.
      case Outline::Verb::Close: m_figure.isClosed = true; break;
    }
  }

  std::vector<Polyline> Finish() {
    EndFigure();
    return std::move(m_figures);
  }

 private:
  void AddPoint(Z_POINTD point) {
    // Counts the points of all figures together, since they are held in memory at the same time.
    if (++m_pointCount > kMaxPoints) throw std::bad_alloc();
    m_meter.Charge(cost::kPoint);
    m_figure.points.push_back(point);
  }

  Z_POINTD ToDevice(Z_POINTD point) {
    const Z_POINTD mapped = m_transform.Map(point);
    if (IsNumber(mapped)) {
      return {std::clamp(mapped.x, -kFarthest, kFarthest), std::clamp(mapped.y, -kFarthest, kFarthest)};
    }
    // The whole figure is given up in EndFigure. Until then the origin stands in for the point, so
    // that the steps that follow have numbers to work with.
    m_isBroken = true;
    return {};
  }

  /// Each halving makes a curve four times as flat, so that the largest takes fewer than twenty.
  void AddCurve(const Curve& curve) {
    // A curve lies within the bounds of its four points, so one whose bounds miss the window can
    // become a line unseen. Only the end is added, as the start is already there.
    if (IsFlat(curve) || BoundsOf(curve).Within(m_window).IsEmpty()) return AddPoint(curve[3]);
    const auto middle = [](Z_POINTD a, Z_POINTD b) { return Between(a, b, 0.5); };
    const Z_POINTD first = middle(curve[0], curve[1]);
    const Z_POINTD inner = middle(curve[1], curve[2]);
    const Z_POINTD last = middle(curve[2], curve[3]);
    // The point halfway along the curve: (0, 0), (0, 4), (4, 4), (4, 0) split at (2, 3). Both
    // halves contain it, and the first must be added first to keep the points in order.
    const Z_POINTD split = middle(middle(first, inner), middle(inner, last));
    AddCurve({curve[0], first, middle(first, inner), split});
    AddCurve({split, middle(inner, last), last, curve[3]});
  }

  void EndFigure() {
    std::vector<Z_POINTD>& points = m_figure.points;
    // Drops the repeated first point, which ForEachSegment would otherwise visit as a segment of
    // no length. A closed figure has at least one point, so front() is valid.
    if (m_figure.isClosed && AreEqual(points.front(), points.back())) points.pop_back();
    if (points.size() > 1 && !m_isBroken) m_figures.push_back(std::move(m_figure));
    m_figure = {};
    m_isBroken = false;
  }

  Affine m_transform;
  PixelBox m_window;
  Meter& m_meter;
  std::size_t m_pointCount = 0;
  std::vector<Polyline> m_figures;
  Polyline m_figure;
  bool m_isBroken = false;
};

}  // namespace

std::vector<Polyline> Flatten(const Outline& outline, const Affine& transform, const PixelBox& window,
                              Meter& meter) {
  Flattener flattener(transform, window, meter);
  for (const Outline::Step& step : outline.Steps()) flattener.Add(step);
  return flattener.Finish();
}

Polyline Fold(std::span<const Z_POINTD> points, bool isClosed, const PixelBox& window) {
  Polyline folded = {.isClosed = isClosed};
  const auto add = [&](Z_POINTD point) {
    folded.points.push_back({std::clamp<double>(point.x, window.left, window.right),
                             std::clamp<double>(point.y, window.top, window.bottom)});
  };
  const auto crossing = [](double start, double end, double border) {
    // Zero stands for no crossing. Past this test the ends lie on different sides of the border,
    // so the divisor is not zero.
    return (start < border) == (end < border) ? 0 : (border - start) / (end - start);
  };
  ForEachSegment(points, isClosed, [&](Z_POINTD from, Z_POINTD to) {
    std::array shares = {crossing(from.x, to.x, window.left), crossing(from.x, to.x, window.right),
                         crossing(from.y, to.y, window.top), crossing(from.y, to.y, window.bottom)};
    // In order along the segment, or the line would run back and forth. In a window from 0 to 100,
    // (-50, 20) to (150, 60) crosses at 0.25 and 0.75 and becomes (0, 20), (0, 30), (100, 50),
    // (100, 60).
    std::ranges::sort(shares);
    add(from);
    for (const double share : shares) {
      if (share > 0) add(Between(from, to, share));
    }
  });
  // Each segment adds only its start, so an open figure still lacks its last point. It must have
  // one.
  if (!isClosed) add(points.back());
  return folded;
}

bool IsUpright(std::span<const Z_POINTD> points, bool isClosed) {
  bool isUpright = std::ranges::all_of(points, IsNumber);
  ForEachSegment(points, isClosed, [&isUpright](Z_POINTD from, Z_POINTD to) {
    isUpright = isUpright && (AreEqual(from.x, to.x) || AreEqual(from.y, to.y));
  });
  return isUpright;
}

std::optional<std::pair<Z_POINTD, Z_POINTD>> AsUprightRectangle(std::span<const Polyline> figures) {
  if (figures.size() != 1) return std::nullopt;
  const std::vector<Z_POINTD>& points = figures.front().points;
  const bool hasFourCorners = points.size() == 4 || (points.size() == 5 && AreEqual(points[0], points[4]));
  // Tested as closed even if the figure is open. Equal second and fourth points mean a line that
  // doubles back, such as (0, 0), (10, 0), (10, 5), (10, 0), which is upright but encloses
  // nothing.
  if (!hasFourCorners || !IsUpright(points, true) || AreEqual(points[1], points[3])) return std::nullopt;
  return std::pair(points[0], points[2]);
}

PixelBox BoundsOf(std::span<const Z_POINTD> points) {
  // There must be at least one point, as minmax has no answer for an empty range.
  const auto [left, right] = std::ranges::minmax(points, {}, &Z_POINTD::x);
  const auto [top, bottom] = std::ranges::minmax(points, {}, &Z_POINTD::y);
  return PixelBox::Between({left.x, top.y}, {right.x, bottom.y}).Grown(1);
}

PixelBox BoundsOf(std::span<const Polyline> figures) {
  PixelBox bounds;
  for (const Polyline& figure : figures) bounds = bounds.With(BoundsOf(figure.points));
  return bounds;
}

}  // namespace zbdrw
