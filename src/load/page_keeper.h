#pragma once

#include "load/load_context.h"

namespace XlsxMultiplatform {

/// Leaves out of the paged layout the pages of a sheet on which nothing would be drawn but grid lines and the
/// background. A page is kept when a cell that shows a value, a fill or a border, a merged range that holds
/// one, a text that runs out of its cell, a table band or an object reaches into it; a sheet with nothing on
/// any page keeps its first. It costs what the sheet stores, not how many pages it has.
void KeepDrawnPages(const LoadContext& context, MyWorksheet& sheet);

}  // namespace XlsxMultiplatform
