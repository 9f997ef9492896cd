#pragma once

#include "render/page_context.h"

namespace XlsxMultiplatform {

/// Draws all fills, then all borders, then all texts, so that no cell paints over a neighbour's line or text.
void DrawSheetCells(const PageContext& page);

}  // namespace XlsxMultiplatform
