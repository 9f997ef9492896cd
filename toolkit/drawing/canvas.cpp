/*
 * Fills boxes and masks with a paint. An opaque solid colour under a box-shaped clip goes the
 * quick way: the area is cut to the visible box, the meter is charged for it, and bytes are
 * written straight into the bitmap. The rest goes to Compose, which asks for a colour pixel by
 * pixel, does its own charging and reckons with the clip's coverage.
 */
#include "drawing/canvas.h"

#include <cstring>

namespace zbdrw {

void Canvas::SetRun(std::uint8_t* pixel, int count, Color color) {
  for (int i = 0; i < count; ++i, pixel += kPixelBytes) {
    pixel[zbkrn::kBlue] = color.blue;
    pixel[zbkrn::kGreen] = color.green;
    pixel[zbkrn::kRed] = color.red;
  }
}

/// Most of a shape's mask is either empty or full, so it is looked at a word at a time.
void Canvas::BlendRun(std::uint8_t* pixel, const std::uint8_t* coverage, int count, Color color) {
  constexpr int kWord = sizeof(std::uint64_t);
  for (; count >= kWord; count -= kWord, coverage += kWord, pixel += kWord * kPixelBytes) {
    std::uint64_t word = 0;
    std::memcpy(&word, coverage, kWord);
    // All eight coverages are 255, so the colour simply replaces what was there. A word of zeros
    // is skipped, and both patterns read alike in either byte order.
    if (word == UINT64_MAX) {
      SetRun(pixel, kWord, color);
    } else if (word != 0) {
      // The coverage can serve as the alpha only because CanOverwrite has required the colour's
      // own to be full.
      for (int i = 0; i < kWord; ++i) Blend(pixel + i * kPixelBytes, color, coverage[i]);
    }
  }
  for (int i = 0; i < count; ++i) Blend(pixel + i * kPixelBytes, color, coverage[i]);
}

void Canvas::Fill(const PixelBox& box, const Paint& paint) {
  m_meter.Charge(cost::kCall);
  if (!CanOverwrite(paint)) return Compose(box, [&paint](int x, int y) { return paint.At(x, y); });
  const PixelBox visible = box.Within(Visible());
  if (visible.IsEmpty()) return;

  m_meter.Charge(visible.Height() * (cost::kRow + cost::kSetPixel * visible.Width()));
  const Color color = paint.foreground;
  const std::size_t stride = m_bitmap.BytesPerLine;
  std::uint8_t* const first = PixelAt(visible.left, visible.top);
  if (visible.Width() == 1) {
    for (int row = 0; row < visible.Height(); ++row) SetRun(first + row * stride, 1, color);
    return;
  }
  SetRun(first, visible.Width(), color);
  for (int row = 1; row < visible.Height(); ++row) {
    std::memcpy(first + row * stride, first, visible.Width() * kPixelBytes);
  }
}

void Canvas::Fill(const Mask& mask, const Paint& paint) {
  if (!CanOverwrite(paint)) {
    return Compose(mask.box, [&](int x, int y) { return Faded(paint.At(x, y), *mask.At(x, y)); });
  }
  const PixelBox visible = mask.box.Within(Visible());
  if (visible.IsEmpty()) return;
  m_meter.Charge(visible.Height() * (cost::kRow + cost::kMaskedPixel * visible.Width()));
  for (int y = visible.top; y < visible.bottom; ++y) {
    BlendRun(PixelAt(visible.left, y), mask.At(visible.left, y), visible.Width(), paint.foreground);
  }
}

}  // namespace zbdrw
