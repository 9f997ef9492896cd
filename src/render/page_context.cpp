/*
 * Works out what the layers of a page share: the scale of the size mode, the part of the sheet
 * that the page shows, and the rows and columns in it.
 */
#include "render/page_context.h"

#include <algorithm>

namespace XlsxMultiplatform {
namespace {

Z_POINTD GetSheetScale(const XlsxOptions& options, const Z_RECTD& sheetSize) {
  // An empty sheet returns here, before its size is used as a divisor.
  if (options.IsPaged() || !HasArea(sheetSize)) return {1, 1};
  const double across = options.dPageWidth / sheetSize.width;
  const double down = options.dPageHeight / sheetSize.height;
  // For a page of 400 by 300 and a sheet of 800 by 400, the ratios are 0.5 and 0.75: Fit and
  // Shrink give 0.5 both ways, Stretch keeps the two apart.
  const double fit = std::min(across, down);
  switch (options.uSizeMode) {
    case SizeMode::None: return {1, 1};
    case SizeMode::Shrink: return {std::min(fit, 1.0), std::min(fit, 1.0)};
    case SizeMode::Fit: return {fit, fit};
    case SizeMode::FitWidth: return {across, across};
    case SizeMode::Stretch: break;
  }
  return {across, down};
}

}  // namespace

// Later members are computed from earlier ones, from margins and scale to pageRect to pageCells,
// so the order of the fields in the struct must stay.
PageContext::PageContext(const PageRequest& request, const SheetPage& place, Engine& target)
    : workbook(request.workbook),
      sheet(place.sheet),
      engine(target),
      utilEngine(request.utilEngine),
      package(request.package),
      decodeImage(request.decodeImage),
      poll(request.poll),
      pageInfo(place.page),
      margins{workbook.Options.dLeftMargin, workbook.Options.dTopMargin},
      scale(GetSheetScale(workbook.Options, sheet.rcSheetSize)),
      pageRect{margins.x - pageInfo.x, margins.y - pageInfo.y, pageInfo.width / scale.x,
               pageInfo.height / scale.y},
      marginsRect(workbook.Options.IsPaged() ? OuterClip(pageRect) : std::nullopt),
      pageCells(sheet.grid.CellsIn(ToGrid(pageRect))) {}

}  // namespace XlsxMultiplatform
