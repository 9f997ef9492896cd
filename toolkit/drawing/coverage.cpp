#include "drawing/coverage.h"

#include <cairo.h>

#include <memory>
#include <new>
#include <numeric>

namespace zbdrw {
namespace {

/// A stroke with more dashes than this in one tile looks like a solid one, and is drawn as one.
constexpr double kMaxDashes = 50'000;
/// Figures longer than this many pixels in one tile are a scribble, for which coarse smoothing is enough.
constexpr double kScribbleLength = 200'000;
/// Cairo's cost grows with the crossings in one stroke, so a long figure is stroked this many points at a
/// time.
constexpr std::size_t kStrokeBatch = 256;

/// Figures with fewer points cross themselves too seldom for it to matter.
constexpr std::size_t kFewPoints = 100;

double LengthOf(std::span<const Z_POINTD> points, bool isClosed) {
  double length = 0;
  ForEachSegment(points, isClosed, [&](Z_POINTD from, Z_POINTD to) { length += Distance(from, to); });
  return length;
}

double CountDashes(double length, std::span<const double> pattern) {
  if (pattern.empty()) return 0;
  return length * static_cast<double>(pattern.size()) / 2 / std::reduce(pattern.begin(), pattern.end());
}

/// The pairs of segments that share a stretch of one axis, from `first` to `last`.
double CountOverlaps(std::span<const Polyline> figures, double Z_POINTD::*axis, int first, int last) {
  struct Pixel {
    double starts = 0;
    double ends = 0;
  };
  std::vector<Pixel> pixels(last - first + 1);
  for (const Polyline& figure : figures) {
    ForEachSegment(figure.points, true, [&](Z_POINTD from, Z_POINTD to) {
      const auto [low, high] = std::minmax(from.*axis, to.*axis);
      if (high <= first || low >= last) return;
      ++pixels[std::max(Snap(low), first) - first].starts;
      ++pixels[std::min(Snap(high), last) - first].ends;
    });
  }
  double pairs = 0;
  double open = 0;
  for (const auto& [starts, ends] : pixels) {
    pairs += starts * (open + starts / 2);
    open += starts - ends;
  }
  return pairs;
}

std::size_t CountPoints(std::span<const Polyline> figures) {
  std::size_t count = 0;
  for (const Polyline& figure : figures) count += figure.points.size();
  return count;
}

/// No more than this many segments cross in the box: two that do overlap both across and down.
double MostCrossings(std::span<const Polyline> figures, const PixelBox& box) {
  if (CountPoints(figures) < kFewPoints) return 0;
  return std::min(CountOverlaps(figures, &Z_POINTD::x, box.left, box.right),
                  CountOverlaps(figures, &Z_POINTD::y, box.top, box.bottom));
}

/// An empty mask for one tile, and the figures as far as they matter to it.
class Tile {
 public:
  Tile(const PixelBox& box, std::vector<Polyline> figures, bool isSmooth, Meter& meter)
      : m_box(box),
        m_meter(meter),
        m_figures(std::move(figures)),
        m_surface(cairo_image_surface_create(CAIRO_FORMAT_A8, box.Width(), box.Height()),
                  cairo_surface_destroy),
        m_cairo(cairo_create(m_surface.get()), cairo_destroy) {
    for (const Polyline& figure : m_figures) m_length += LengthOf(figure.points, figure.isClosed);
    meter.Charge(cost::kTile + cost::kTilePixel * static_cast<double>(box.Area()));
    const cairo_antialias_t smoothing = IsScribble() ? CAIRO_ANTIALIAS_FAST : CAIRO_ANTIALIAS_GOOD;
    cairo_set_antialias(Cairo(), isSmooth ? smoothing : CAIRO_ANTIALIAS_NONE);
    cairo_translate(Cairo(), -box.left, -box.top);
  }

