#pragma once

#include <string>
#include <vector>

#include "model/anchor.h"
#include "model/box_index.h"
#include "model/cell.h"
#include "model/grid.h"
#include "model/pages.h"
#include "model/range_index.h"
#include "model/range_map.h"
#include "model/rule_graphics.h"
#include "model/strings.h"
#include "model/styled_table.h"
#include "model/table.h"
#include "package/relationships.h"

namespace XlsxMultiplatform {

/// The merged ranges of a sheet, in the file's order. Where they overlap, the first counts.
class MergedCells {
 public:
  MergedCells() = default;
  explicit MergedCells(std::vector<MyCellBounds> ranges) : m_ranges(std::move(ranges)), m_index(m_ranges) {}

  std::span<const MyCellBounds> All() const { return m_ranges; }
  /// Null when the cell is not merged.
  const MyCellBounds* Find(CellKey cell, const AbortPoll& poll) const;
  /// Places in All(), rising.
  std::vector<std::size_t> FindIntersecting(const MyCellBounds& area, const AbortPoll& poll) const {
    return m_index.FindIntersecting(area, poll);
  }

 private:
  std::vector<MyCellBounds> m_ranges;
  RangeIndex m_index;
};

/// One sheet that is shown.
struct MyWorksheet {
  std::u16string sheetName;
  std::size_t position = 0;  ///< among all sheets of the workbook, hidden ones included
  Relationships relationships;

  CellTable cellTable;
  /// Formula cells that show nothing, as other formulas see them: an empty string, or a number that is NaN
  /// when the file caches no result. In `cellTable` they are blank or missing.
  CellTable emptyFormulaCells;
  SharedStringTable strings;  ///< the texts of its cells that are not shared strings
  MergedCells mergedCells;
  bool bShowZeros = true;
  Color clBackColor = kWhite;
  std::string backgroundPictureId;  ///< among `relationships`

  std::vector<PivotTable> pivotTables;
  std::vector<Table> tables;
  RangeMap<StyledTable> styledTables;  ///< those of both that have a style
  std::vector<Dxf> tableFormats;       ///< what the table styles give its cells

  RangeMap<DataBar> dataBars;
  RangeMap<IconSet> iconSets;

  XmlPart drawing;
  XmlPart vmlDrawing;
  std::vector<DrawingAnchor> anchors;  ///< in the order in which they are drawn
  std::vector<EmbeddedObject> embeddedObjs;
  BoxIndex anchorIndex;  ///< of how far each anchor's objects can reach
  BoxIndex embeddedObjIndex;

  /// The used range: the visible cells, the merged ranges, the objects and the tables.
  MyCellBounds TotalSheetBounds{1, 1, 1, 1};
  XlsxGrid grid;  ///< at the print scale
  double dPrintScale = 1;
  double xCellTextMax = 0;  ///< the right edge of the text that runs furthest out of its row
  Z_RECTD rcSheetSize{};
  SheetPages pages;
  std::int32_t nFirstPage = 1;

  bool IsEmptySheet() const;
};

/// The text that a cell stores: a string, an error's word, "TRUE" or "FALSE". Empty for a number.
SharedStringItem GetCellString(const MyXlsxObject& cell, const MyWorksheet& sheet,
                               const SharedStringTable& sharedStrings);

}  // namespace XlsxMultiplatform
