/*
 * Measures how far the texts of a sheet reach to the right and which rows are too low for theirs.
 * Both passes go through the rows with a SheetMeasurer, which lays out only the cells that can
 * matter and keeps one CellTextLayout for them all. The sheet is only read: the new heights are
 * returned, so each row is measured against the grid as it was before the pass.
 */
#include "layout/sheet_text.h"

#include <algorithm>

#include "base/limits.h"
#include "layout/cell_format.h"
#include "layout/cell_text.h"

namespace XlsxMultiplatform {
namespace {

using Cells = std::span<const MyXlsxObject>;

/// A pass over the rows of a sheet that lays out a few cells of each.
class SheetMeasurer {
 public:
  SheetMeasurer(const Xlsx& workbook, const MyWorksheet& sheet, Engine& utilEngine, AbortPoll poll)
      : m_styles(workbook.styles), m_sheet(sheet), m_layout(workbook, sheet, utilEngine), m_poll(poll) {}

  template <typename Visitor>
  void ForEachRow(Visitor visit) {
    m_sheet.cellTable.ForEachRowIn({1, m_sheet.grid.rows.Count(), 1, m_sheet.grid.columns.Count()}, visit);
  }

  /// Only the last text of a row can run past the grid; the others end at their neighbours.
  double GetTextRight(Cells row) {
    const auto last = std::find_if(row.rbegin(), row.rend(),
                                   [this](const auto& cell) { return m_layout.HasContent(cell); });
    if (last == row.rend() || m_sheet.grid.IsHidden(last->Key())) return 0;
    const CellXf& format = m_styles.GetCellXF(last->styleIndex);
    // Wrapped text stays within its width, and text at the right runs out to the left. Without a
    // text or a font the side follows from format and type alone, which spares laying out the
    // cell.
    if (format.alignment.wrapText || GetTextSide(format, last->type, {}, {}) == TextSide::Right) return 0;
    m_poll.CheckTimeoutAt(m_cellCount++);
    const CellText& text = m_layout.FillTextBox(*last, GetTextRect(*last));
    // A number can have content and yet no line, as a zero does on a sheet that hides zeros.
    // Right() needs a first line.
    return text.box.Lines().empty() ? 0 : text.Right() + text.font->padding;
  }

  /// `height` is the row's present one.
  double GetNeededHeight(Cells row, double height) {
    constexpr double kRoomPerEm = 1.25;
    double growth = 0;
    for (const MyXlsxObject& cell : row) {
      if (!m_layout.HasContent(cell) || m_sheet.grid.IsHidden(cell.Key())) continue;
      if (GetCellFill(m_styles, cell).kind != BrushKind::None || GetCellBorder(m_styles, cell).HasSides()) {
        break;
      }
      // A merged range counts once, by its first cell.
      if (GetRange(cell).First() != cell.Key()) continue;
      m_poll.CheckTimeoutAt(m_cellCount++);
      const Z_RECTD rect = GetTextRect(cell);
      // What is missing is measured against the whole merged range and added to this row. Three
      // lines of 10 need 37.5: in a row of 20 that adds 17.5, in a range of two such rows nothing.
      // Wrap spaces these lines over 39 at first, but closes them up to fit 37.5.
      growth = std::max(growth, kRoomPerEm * m_layout.GetHeightOfLines(cell, rect) - rect.height);
    }
    return std::min(height + growth, limits::kMaxLineSize);
  }

 private:
  MyCellBounds GetRange(const MyXlsxObject& cell) const {
    // A cell for which no merged range is found stands for itself.
    const MyCellBounds* merged = cell.merged ? m_sheet.mergedCells.Find(cell.Key(), m_poll) : nullptr;
    return merged ? *merged : MyCellBounds::Of(cell.Key());
  }

  Z_RECTD GetTextRect(const MyXlsxObject& cell) const {
    return m_layout.GetContinuousCellDimensions(cell, m_sheet.grid.GetRangeDimensions(GetRange(cell)));
  }

  const XlsxStyles& m_styles;
  const MyWorksheet& m_sheet;
  CellTextLayout m_layout;
  AbortPoll m_poll;
  std::size_t m_cellCount = 0;
};

}  // namespace

double GetCellTextXBounds(const Xlsx& workbook, const MyWorksheet& sheet, Engine& utilEngine,
                          AbortPoll poll) {
  SheetMeasurer measurer(workbook, sheet, utilEngine, poll);
  double right = 0;
  measurer.ForEachRow([&](Cells row) { right = std::max(right, measurer.GetTextRight(row)); });
  return right;
}

std::vector<LineSize> GetGrownRows(const Xlsx& workbook, const MyWorksheet& sheet, Engine& utilEngine,
                                   AbortPoll poll) {
  SheetMeasurer measurer(workbook, sheet, utilEngine, poll);
  std::vector<LineSize> sizes;
  measurer.ForEachRow([&](Cells row) {
    const GridData data = sheet.grid.rows.Data(row.front().uRow);
    // Rows whose height is not to be adjusted are passed over before any of their cells is laid
    // out.
    if (!data.bAdjustHeight) return;
    const double height = measurer.GetNeededHeight(row, data.dDimension);
    if (height > data.dDimension) sizes.push_back({row.front().uRow, height});
  });
  return sizes;
}

}  // namespace XlsxMultiplatform
