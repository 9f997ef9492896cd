// Where the parts of a table lie, for the fonts that its style gives the cells and for the bands behind them.
#pragma once

#include <vector>

#include "model/grid.h"
#include "model/table.h"
#include "style/table_style.h"

namespace XlsxMultiplatform {

/// What a band is wanted for: a style's fonts and number formats, or its fills and lines.
enum class BandUse { Text, Paint };

/// A table or pivot table with its style, which must outlive it.
class StyledTable {
 public:
  StyledTable(const Table& table, const TableStyle& style);
  StyledTable(const PivotTable& table, const TableStyle& style);

  const MyCellBounds& Ref() const { return m_ref; }
  const TableStyle& Style() const { return *m_style; }

  /// The rectangles of that part which reach into `window`, whole; none for a part that the table does not
  /// show. It costs what it finds. Row stripes pass over the hidden lines of `rows`.
  std::vector<MyCellBounds> GetBands(TablePart part, BandUse use, const MyCellBounds& window,
                                     const GridAxis& rows) const;

 private:
  StyledTable(const TableBase& table, const TableStyle& style);

  /// All cells of a part, with the gaps between its bands; a first past its last for a part that is not
  /// shown.
  MyCellBounds GetArea(TablePart part, BandUse use) const;
  std::vector<MyCellBounds> GetGroupBands(TablePart part, const MyCellBounds& area,
                                          const MyCellBounds& window) const;

  MyCellBounds m_ref;
  const TableStyle* m_style;
  std::uint32_t m_headerRows = 0;
  std::uint32_t m_rowsAboveStripes = 1;
  std::uint32_t m_firstColumnWidth = 1;  ///< in columns: a pivot table has one for each row field
  bool m_showsTotalsRow = true;
  bool m_showsFirstColumn = false;
  bool m_showsLastColumn;
  bool m_showsRowStripes;
  bool m_showsColumnStripes;
  bool m_showsSubheadings = false;
  std::vector<PivotRowGroup> m_rowGroups;
};

}  // namespace XlsxMultiplatform
