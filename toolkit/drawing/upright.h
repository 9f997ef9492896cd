// Horizontal and vertical edges, which make up a page of cells: set on whole pixels and written straight to
// the bitmap. An edge at the coordinate c lies before the pixel Snap(c), and a thin line at c covers that
// pixel.
#pragma once

#include <span>

#include "drawing/canvas.h"
#include "drawing/stroke.h"

namespace zbdrw {

/// Fills the rectangle between two opposite corners; one that is thinner than a pixel still shows.
void FillUpright(Canvas& canvas, Z_POINTD corner, Z_POINTD opposite, const Paint& paint);

/// Every segment must be upright, and the colour opaque: segments overlap where they meet.
void StrokeUpright(Canvas& canvas, std::span<const Z_POINTD> points, bool isClosed, const Stroke& stroke);

}  // namespace zbdrw
