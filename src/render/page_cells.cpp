/*
 * Collects the stored cells, formatted gaps and merged ranges that a page needs. FindRows runs
 * first and cuts the sorted cell table into shown rows; FindGaps then looks for unstored columns
 * in each, and FindMerges picks the cell that stands for each range. Rows and ranges refer to the
 * sheet's own storage, so the sheet must outlive the object, while gaps and merged cells are
 * copies.
 */
#include "render/page_cells.h"

#include <algorithm>

#include "base/limits.h"

namespace XlsxMultiplatform {
namespace {

using Cells = std::span<const MyXlsxObject>;

MyXlsxObject MakeEmptyCell(CellKey key, std::int32_t styleIndex) {
  return {.uRow = key.row, .uCol = static_cast<std::uint16_t>(key.col), .styleIndex = styleIndex};
}

/// The first line from `line` on that is shown, past the last when there is none. Lines without a size are
/// passed at once, however many they are.
std::uint32_t FirstShownLine(const GridAxis& axis, std::uint32_t line) {
  constexpr double kRoundingError = 1e-6;
  while (line <= axis.Count()) {
    const GridData data = axis.Data(line);
    if (!data.bHidden && data.dDimension > 0) break;
    // Takes the longer of two jumps: past the run of equal lines, or to the line that lies at this
    // offset, which can pass several runs without size. The first always advances by at least one
    // line.
    line = std::max(axis.LastOfRun(line) + 1, axis.LineAt(axis.Offset(line) + kRoundingError));
  }
  return line;
}

// Needs the cells of one row in column order. An empty result still marks where the columns would
// be, which the search for overflowing texts relies on.
Cells GetColumns(Cells row, std::uint32_t first, std::uint32_t last) {
  const auto begin = std::ranges::lower_bound(row, first, {}, &MyXlsxObject::uCol);
  return {begin, std::ranges::upper_bound(begin, row.end(), last, {}, &MyXlsxObject::uCol)};
}

/// The range's first cell with content, or else its first stored one.
MyXlsxObject FindMergedCell(const MyCellBounds& range, const PageContext& page,
                            const CellTextLayout& layout) {
  constexpr std::size_t kStepsPerLook = 3;
  const CellTable& table = page.sheet.cellTable;
  const MyXlsxObject* found = table.FindCell(range.First());
  const auto lookIn = [&](Cells cells) {
    page.poll.Charge(kStepsPerLook * cells.size());
    for (const MyXlsxObject& cell : cells) {
      // Once a cell with content is found, the remaining rows are passed over.
      if (found && layout.HasContent(*found)) return;
      if (!found || layout.HasContent(cell)) found = &cell;
    }
  };
  if (!found || !layout.HasContent(*found)) {
    page.poll.Charge(kStepsPerLook * std::min(range.RowLast - range.RowFirst, limits::kMergeSearchReach));
    // The search stops kMergeSearchReach lines from the first cell both ways, so a huge range
    // cannot make it scan the sheet. Content farther away is not found.
    table.ForEachRowIn({range.RowFirst, std::min(range.RowLast, range.RowFirst + limits::kMergeSearchReach),
                        range.ColFirst, std::min(range.ColLast, range.ColFirst + limits::kMergeSearchReach)},
                       lookIn);
  }
  return found ? *found : MakeEmptyCell(range.First(), 0);
}

}  // namespace

MyXlsxObject PageRow::CellAt(std::uint32_t col) const {
  if (const Cells stored = GetColumns(cells, col, col); !stored.empty()) return stored.front();
  // Relies on `cells` not being empty, which FindRows ensures. With cells stored in columns 2 and
  // 6, column 4 gets the row's format and column 8 gets style 0.
  return MakeEmptyCell({cells.front().uRow, col}, col < cells.back().uCol ? std::max(styleIndex, 0) : 0);
}

// FindGaps reads the rows, so they have to be complete before it runs.
PageCells::PageCells(const PageContext& page, const CellTextLayout& layout) : m_page(page) {
  FindRows();
  for (const PageRow& row : m_rows) FindGaps(row);
  FindMerges(layout);
}

Z_RECTD PageCells::GetRect(const PageRow& row, std::uint32_t col) const {
  const GridAxis& columns = m_page.sheet.grid.columns;
  const GridData column = columns.Data(col);
  return {m_page.margins.x + columns.Offset(col), row.y, column.bHidden ? 0 : column.dDimension, row.height};
}

void PageCells::FindRows() {
  const MyCellBounds& area = m_page.pageCells;
  const GridAxis& rows = m_page.sheet.grid.rows;
  // Takes whole rows and not just the page's columns, since a text from beside the page may run
  // onto it.
  Cells rest = m_page.sheet.cellTable.Between({area.RowFirst, 0}, {area.RowLast + 1, 0});
  const auto takeRowsBefore = [&rest](std::uint32_t row) {
    const Cells taken(rest.begin(), std::ranges::lower_bound(rest, row, {}, &MyXlsxObject::uRow));
    rest = rest.subspan(taken.size());
    return taken;
  };
  while (!rest.empty() && rest.front().uRow <= area.RowLast) {
    const std::uint32_t row = rest.front().uRow;
    // For a shown row this takes nothing. If rows 5 to 9 are hidden and cells are stored in 5, 7
    // and 12, it drops those of 5 and 7 in one step and the loop goes on with 12.
    if (!takeRowsBefore(FirstShownLine(rows, row)).empty()) continue;
    const Cells cells = takeRowsBefore(row + 1);
    const GridData data = rows.Data(row);
    m_rows.push_back({m_page.margins.y + rows.Offset(row), data.dDimension, data.styleIndex, cells,
                      GetColumns(cells, area.ColFirst, area.ColLast)});
  }
}

void PageCells::FindGaps(const PageRow& row) {
  const MyWorksheet& sheet = m_page.sheet;
  if (row.styleIndex < 0 ||
      m_page.workbook.styles.IsInvisibleStyle(row.styleIndex, false, sheet.clBackColor)) {
    return;
  }
  // Ends at the last stored cell, as CellAt gives the row's format no farther.
  const std::uint32_t last = std::min<std::uint32_t>(m_page.pageCells.ColLast, row.cells.back().uCol);
  for (std::uint32_t col = FirstShownLine(sheet.grid.columns, m_page.pageCells.ColFirst);
       col <= last && m_gaps.size() < limits::kMaxGapCells;
       col = FirstShownLine(sheet.grid.columns, col + 1)) {
    if (GetColumns(row.onPage, col, col).empty()) m_gaps.push_back(row.CellAt(col));
  }
}

void PageCells::FindMerges(const CellTextLayout& layout) {
  const MyWorksheet& sheet = m_page.sheet;
  // A budget for the visible area of all merged ranges together. Heavily overlapping ranges use it
  // up, and the rest are then left out.
  double areaLeft = limits::kMaxMergeOverlap * m_page.pageRect.width * m_page.pageRect.height;
  std::size_t count = 0;
  for (const std::size_t place : sheet.mergedCells.FindIntersecting(m_page.pageCells, m_page.poll)) {
    m_page.poll.CheckTimeoutAt(count++);
    const MyCellBounds& range = sheet.mergedCells.All()[place];
    const Z_RECTD rect = m_page.GetRangeRect(range);
    // Compares addresses: of several ranges with the same first cell, at most the one that Find
    // returns is kept.
    if (!HasArea(rect) || sheet.mergedCells.Find(range.First(), m_page.poll) != &range) continue;
    const Z_RECTD shown = Intersection(rect, m_page.pageRect);
    areaLeft -= shown.width * shown.height;
    if (areaLeft < 0) return;
    m_merges.push_back({FindMergedCell(range, m_page, layout), &range});
  }
}

}  // namespace XlsxMultiplatform
