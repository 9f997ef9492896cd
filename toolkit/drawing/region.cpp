/*
 * Turns outlines and rectangles into clip regions and merges regions pixel by pixel. An upright
 * rectangle stays a bare box, while another shape gets one coverage byte for each pixel of its
 * box. An empty m_coverage is what marks a box, so a mask must be filled for its whole box, row by
 * row, in the order that IndexOf reads.
 */
#include "drawing/region.h"

#include "drawing/coverage.h"

namespace zbdrw {
namespace {

// With 200 present and 50 in the other, Intersect gives 50, Union 200 and Xor 150.
std::uint8_t Combined(std::uint8_t present, std::uint8_t other, CombineMode mode) {
  switch (mode) {
    case CombineMode::Replace: return other;
    case CombineMode::Intersect: return std::min(present, other);
    case CombineMode::Union: return std::max(present, other);
    case CombineMode::Xor: return static_cast<std::uint8_t>(std::abs(present - other));
    case CombineMode::Exclude: return Multiply(present, kFull - other);
  }
  return present;
}

}  // namespace

Region Region::Of(const Outline& outline, const Affine& transform, const PixelBox& page, Meter& meter) {
  const std::vector<Polyline> figures = Flatten(outline, transform, page, meter);
  if (const auto corners = AsUprightRectangle(figures)) {
    return Region(PixelBox::Between(corners->first, corners->second).Within(page));
  }

  Region region(BoundsOf(figures).Within(page));
  meter.Charge(cost::kBlendedPixel * static_cast<double>(region.m_box.Area()));
  // Starts at zero, so pixels that no mask reaches stay outside the clip.
  region.m_coverage.resize(region.m_box.Area());
  const auto keep = [&region](const Mask& mask) {
    for (int y = mask.box.top; y < mask.box.bottom; ++y) {
      std::copy_n(mask.At(mask.box.left, y), mask.box.Width(),
                  &region.m_coverage[region.IndexOf(mask.box.left, y)]);
    }
  };
  CoverInterior(figures, FillMode::Alternate, {region.m_box, true, keep, meter});
  return region;
}

Region Region::Of(const Z_RECTD& rect, const Affine& transform, const PixelBox& page, Meter& meter) {
  if (!KeepsAxes(transform)) return Of(Outline::Rectangle(rect), transform, page, meter);
  const std::array<Z_POINTD, 4> corners = transform.MapCorners(rect);
  return Region(PixelBox::Between(corners[0], corners[2]).Within(page));
}

void Region::Combine(Region other, CombineMode mode) {
  if (mode == CombineMode::Replace) {
    *this = std::move(other);
    return;
  }
  const bool intersects = mode == CombineMode::Intersect;
  Region result(intersects ? m_box.Within(other.m_box) : m_box.With(other.m_box));
  // Two boxes intersect in a box and need no mask; the other modes can leave holes or steps.
  if (!intersects || !IsBox() || !other.IsBox()) {
    result.m_coverage.reserve(result.m_box.Area());
    for (int y = result.m_box.top; y < result.m_box.bottom; ++y) {
      for (int x = result.m_box.left; x < result.m_box.right; ++x) {
        // Each operand answers 0 outside its own box, so neither needs to span the result.
        result.m_coverage.push_back(Combined(CoverageAt(x, y), other.CoverageAt(x, y), mode));
      }
    }
  }
  *this = std::move(result);
}

}  // namespace zbdrw
