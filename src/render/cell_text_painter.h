#pragma once

#include "render/page_cells.h"

namespace XlsxMultiplatform {

/// Draws the texts that reach the page, from its cells and from those beside it. A text that is not wrapped
/// runs over empty neighbours; a wrapped or merged one stays in its rectangle.
void DrawCellTexts(const PageContext& page, const PageCells& cells, CellTextLayout& layout);

}  // namespace XlsxMultiplatform
