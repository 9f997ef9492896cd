// The cells that reach a page. Finding them costs what is on the page, not what is on the sheet.
#pragma once

#include <span>
#include <vector>

#include "layout/cell_text.h"
#include "render/page_context.h"

namespace XlsxMultiplatform {

/// A row that is shown and stores cells, on the page or beside it.
struct PageRow {
  /// The stored cell of that column, or the empty one that stands for it: before the row's last stored cell
  /// it has the row's format.
  MyXlsxObject CellAt(std::uint32_t col) const;

  double y = 0;  ///< sheet pixels
  double height = 0;
  std::int32_t styleIndex = kNoIndex;
  std::span<const MyXlsxObject> cells;
  std::span<const MyXlsxObject> onPage;  ///< a part of `cells`
};

/// A cell, or a merged range by the cell that stands for it.
struct PlacedCell {
  const MyXlsxObject& cell;
  Z_RECTD rect;                         ///< sheet pixels
  const MyCellBounds* range = nullptr;  ///< when merged
};

class PageCells {
 public:
  PageCells(const PageContext& page, const CellTextLayout& layout);

  std::span<const PageRow> Rows() const { return m_rows; }

  /// The rectangle of a cell of that row; without width in a hidden column.
  Z_RECTD GetRect(const PageRow& row, std::uint32_t col) const;

  template <typename Visitor>
  void ForEachMergedRange(Visitor visit) const {
    std::size_t count = 0;
    for (const Merge& merge : m_merges) {
      m_page.poll.CheckTimeoutAt(count++);
      visit(PlacedCell{merge.cell, m_page.GetRangeRect(*merge.range), merge.range});
    }
  }

  /// All that can have a fill or a border: the gaps of formatted rows, the stored cells, the merged ranges.
  template <typename Visitor>
  void ForEachCell(Visitor visit) const {
    std::size_t count = 0;
    const auto visitShown = [&](const MyXlsxObject& cell, const Z_RECTD& rect) {
      m_page.poll.CheckTimeoutAt(count++);
      if (rect.width > 0 && !cell.merged) visit(PlacedCell{cell, rect});
    };
    for (const MyXlsxObject& gap : m_gaps) visitShown(gap, m_page.GetRangeRect(MyCellBounds::Of(gap.Key())));
    for (const PageRow& row : m_rows) {
      for (const MyXlsxObject& cell : row.onPage) visitShown(cell, GetRect(row, cell.uCol));
    }
    ForEachMergedRange(visit);
  }

 private:
  struct Merge {
    MyXlsxObject cell;
    const MyCellBounds* range = nullptr;
  };

  void FindRows();
  void FindGaps(const PageRow& row);
  void FindMerges(const CellTextLayout& layout);

  const PageContext& m_page;
  std::vector<PageRow> m_rows;
  std::vector<MyXlsxObject> m_gaps;
  std::vector<Merge> m_merges;
};

}  // namespace XlsxMultiplatform
