#pragma once

#include <vector>

#include "render/page_context.h"

namespace XlsxMultiplatform {

/// The offsets beyond `from` and up to `to` at which a line of the axis begins or ends, lines of the default
/// size following its last. Edges that `scale` brings closer than half a pixel count as one.
std::vector<double> GetGridEdges(const GridAxis& axis, double from, double to, double scale);

/// Rules the sheet, and at least a letter-size area, with one path.
void DrawSheetGridLines(const PageContext& page);

}  // namespace XlsxMultiplatform
