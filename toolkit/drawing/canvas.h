// The only code of the engine that writes pixels.
#pragma once

#include "drawing/meter.h"
#include "drawing/paint.h"
#include "drawing/region.h"
#include "kernel/bitmap.h"

namespace zbdrw {

/// A 24-bit bitmap behind a clip. Without a bitmap it has no pixels, and everything is clipped away.
class Canvas {
 public:
  Canvas(const _BITMAPHANDLE& bitmap, Meter& meter) : m_bitmap(bitmap), m_meter(meter) {}

  /// Whatever is painted pays here.
  Meter& GetMeter() const { return m_meter; }

  PixelBox Page() const { return {0, 0, m_bitmap.Width, m_bitmap.Height}; }
  /// Nothing outside this box can be painted.
  const PixelBox& Visible() const { return m_clip.Bounds(); }
  /// The region must lie on the page.
  void Clip(Region region, CombineMode mode) { m_clip.Combine(std::move(region), mode); }

  void Fill(const PixelBox& box, const Paint& paint);
  void Fill(const Mask& mask, const Paint& paint);

  /// Lays `colorAt(x, y)` over each pixel of the box: the general way, of which the others are quick cases.
  template <typename ColorAt>
  void Compose(const PixelBox& box, const ColorAt& colorAt) {
    const PixelBox visible = box.Within(Visible());
    if (visible.IsEmpty()) return;
    for (int y = visible.top; y < visible.bottom; ++y) {
      m_meter.Charge(cost::kRow + cost::kBlendedPixel * visible.Width());
      std::uint8_t* pixel = PixelAt(visible.left, y);
      for (int x = visible.left; x < visible.right; ++x, pixel += kPixelBytes) {
        const Color color = colorAt(x, y);
        Blend(pixel, color, m_clip.IsBox() ? color.alpha : Multiply(color.alpha, m_clip.CoverageAt(x, y)));
      }
    }
  }

 private:
  static constexpr std::size_t kPixelBytes = 3;

  static void Blend(std::uint8_t* pixel, Color color, unsigned alpha) {
    // Out of 256, so that the division is a shift.
    const int weight = static_cast<int>(alpha + alpha / 128);
    const auto blend = [weight](std::uint8_t& below, int above) {
      below = static_cast<std::uint8_t>(below + (((above - below) * weight + 128) >> 8));
    };
    blend(pixel[zbkrn::kBlue], color.blue);
    blend(pixel[zbkrn::kGreen], color.green);
    blend(pixel[zbkrn::kRed], color.red);
  }

  static void SetRun(std::uint8_t* pixel, int count, Color color);
  static void BlendRun(std::uint8_t* pixel, const std::uint8_t* coverage, int count, Color color);

  bool CanOverwrite(const Paint& paint) const {
    return paint.IsSolid() && paint.foreground.alpha == kFull && m_clip.IsBox();
  }

  std::uint8_t* PixelAt(std::size_t x, std::size_t y) const {
    return m_bitmap.pData + y * m_bitmap.BytesPerLine + x * kPixelBytes;
  }

  _BITMAPHANDLE m_bitmap;
  Meter& m_meter;
  Region m_clip{Page()};
};

/// The colour with its alpha multiplied by a coverage.
inline Color Faded(Color color, std::uint8_t coverage) {
  color.alpha = Multiply(color.alpha, coverage);
  return color;
}

}  // namespace zbdrw
