#include "drawing/objects.h"

#include <array>

namespace zbdrw {
namespace {

using zbkrn::Guarded;

/// No dash or gap is shorter than this share of the pen's width, so that a wide pen cannot cost without
/// bound.
constexpr double kShortestDash = 1.0 / 16;
/// Longer than any figure that Cairo is given.
constexpr double kLongestDash = 1e6;

/// In widths of the pen.
std::span<const double> StandardDashes(DashStyle dash) {
  static constexpr std::array<double, 6> kDashDotDot = {3, 1, 1, 1, 1, 1};
  switch (dash) {
    case DashStyle::Dash: return std::span(kDashDotDot).first(2);
    case DashStyle::Dot: return std::span(kDashDotDot).last(2);
    case DashStyle::DashDot: return std::span(kDashDotDot).first(4);
    case DashStyle::DashDotDot: return kDashDotDot;
    default: return {};
  }
}

std::uint64_t PatternOf(HatchStyle hatch) {
  constexpr std::uint64_t kHorizontal = 0x00000000000000FF;
  constexpr std::uint64_t kVertical = 0x0101010101010101;
  constexpr std::uint64_t kFalling = 0x8040201008040201;
  constexpr std::uint64_t kRising = 0x0102040810204080;
  switch (hatch) {
    case HatchStyle::Cross: return kHorizontal | kVertical;
    case HatchStyle::DiagonalCross: return kFalling | kRising;
    case HatchStyle::Rising: return kRising;
    case HatchStyle::Falling: return kFalling;
    case HatchStyle::Vertical: return kVertical;
    default: return kHorizontal;
  }
}

/// As std::clamp, but what is no number becomes the least.
double Bounded(double value, double least, double most) {
  return value > least ? std::min(value, most) : least;
}

class RasterPathData final : public PathData {
 public:
  explicit RasterPathData(Outline outline) : m_outline(std::move(outline)) {}
  static const Outline& Of(const PathData& data) {
    return static_cast<const RasterPathData&>(data).m_outline;
  }

 private:
  Outline m_outline;
};

}  // namespace

Result RasterPen::SetDashPattern(std::span<const double> lengths) {
  return Guarded([&] {
    m_pattern.assign(lengths.begin(), lengths.end());
    // The second time through an odd number of lengths, dashes and gaps change places.
    if (lengths.size() % 2 == 1) m_pattern.insert(m_pattern.end(), lengths.begin(), lengths.end());
  });
}

Stroke RasterPen::StrokeUnder(const Affine& transform) const {
  const double scale = std::sqrt(std::abs(transform.m11 * transform.m22 - transform.m12 * transform.m21));
  Stroke stroke = {
      .color = m_color, .width = Bounded(m_width * scale, 1, Stroke::kMaxWidth), .coversEnds = m_width <= 1};
  const bool isCustom = m_dash == DashStyle::Custom;
  for (const double length : isCustom ? m_pattern : StandardDashes(m_dash)) {
    const double shortest = std::max(1.0, stroke.width * kShortestDash);
    stroke.dashes.push_back(Bounded(length * (isCustom ? scale : stroke.width), shortest, kLongestDash));
  }
  return stroke;
}

// Lines on a ground of their own colour could not be seen, so the ground is then left as it is.
RasterBrush::RasterBrush(HatchStyle hatch, Color foreground, Color background)
    : m_paint{foreground, background == foreground ? Color{} : background, PatternOf(hatch)} {}

Result RasterPath::StartFigure() {
  m_outline.EndFigure();
  return Z_SUCCESS;
}

Result RasterPath::CloseFigure() {
  return Guarded([&] { m_outline.CloseFigure(); });
}

Result RasterPath::AddLine(Z_POINTD from, Z_POINTD to) { return AddLines(std::array{from, to}); }

Result RasterPath::AddLines(std::span<const Z_POINTD> points) {
  return Guarded([&] { m_outline.AddLines(points); });
}

Result RasterPath::AddBezier(Z_POINTD from, Z_POINTD control1, Z_POINTD control2, Z_POINTD to) {
  return Guarded([&] {
    m_outline.LineTo(from);
    m_outline.CurveTo(control1, control2, to);
  });
}

Result RasterPath::AddArc(const Z_RECTD& box, double start, double sweep) {
  return Guarded([&] { m_outline.AddArc(box, start, sweep); });
}

Result RasterPath::AddPolygon(std::span<const Z_POINTD> points) {
  return Guarded([&] { m_outline.Append(Outline::Polygon(points)); });
}

Result RasterPath::AddString(Engine& /*engine*/, std::u16string_view text, const Font& font, Z_POINTD origin,
                             const StringFormat& format) {
  return Guarded([&] { m_outline.Append(OutlineOf(RasterFormat::Of(format).At(origin, text, font))); });
}

Result RasterPath::GetPathData(PathData** data) const {
  return Create(data, [&] { return std::make_unique<RasterPathData>(m_outline); });
}

Result RasterPath::AddPathData(const PathData& data) {
  return Guarded([&] { m_outline.Append(RasterPathData::Of(data)); });
}

}  // namespace zbdrw
