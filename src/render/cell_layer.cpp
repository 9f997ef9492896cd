/*
 * Paints the cells of one page in several passes over the same PageCells, with the data bars
 * between the borders and the texts. FillCell and DrawCellBorders each handle one placed cell and
 * look up its formats in the workbook's styles. The text layout is made first because PageCells
 * needs it, and it serves again when the texts are drawn.
 */
#include "render/cell_layer.h"

#include "layout/cell_format.h"
#include "render/borders.h"
#include "render/cell_text_painter.h"
#include "render/page_cells.h"
#include "render/rule_graphics.h"

namespace XlsxMultiplatform {
namespace {

/// The outline of a solid fill covers the cell's grid lines; a merged range covers those within it.
void FillCell(const PageContext& page, const PlacedCell& placed) {
  const XlsxOptions& options = page.workbook.Options;
  _MyBrush fill = GetCellFill(page.workbook.styles, placed.cell);
  tagLOGPEN outline = fill.kind == BrushKind::Solid ? SolidPen(fill.foreground) : tagLOGPEN{};
  // Without a fill, only a merged range on a page with grid lines is painted: the sheet's back
  // colour hides the lines inside it, and the outline in the grid colour stands for those around
  // it.
  if (fill.kind == BrushKind::None) {
    if (!placed.range || !options.bShowGridLines) return;
    fill = SolidFill(page.sheet.clBackColor);
    outline = SolidPen(options.gridColor);
  }
  AddDrawRectangle(page.engine, SetDrawPen(page.engine, outline), SetDrawHatchBrush(page.engine, fill),
                   placed.rect);
}

/// The border that gives a merged range the side which runs from `start` to its last cell.
const MyBorder& GetFarBorder(const PageContext& page, const PlacedCell& placed, CellKey start) {
  // For a range B2:D4 the bottom side comes from D4, or from B4 when D4 is not stored; the right
  // side comes from D4, or else from D2.
  const MyXlsxObject* stored = page.sheet.cellTable.FindCell(placed.range->Last());
  if (!stored) stored = page.sheet.cellTable.FindCell(start);
  MyXlsxObject side = stored ? *stored : MyXlsxObject{};
  // A side without a dxfIndex of its own takes that of the placed cell. The change is made on a
  // copy, so the cell table stays as it is.
  if (side.dxfIndex < 0) side.dxfIndex = placed.cell.dxfIndex;
  return GetCellBorder(page.workbook.styles, side);
}

void DrawCellBorders(const PageContext& page, const PlacedCell& placed) {
  // This is a copy because a merged range replaces its bottom and right sides, while the others
  // stay those of the placed cell.
  MyBorder border = GetCellBorder(page.workbook.styles, placed.cell);
  if (const MyCellBounds* range = placed.range) {
    border.bottom = GetFarBorder(page, placed, {range->RowLast, range->ColFirst}).bottom;
    border.right = GetFarBorder(page, placed, {range->RowFirst, range->ColLast}).right;
  }
  DrawBorder(page.engine, border, placed.rect);
}

}  // namespace

void DrawSheetCells(const PageContext& page) {
  CellTextLayout layout(page.workbook, page.sheet, page.utilEngine);
  const PageCells cells(page, layout);

  page.engine.SetAntiAliasMode(zbdrw::AntiAliasMode::None);  // smoothed fills would show seams
  cells.ForEachCell([&](const PlacedCell& placed) { FillCell(page, placed); });
  page.engine.SetAntiAliasMode(zbdrw::AntiAliasMode::Smooth);
  cells.ForEachCell([&](const PlacedCell& placed) { DrawCellBorders(page, placed); });
  if (!page.sheet.dataBars.IsEmpty()) {
    cells.ForEachCell([&](const PlacedCell& placed) { DrawCellDataBar(page, placed); });
  }
  DrawCellTexts(page, cells, layout);
  page.poll.CheckTimeout();
}

}  // namespace XlsxMultiplatform
