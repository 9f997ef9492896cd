// What the texts of a sheet do to its size. Both are settled at load, before the pages are cut.
#pragma once

#include <vector>

#include "base/abort_poll.h"
#include "draw/engine.h"
#include "model/workbook.h"

namespace XlsxMultiplatform {

/// The right edge of the text that runs furthest out of its row.
double GetCellTextXBounds(const Xlsx& workbook, const MyWorksheet& sheet, Engine& utilEngine, AbortPoll poll);

/// The new heights of the rows that may grow and are too low for their text. A row grows only for the cells
/// before the first one that has both content and a fill or a border.
std::vector<LineSize> GetGrownRows(const Xlsx& workbook, const MyWorksheet& sheet, Engine& utilEngine,
                                   AbortPoll poll);

}  // namespace XlsxMultiplatform
