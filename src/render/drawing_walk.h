#pragma once

#include "render/page_context.h"
#include "render/part_images.h"

namespace XlsxMultiplatform {

/// Draws the objects of the sheet's drawing part that can reach the page, and polls after each anchor. A
/// shape, picture or chart that fails is passed over.
void DrawSheetODraw(const PageContext& page, PartImages& images);

}  // namespace XlsxMultiplatform
