#pragma once

#include "drawing/canvas.h"

namespace zbdrw {

/// The part of a 24- or 32-bit bitmap that is to be drawn.
struct Image {
  const _BITMAPHANDLE& bitmap;
  Z_RECTD area;
  std::uint8_t opacity;
};

/// Resamples only what the canvas can show, however large the destination is.
void PaintImage(Canvas& canvas, const Affine& transform, const Image& image, const Z_RECTD& destination);

}  // namespace zbdrw
