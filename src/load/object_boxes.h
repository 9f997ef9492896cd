#pragma once

#include "model/options.h"
#include "model/worksheet.h"

namespace XlsxMultiplatform {

/// Gives the anchors and the embedded objects their boxes on the finished grid, and indexes them for the
/// pages.
void PlaceObjects(const XlsxOptions& options, MyWorksheet& sheet);

}  // namespace XlsxMultiplatform
