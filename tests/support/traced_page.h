#pragma once

#include "render/page_renderer.h"
#include "support/loaded_workbook.h"

namespace XlsxMultiplatform::testing {

/// Draws a page on `engine`, as for a host that decodes no pictures.
inline void TracePage(LoadedWorkbook& loaded, TraceEngine& engine, std::int32_t pageNumber = 1,
                      const AbortPoll& poll = {}) {
  const auto refuse = [](std::span<const std::uint8_t>, ColorOrder) -> Bitmap {
    throw Failure(Status::InvalidFile);
  };
  RenderExcelWorksheet({loaded.workbook, pageNumber, loaded.package, loaded.utilEngine, refuse, poll},
                       engine);
}

}  // namespace XlsxMultiplatform::testing
