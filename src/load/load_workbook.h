#pragma once

#include "base/abort_poll.h"
#include "draw/engine.h"
#include "load/load_context.h"
#include "model/workbook.h"
#include "package/package.h"

namespace XlsxMultiplatform {

/// Reads a workbook of either format, recalculates and formats its cells and cuts its sheets into pages.
/// `utilEngine` measures text. `ink` tells where drawing objects leave ink; without it, a shape keeps every
/// page that it could reach, turned and stretched.
Xlsx ParseWorkbook(XlsxPackage& package, const XlsxOptions& options, Engine& utilEngine,
                   const AbortPoll& poll, const AnchorInk& ink = {});

}  // namespace XlsxMultiplatform
