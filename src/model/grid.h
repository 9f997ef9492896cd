// Where the columns and rows of a sheet lie, in pixels from the corner of A1.
#pragma once

#include <zembra/kernel.h>

#include <cstdint>
#include <span>
#include <vector>

#include "base/cell_ref.h"
#include "style/styles.h"

namespace XlsxMultiplatform {

/// One line of the grid: a column or a row.
struct GridData {
  double dDimension = 0;
  bool bHidden = false;
  bool bAdjustHeight = false;          ///< the row may grow to fit its text
  std::int32_t styleIndex = kNoIndex;  ///< the format of the row's gaps, when it has a custom one

  bool operator==(const GridData&) const = default;
};

struct LineSize {
  std::uint32_t line = 0;
  double size = 0;
};

/// The columns, or the rows, from 1 to the last used one, with lines of the default size beyond. Equal
/// neighbours share a record, so a cell in the millionth row costs no more than one in the first.
class GridAxis {
 public:
  GridAxis() = default;
  explicit GridAxis(double defaultSize) : m_defaultSize(defaultSize) {}

  /// Gives the lines after the present last, up to `last`, this data.
  void AppendUpTo(std::uint32_t last, const GridData& data);
  /// Makes `last` the last line, when there are more.
  void EndAt(std::uint32_t last);
  /// Raises the total to `total`, for an object that reaches past the last line.
  void Extend(double total);
  /// Multiplies the lines and the total; the default size stays.
  void Scale(double factor);
  /// Gives lines new sizes and moves those after them. `sizes` is in rising order of its lines.
  void Resize(std::span<const LineSize> sizes);

  std::uint32_t Count() const { return m_count; }
  double Total() const { return m_total; }
  double DefaultSize() const { return m_defaultSize; }

  /// Line 0 and the lines past the last count as hidden.
  GridData Data(std::uint32_t line) const;
  double Size(std::uint32_t line) const { return Data(line).dDimension; }
  double Offset(std::uint32_t line) const;
  /// The size of the lines from `first` to `last`; 0 unless 1 <= first <= last <= Count().
  double Span(std::uint32_t first, std::uint32_t last) const;
  /// The first line that ends after `offset`; Count() + 1 when none does.
  std::uint32_t LineAt(double offset) const;
  /// The last line of the run of equal lines that holds `line`, for stepping over it at once.
  std::uint32_t LastOfRun(std::uint32_t line) const;
  /// How many lines before `line` are not hidden.
  std::uint32_t CountShownBefore(std::uint32_t line) const;
  /// The shown line that has `index` shown lines before it; Count() + 1 when there is none.
  std::uint32_t ShownLine(std::uint32_t index) const;

 private:
  struct Run {
    std::uint32_t first = 0;
    std::uint32_t last = 0;
    double dOffset = 0;
    GridData data;
    std::uint32_t shownBefore = 0;

    double OffsetOf(std::uint32_t line) const { return dOffset + (line - first) * data.dDimension; }
    double End() const { return OffsetOf(last + 1); }
    std::uint32_t ShownBefore(std::uint32_t line) const {
      return shownBefore + (data.bHidden ? 0 : line - first);
    }
    std::uint32_t ShownEnd() const { return ShownBefore(last + 1); }
  };

  bool Holds(std::uint32_t line) const { return line >= 1 && line <= m_count; }
  const Run& RunOf(std::uint32_t line) const;
  double LinesEnd() const { return m_runs.empty() ? 0 : m_runs.back().End(); }

  std::vector<Run> m_runs;
  std::uint32_t m_count = 0;
  double m_total = 0;
  double m_defaultSize = 0;
};

struct XlsxGrid {
  GridAxis columns;
  GridAxis rows;

  /// Whether the cell lies in a hidden row or column, or outside the grid.
  bool IsHidden(CellKey cell) const { return columns.Data(cell.col).bHidden || rows.Data(cell.row).bHidden; }
  Z_POINTD GetXYOffsets(CellKey cell) const { return {columns.Offset(cell.col), rows.Offset(cell.row)}; }
  Z_RECTD GetCellDimensions(CellKey cell) const;
  /// The rectangle of the part of `range` that lies in the grid.
  Z_RECTD GetRangeDimensions(const MyCellBounds& range) const;
  /// The columns and rows that reach into `area` or end at its left or top edge.
  MyCellBounds CellsIn(const Z_RECTD& area) const;
};

}  // namespace XlsxMultiplatform
