#include "render/cell_layer.h"

#include "layout/cell_format.h"
#include "render/cell_text_painter.h"
#include "render/page_cells.h"

namespace XlsxMultiplatform {
namespace {

/// The outline of a solid fill covers the cell's grid lines; a merged range covers those within it.
void FillCell(const PageContext& page, const PlacedCell& placed) {
  const XlsxOptions& options = page.workbook.Options;
  _MyBrush fill = GetCellFill(page.workbook.styles, placed.cell);
  tagLOGPEN outline = fill.kind == BrushKind::Solid ? SolidPen(fill.foreground) : tagLOGPEN{};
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
  const MyXlsxObject* stored = page.sheet.cellTable.FindCell(placed.range->Last());
  if (!stored) stored = page.sheet.cellTable.FindCell(start);
  MyXlsxObject side = stored ? *stored : MyXlsxObject{};
  if (side.dxfIndex < 0) side.dxfIndex = placed.cell.dxfIndex;
  return GetCellBorder(page.workbook.styles, side);
}

void DrawCellBorders(const PageContext& page, const PlacedCell& placed) {
  const auto draw = [&page](const BorderFormat& side, Z_POINTD from, Z_POINTD to) {
    if (side.IsDrawn())
      AddDrawLine(page.engine, SetDrawPen(page.engine, {side.style, 1, side.color}), from, to);
  };
  const Z_POINTD topLeft{placed.rect.x, placed.rect.y};
  const Z_POINTD bottomRight{Right(placed.rect), Bottom(placed.rect)};
  const Z_POINTD topRight{bottomRight.x, topLeft.y};
  const Z_POINTD bottomLeft{topLeft.x, bottomRight.y};
  const MyBorder& border = GetCellBorder(page.workbook.styles, placed.cell);
  const MyCellBounds* range = placed.range;

  draw(border.left, topLeft, bottomLeft);
  draw(border.top, topLeft, topRight);
  if (border.diagonalDown) draw(border.diagonal, topLeft, bottomRight);
  if (border.diagonalUp) draw(border.diagonal, bottomLeft, topRight);
  draw((range ? GetFarBorder(page, placed, {range->RowLast, range->ColFirst}) : border).bottom, bottomLeft,
       bottomRight);
  draw((range ? GetFarBorder(page, placed, {range->RowFirst, range->ColLast}) : border).right, topRight,
       bottomRight);
}

}  // namespace

void DrawSheetCells(const PageContext& page) {
  CellTextLayout layout(page.workbook, page.sheet, page.utilEngine);
  const PageCells cells(page, layout);

  page.engine.SetAntiAliasMode(zbdrw::AntiAliasMode::None);  // smoothed fills would show seams
  cells.ForEachCell([&](const PlacedCell& placed) { FillCell(page, placed); });
  page.engine.SetAntiAliasMode(zbdrw::AntiAliasMode::Smooth);
  cells.ForEachCell([&](const PlacedCell& placed) { DrawCellBorders(page, placed); });
  DrawCellTexts(page, cells, layout);
  page.poll.CheckTimeout();
}

}  // namespace XlsxMultiplatform