  void Fill(FillMode mode) {
    ChargeEdges(static_cast<double>(CountPoints(m_figures)), m_length, MostCrossings(m_figures, m_box));
    for (const Polyline& figure : m_figures) Trace(figure.points, true);
    // Cairo cuts an upright figure into boxes, one for each crossing. A slanted line without area prevents
    // it.
    if (CountPoints(m_figures) >= kFewPoints) Trace(std::array<Z_POINTD, 2>{{{0, 0}, {1, 1}}}, true);
    cairo_set_fill_rule(Cairo(),
                        mode == FillMode::Winding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(Cairo());
  }

  void Draw(const Stroke& stroke) {
    std::span<const double> dashes = stroke.dashes;
    if (CountDashes(m_length, dashes) > kMaxDashes) dashes = {};
    cairo_set_line_width(Cairo(), stroke.width);
    cairo_set_miter_limit(Cairo(), Stroke::kMitreLimit);
    // Two strokes that share a pixel between them then fill it without a seam.
    cairo_set_operator(Cairo(), CAIRO_OPERATOR_ADD);
    for (const Polyline& figure : m_figures) {
      if (figure.points.size() <= kStrokeBatch) {
        StrokePiece(figure.points, figure.isClosed, dashes, 0);
      } else {
        StrokeInBatches(figure, dashes);
      }
    }
  }

  /// Cairo is given only values that it accepts, so nothing but memory can have failed.
  Mask Finish() const {
    if (cairo_status(Cairo()) != CAIRO_STATUS_SUCCESS) throw std::bad_alloc();
    cairo_surface_flush(m_surface.get());
    return {m_box, cairo_image_surface_get_data(m_surface.get()),
            static_cast<std::size_t>(cairo_image_surface_get_stride(m_surface.get()))};
  }

 private:
  cairo_t* Cairo() const { return m_cairo.get(); }

  bool IsScribble() const { return m_length > kScribbleLength; }

  /// `length` is that of all the edges together.
  void ChargeEdges(double count, double length, double crossings) {
    m_meter.Charge(cost::kEdge * count + (IsScribble() ? cost::kCoarseEdgePixel : cost::kEdgePixel) * length +
                   cost::kCrossing * crossings);
  }

  /// Each segment and each dash is a band of four edges, which can cross those within a pen's width of it.
  void ChargeStroke(std::span<const Z_POINTD> points, bool isClosed, std::span<const double> dashes) {
    constexpr double kBandCrossing = 40;  // as measured, in crossings of two edges
    const double length = LengthOf(points, isClosed);
    const double bands = static_cast<double>(points.size()) + CountDashes(length, dashes);
    const double width = std::min<double>(cairo_get_line_width(Cairo()), m_box.Width() + m_box.Height());
    const double neighbours = bands * std::min(width / std::max(length, 1.0), 1.0);
    const double crossings = MostCrossings(std::array{Polyline{{points.begin(), points.end()}}}, m_box);
    ChargeEdges(4 * bands, 2 * (length + bands * width), 4 * bands * neighbours + kBandCrossing * crossings);
  }

  void Trace(std::span<const Z_POINTD> points, bool isClosed) {
    cairo_new_sub_path(Cairo());
    for (const Z_POINTD point : points) cairo_line_to(Cairo(), point.x, point.y);
    if (isClosed) cairo_close_path(Cairo());
  }

  void StrokePiece(std::span<const Z_POINTD> points, bool isClosed, std::span<const double> dashes,
                   double phase) {
    ChargeStroke(points, isClosed, dashes);
    Trace(points, isClosed);
    cairo_set_dash(Cairo(), dashes.data(), static_cast<int>(dashes.size()), phase);
    cairo_stroke(Cairo());
  }

  /// The batches meet in the middle of a segment, where no corner is lost.
  void StrokeInBatches(const Polyline& figure, std::span<const double> dashes) {
    std::vector<Z_POINTD> batch = {figure.points.front()};
    double phase = 0;
    ForEachSegment(figure.points, figure.isClosed, [&](Z_POINTD from, Z_POINTD to) {
      if (batch.size() == kStrokeBatch) {
        batch.push_back(Between(from, to, 0.5));
        StrokePiece(batch, false, dashes, phase);
        phase += LengthOf(batch, false);
        batch.erase(batch.begin(), batch.end() - 1);
      }
      batch.push_back(to);
    });
    StrokePiece(batch, false, dashes, phase);
  }

  PixelBox m_box;
  Meter& m_meter;
  std::vector<Polyline> m_figures;
  double m_length = 0;
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> m_surface;
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> m_cairo;
};

/// Lets `draw` work on each tile within `reach` of the figures. Cairo's fixed-point numbers cannot hold far
/// coordinates, so it gets the figures folded around the tile.
template <typename Draw>
void Cover(std::span<const Polyline> figures, int reach, bool closesAll, const CoverageRequest& request,
           const Draw& draw) {
  if (figures.empty()) return;
  ForEachTile(BoundsOf(figures).Grown(reach).Within(request.area), [&](const PixelBox& box) {
    const PixelBox window = box.Grown(reach);
    std::vector<Polyline> folded;
    for (const Polyline& figure : figures) {
      request.meter.Charge(cost::kPoint * static_cast<double>(figure.points.size()));
      if (BoundsOf(figure.points).Within(window).IsEmpty()) continue;
      folded.push_back(Fold(figure.points, figure.isClosed || closesAll, window));
    }
    Tile tile(box, std::move(folded), request.isSmooth, request.meter);
    draw(tile);
    request.sink(tile.Finish());
  });
}

}  // namespace

void CoverInterior(std::span<const Polyline> figures, FillMode mode, const CoverageRequest& request) {
  Cover(figures, 0, true, request, [mode](Tile& tile) { tile.Fill(mode); });
}

void CoverStroke(std::span<const Polyline> figures, const Stroke& stroke, const CoverageRequest& request) {
  Cover(figures, stroke.Reach(), false, request, [&stroke](Tile& tile) { tile.Draw(stroke); });
}

}  // namespace zbdrw
