#pragma once

#include "render/page_context.h"
#include "render/part_images.h"

namespace XlsxMultiplatform {

/// Draws the objects of the sheet's drawing part that can reach the page, and polls after each anchor. A
/// shape, picture or chart that fails is passed over.
void DrawSheetODraw(const PageContext& page, PartImages& images);

/// Where the objects of the anchor leave ink, in grid pixels at `dpi`, the sheet's print scale included: a
/// box that what DrawSheetODraw draws of them does not leave. None for an object of the legacy drawing, which
/// is not measured here.
std::optional<Z_RECTD> FindAnchorInk(const DrawingAnchor& anchor, const Theme& theme, Z_POINTD dpi,
                                     const AbortPoll& poll);

}  // namespace XlsxMultiplatform
