// The part of the bitmap that a clip leaves open.
#pragma once

#include <zembra/drawing.h>

#include <vector>

#include "drawing/meter.h"
#include "drawing/outline.h"

namespace zbdrw {

/// Nearly always a box; only other shapes need a mask.
class Region {
 public:
  explicit Region(const PixelBox& box) : m_box(box.IsEmpty() ? PixelBox{} : box) {}
  /// The inside of the outline, as far as it lies on `page`.
  static Region Of(const Outline& outline, const Affine& transform, const PixelBox& page, Meter& meter);
  static Region Of(const Z_RECTD& rect, const Affine& transform, const PixelBox& page, Meter& meter);

  const PixelBox& Bounds() const { return m_box; }
  bool IsBox() const { return m_coverage.empty(); }

  std::uint8_t CoverageAt(int x, int y) const {
    if (!m_box.Contains(x, y)) return 0;
    return IsBox() ? kFull : m_coverage[IndexOf(x, y)];
  }

  void Combine(Region other, CombineMode mode);

 private:
  std::size_t IndexOf(int x, int y) const {
    return static_cast<std::size_t>(y - m_box.top) * m_box.Width() + (x - m_box.left);
  }

  PixelBox m_box;
  std::vector<std::uint8_t> m_coverage;
};

}  // namespace zbdrw
