#pragma once

#include "base/abort_poll.h"
#include "draw/bitmap.h"
#include "draw/engine.h"
#include "model/workbook.h"
#include "package/package.h"

namespace XlsxMultiplatform {

/// One page to draw, and what the request lends to draw it with.
struct PageRequest {
  const Xlsx& workbook;
  std::int32_t pageNumber;
  XlsxPackage& package;  ///< for pictures, charts and slicers
  Engine& utilEngine;    ///< measures text
  ImageDecoder decodeImage;
  AbortPoll poll;
};

/// Fills `target` with the sheet's colour and draws the page into it, scaled by `reduction` across and down.
void RenderExcelWorksheet(const PageRequest& request, Bitmap& target, Z_POINTD reduction);

/// Draws the page on an engine of the host's, through the transform that the engine has.
void RenderExcelWorksheet(const PageRequest& request, Engine& engine);

}  // namespace XlsxMultiplatform
