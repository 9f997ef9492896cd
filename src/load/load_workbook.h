#pragma once

#include "base/abort_poll.h"
#include "draw/engine.h"
#include "model/workbook.h"
#include "package/package.h"

namespace XlsxMultiplatform {

/// Reads a workbook of either format, recalculates and formats its cells and cuts its sheets into pages.
/// `utilEngine` measures text.
Xlsx ParseWorkbook(XlsxPackage& package, const XlsxOptions& options, Engine& utilEngine,
                   const AbortPoll& poll);

}  // namespace XlsxMultiplatform
