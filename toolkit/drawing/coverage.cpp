#include "drawing/coverage.h"

#include <cairo.h>

#include <memory>
#include <new>
#include <numeric>

namespace zbdrw {
namespace {

/// A stroke with more dashes than this in one tile looks like a solid one, and is drawn as one.
constexpr double kMaxDashes = 50'000;

/// Hands figures to Cairo, whose fixed-point numbers cannot hold far coordinates. What leaves the window is
/// laid flat along its border, which changes nothing inside it.
class PathWriter {
 public:
  PathWriter(cairo_t* cairo, const PixelBox& window) : m_cairo(cairo), m_window(window) {}

  void Add(const Polyline& figure, bool isClosed) {
    if (BoundsOf(figure.points).Within(m_window).IsEmpty()) return;
    m_last = Held(figure.points.front());
    cairo_move_to(m_cairo, m_last.x, m_last.y);
    ForEachSegment(figure.points, isClosed, [this](Z_POINTD from, Z_POINTD to) { AddSegment(from, to); });
    if (isClosed) cairo_close_path(m_cairo);
  }

  double Length() const { return m_length; }

 private:
  Z_POINTD Held(Z_POINTD point) const {
    return {std::clamp<double>(point.x, m_window.left, m_window.right),
            std::clamp<double>(point.y, m_window.top, m_window.bottom)};
  }

  void AddSegment(Z_POINTD from, Z_POINTD to) {
    const auto crossing = [](double start, double end, double border) {
      return (start < border) == (end < border) ? 0 : (border - start) / (end - start);
    };
    std::array shares = {crossing(from.x, to.x, m_window.left), crossing(from.x, to.x, m_window.right),
                         crossing(from.y, to.y, m_window.top), crossing(from.y, to.y, m_window.bottom)};
    std::ranges::sort(shares);
    for (const double share : shares) {
      if (share > 0) LineTo(Held(Between(from, to, share)));
    }
    LineTo(Held(to));
  }

  void LineTo(Z_POINTD point) {
    cairo_line_to(m_cairo, point.x, point.y);
    m_length += std::hypot(point.x - m_last.x, point.y - m_last.y);
    m_last = point;
  }

  cairo_t* m_cairo;
  PixelBox m_window;
  Z_POINTD m_last{};
  double m_length = 0;
};

/// An empty mask for one tile, and a context that draws on it in device coordinates.
class Tile {
 public:
  Tile(const PixelBox& box, bool isSmooth)
      : m_box(box),
        m_surface(cairo_image_surface_create(CAIRO_FORMAT_A8, box.Width(), box.Height()),
                  cairo_surface_destroy),
        m_cairo(cairo_create(m_surface.get()), cairo_destroy) {
    cairo_translate(Cairo(), -box.left, -box.top);
    cairo_set_antialias(Cairo(), isSmooth ? CAIRO_ANTIALIAS_GOOD : CAIRO_ANTIALIAS_NONE);
  }

  cairo_t* Cairo() const { return m_cairo.get(); }

  /// Cairo is given only values that it accepts, so nothing but memory can have failed.
  Mask Finish() const {
    if (cairo_status(Cairo()) != CAIRO_STATUS_SUCCESS) throw std::bad_alloc();
    cairo_surface_flush(m_surface.get());
    return {m_box, cairo_image_surface_get_data(m_surface.get()),
            static_cast<std::size_t>(cairo_image_surface_get_stride(m_surface.get()))};
  }

 private:
  PixelBox m_box;
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> m_surface;
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> m_cairo;
};

/// Lets `draw(cairo, path)` work on each tile within `reach` of the figures.
template <typename Draw>
void Cover(std::span<const Polyline> figures, int reach, const CoverageRequest& request, const Draw& draw) {
  if (figures.empty()) return;
  ForEachTile(BoundsOf(figures).Grown(reach).Within(request.area), [&](const PixelBox& box) {
    const Tile tile(box, request.isSmooth);
    PathWriter path(tile.Cairo(), box.Grown(reach));
    draw(tile.Cairo(), path);
    request.sink(tile.Finish());
  });
}

void SetDashes(cairo_t* cairo, std::span<const double> dashes, double pathLength) {
  const double period = std::reduce(dashes.begin(), dashes.end());
  if (dashes.empty() || pathLength / period * static_cast<double>(dashes.size()) / 2 > kMaxDashes) return;
  cairo_set_dash(cairo, dashes.data(), static_cast<int>(dashes.size()), 0);
}

}  // namespace

void CoverInterior(std::span<const Polyline> figures, FillMode mode, const CoverageRequest& request) {
  Cover(figures, 0, request, [&](cairo_t* cairo, PathWriter& path) {
    for (const Polyline& figure : figures) path.Add(figure, true);
    cairo_set_fill_rule(cairo,
                        mode == FillMode::Winding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(cairo);
  });
}

void CoverStroke(std::span<const Polyline> figures, const Stroke& stroke, const CoverageRequest& request) {
  Cover(figures, stroke.Reach(), request, [&](cairo_t* cairo, PathWriter& path) {
    for (const Polyline& figure : figures) path.Add(figure, figure.isClosed);
    cairo_set_line_width(cairo, stroke.width);
    cairo_set_miter_limit(cairo, Stroke::kMitreLimit);
    SetDashes(cairo, stroke.dashes, path.Length());
    cairo_stroke(cairo);
  });
}

}  // namespace zbdrw
