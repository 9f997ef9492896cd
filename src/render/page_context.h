// What the layers of one page share. They draw in sheet pixels: the grid's, moved by the margins.
#pragma once

#include "draw/scopes.h"
#include "render/page_renderer.h"

namespace XlsxMultiplatform {

struct PageContext {
  PageContext(const PageRequest& request, const SheetPage& place, Engine& target);

  Z_RECTD ToSheet(const Z_RECTD& inGrid) const { return Moved(inGrid, margins.x, margins.y); }
  Z_RECTD ToGrid(const Z_RECTD& onSheet) const { return Moved(onSheet, -margins.x, -margins.y); }
  /// The rectangle of the part of `range` that lies in the grid.
  Z_RECTD GetRangeRect(const MyCellBounds& range) const {
    return ToSheet(sheet.grid.GetRangeDimensions(range));
  }
  /// The sheet pixels in an inch, across and down.
  Z_POINTD Resolution() const { return workbook.Options.Resolution(sheet.dPrintScale); }
  bool IsObjectInsidePage(const Z_RECTD& box) const { return Touches(box, pageRect); }

  const Xlsx& workbook;
  const MyWorksheet& sheet;
  Engine& engine;
  Engine& utilEngine;  ///< measures text
  XlsxPackage& package;
  const ImageDecoder& decodeImage;
  AbortPoll poll;

  _PAGEINFO pageInfo;
  Z_POINTD margins;        ///< where the corner of A1 lies
  Z_POINTD scale;          ///< page pixels for each sheet pixel: 1 without a size mode
  Z_RECTD pageRect;        ///< what the page shows of the sheet
  OuterClip marginsRect;   ///< the clip that holds between the layers
  MyCellBounds pageCells;  ///< the rows and columns that reach the page; a first may lie past its last
};

}  // namespace XlsxMultiplatform
