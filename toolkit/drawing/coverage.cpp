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

double LengthOf(std::span<const Z_POINTD> points, bool isClosed) {
  double length = 0;
  ForEachSegment(points, isClosed, [&](Z_POINTD from, Z_POINTD to) { length += Distance(from, to); });
  return length;
}

/// An empty mask for one tile, and the figures as far as they matter to it.
class Tile {
 public:
  Tile(const PixelBox& box, std::vector<Polyline> figures, bool isSmooth)
      : m_box(box),
        m_figures(std::move(figures)),
        m_surface(cairo_image_surface_create(CAIRO_FORMAT_A8, box.Width(), box.Height()),
                  cairo_surface_destroy),
        m_cairo(cairo_create(m_surface.get()), cairo_destroy) {
    for (const Polyline& figure : m_figures) m_length += LengthOf(figure.points, figure.isClosed);
    const cairo_antialias_t smoothing =
        m_length > kScribbleLength ? CAIRO_ANTIALIAS_FAST : CAIRO_ANTIALIAS_GOOD;
    cairo_set_antialias(Cairo(), isSmooth ? smoothing : CAIRO_ANTIALIAS_NONE);
    cairo_translate(Cairo(), -box.left, -box.top);
  }

  void Fill(FillMode mode) {
    for (const Polyline& figure : m_figures) Trace(figure.points, true);
    cairo_set_fill_rule(Cairo(),
                        mode == FillMode::Winding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(Cairo());
  }

  void Draw(const Stroke& stroke) {
    std::span<const double> dashes = stroke.dashes;
    const double period = std::reduce(dashes.begin(), dashes.end());
    if (m_length * static_cast<double>(dashes.size()) / 2 > kMaxDashes * period) dashes = {};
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

  void Trace(std::span<const Z_POINTD> points, bool isClosed) {
    cairo_new_sub_path(Cairo());
    for (const Z_POINTD point : points) cairo_line_to(Cairo(), point.x, point.y);
    if (isClosed) cairo_close_path(Cairo());
  }

  void StrokePiece(std::span<const Z_POINTD> points, bool isClosed, std::span<const double> dashes,
                   double phase) {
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
      if (BoundsOf(figure.points).Within(window).IsEmpty()) continue;
      folded.push_back(Fold(figure.points, figure.isClosed || closesAll, window));
    }
    Tile tile(box, std::move(folded), request.isSmooth);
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
