/*
 * Builds the column and row axes of a sheet in output pixels from the definitions that its file
 * gives. A definition over all columns first settles the default width, then InitWorksheetGrid
 * lays out both axes in full, and once the used range is known FitGridToUsedRange cuts them down
 * to it. Sizes pass through LineSizeOf on their way into an axis.
 */
#include "load/grid_builder.h"

#include <algorithm>
#include <map>

#include "base/limits.h"
#include "draw/text.h"

namespace XlsxMultiplatform {
namespace {

/// Cells may name columns past the format's last, up to this one.
constexpr std::uint32_t kLastColumn = std::numeric_limits<decltype(MyXlsxObject::uCol)>::max();

/// The width of a character in a workbook without fonts.
constexpr double kDefaultCharWidth = 6;

// A negative size becomes 0 and an oversized one kMaxLineSize, so a file cannot make a line run
// backwards or grow without limit.
double LineSizeOf(double pixels) { return std::clamp(pixels, 0.0, limits::kMaxLineSize); }

double DigitWidth(Engine& engine, const NormalFont& font, double dpi) {
  _DOC_LOGFONT sized = font.lf;
  sized.dHeight = PointsToPixels(font.points, dpi);
  return GetDrawTextExtent(engine, u"0", sized).x;
}

/// Pixels for each character of a column's width.
double CalculateCharWidth(const LoadContext& context) {
  const auto& font = context.workbook.styles.normalFont;
  const double engineDpi = context.utilEngine.GetDpi();
  const double width = font ? DigitWidth(context.utilEngine, *font, engineDpi) : kDefaultCharWidth;
  // The digit is measured at the engine's own resolution and then scaled in proportion: 7 pixels
  // at 96 dpi become 14 at an output of 192.
  return width * context.workbook.Options.uXResolution / engineDpi;
}

// Here the digit is measured at the output resolution itself, unlike in CalculateCharWidth, so the
// two need not agree to the pixel. The padding is added only when there is a font to measure.
double CalculateDefaultColWidth(const LoadContext& context, double characters) {
  constexpr double kPadding = 0.5;  // characters
  const auto& font = context.workbook.styles.normalFont;
  const double dpi = context.workbook.Options.uXResolution;
  return font ? (characters + kPadding) * DigitWidth(context.utilEngine, *font, dpi)
              : characters * PointsToPixels(kDefaultCharWidth, dpi);
}

/// For the last column of each stretch, the definition that counts there: the first that holds it, or null.
std::map<std::uint32_t, const ColumnInfo*> ResolveOverlaps(std::span<const ColumnInfo> columns) {
  // The entry at kLastColumn is there from the start, so the lower_bound below finds a stretch for
  // any column.
  std::map<std::uint32_t, const ColumnInfo*> stretches{{kLastColumn, nullptr}};
  // Going backwards lets an earlier definition overwrite a later one. With 5 to 7 as A, followed
  // in the file by 1 to 10 as B, the stretches end at 4 (B), 7 (A), 10 (B) and kLastColumn (null).
  for (auto column = columns.rbegin(); column != columns.rend(); ++column) {
    const std::uint32_t before = std::max(column->first, 1U) - 1;
    const std::uint32_t last = std::min(column->last, kLastColumn);
    if (last <= before) continue;
    // Cuts the stretch that holds `before` in two, its left part keeping its definition; nothing
    // changes if a stretch already ends there. The ends inside the new definition are then erased
    // and its own is put in.
    stretches.emplace(before, stretches.lower_bound(before)->second);
    stretches.erase(stretches.upper_bound(before), stretches.upper_bound(last));
    stretches.emplace(last, &*column);
  }
  return stretches;
}

GridAxis FillColData(const LoadContext& context, const SheetContent& content) {
  const double charWidth = CalculateCharWidth(context);
  GridAxis axis(LineSizeOf(CalculateDefaultColWidth(context, content.dDefColWidth)));
  for (const auto& [last, column] : ResolveOverlaps(content.columns)) {
    GridData data{.dDimension = axis.DefaultSize(), .bHidden = column && column->isHidden};
    if (column && column->width) data.dDimension = data.bHidden ? 0 : LineSizeOf(*column->width * charWidth);
    axis.AppendUpTo(last, data);
  }
  return axis;
}

GridAxis FillRowData(const LoadContext& context, const SheetContent& content) {
  const double dpi = context.workbook.Options.uYResolution;
  std::vector<RowInfo> rows = content.rows;
  // The axis is appended to from the top down, so rows must come in order. The sort is stable,
  // which leaves entries for the same row in the file's order, and it is paid for beforehand.
  if (!std::ranges::is_sorted(rows, {}, &RowInfo::row)) {
    context.ChargeSort(rows.size());
    std::ranges::stable_sort(rows, {}, &RowInfo::row);
  }

  GridAxis axis(LineSizeOf(PointsToPixels(content.dDefRowHeight, dpi)));
  for (const RowInfo& row : rows) {
    const double height = row.height ? LineSizeOf(PointsToPixels(*row.height, dpi)) : axis.DefaultSize();
    // Fills the gap before this row: when row 5 follows row 2, rows 3 and 4 get the default
    // height.
    axis.AppendUpTo(row.row - 1, {axis.DefaultSize()});
    axis.AppendUpTo(row.row, {row.isHidden ? 0 : height, row.isHidden, row.adjustsHeight, row.styleIndex});
  }
  axis.AppendUpTo(limits::kMaxRow, {axis.DefaultSize()});
  return axis;
}

}  // namespace

// Must run before InitWorksheetGrid, which reads the default width that this may change. Only a
// definition from column 1 to exactly kMaxColumn counts, and the first such one wins.
void GetSheetsDefAttribs(const XlsxStyles& styles, SheetContent& content, MyWorksheet& sheet) {
  const auto all = std::ranges::find_if(content.columns, [](const ColumnInfo& column) {
    return column.first == 1 && column.last == limits::kMaxColumn;
  });
  if (all == content.columns.end()) return;
  content.dDefColWidth = all->width.value_or(content.dDefColWidth);
  if (all->styleIndex == kNoIndex) return;
  const _MyBrush& fill = styles.GetFill(styles.GetCellXF(all->styleIndex).fillId);
  if (fill.kind != BrushKind::None) sheet.clBackColor = fill.foreground;
}

XlsxGrid InitWorksheetGrid(const LoadContext& context, const SheetContent& content) {
  return {FillColData(context, content), FillRowData(context, content)};
}

void FitGridToUsedRange(const XlsxOptions& options, MyWorksheet& sheet) {
  XlsxGrid& grid = sheet.grid;
  grid.columns.EndAt(sheet.TotalSheetBounds.ColLast);
  grid.rows.EndAt(sheet.TotalSheetBounds.RowLast);

  Z_POINTD reach{};
  for (const DrawingAnchor& anchor : sheet.anchors) {
    if (anchor.to) continue;
    const Z_POINTD corner = grid.GetXYOffsets(anchor.from.cell);
    // Offset and extent are added in EMU and rounded once: 457200 plus 914400 at 96 dpi gives 144
    // pixels.
    const Z_POINTD end{anchor.from.offset.x + anchor.extent.x, anchor.from.offset.y + anchor.extent.y};
    reach.x = std::max(reach.x, corner.x + Round(EmuToPixels(end.x, options.uXResolution)));
    reach.y = std::max(reach.y, corner.y + Round(EmuToPixels(end.y, options.uYResolution)));
  }
  // What lies beyond the sheet's last column and row is cut off.
  grid.columns.Extend(std::min(reach.x, grid.columns.Offset(limits::kMaxColumn + 1)));
  grid.rows.Extend(std::min(reach.y, grid.rows.Offset(limits::kMaxRow + 1)));
}

}  // namespace XlsxMultiplatform
