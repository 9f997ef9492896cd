// Which pixels a free-form shape covers. This is all that the engine asks of Cairo: it never sees the bitmap,
// so nothing is converted, and a shape needs memory for one tile at most.
#pragma once

#include <functional>

#include "drawing/polyline.h"
#include "drawing/stroke.h"

namespace zbdrw {

/// Receives the coverage tile by tile; a pixel in no tile is not covered.
using MaskSink = std::function<void(const Mask&)>;

struct CoverageRequest {
  /// The pixels that are asked about.
  PixelBox area;
  bool isSmooth;
  MaskSink sink;
  Meter& meter;
};

void CoverInterior(std::span<const Polyline> figures, FillMode mode, const CoverageRequest& request);
void CoverStroke(std::span<const Polyline> figures, const Stroke& stroke, const CoverageRequest& request);

}  // namespace zbdrw
