/*
 * Looks up merged ranges and cell texts for a sheet, and tells whether it has any content.
 */
#include "model/worksheet.h"

namespace XlsxMultiplatform {

const MyCellBounds* MergedCells::Find(CellKey cell, const AbortPoll& poll) const {
  const auto place = m_index.FindFirstContaining(cell, poll);
  return place ? &m_ranges[*place] : nullptr;
}

bool MyWorksheet::IsEmptySheet() const {
  return cellTable.All().empty() && anchors.empty() && embeddedObjs.empty() && tables.empty() &&
         pivotTables.empty();
}

SharedStringItem GetCellString(const MyXlsxObject& cell, const MyWorksheet& sheet,
                               const SharedStringTable& sharedStrings) {
  // A Boolean with no stored text gets its word from a literal, which outlives the view.
  if (cell.type == CellType::Boolean && cell.textIndex == kNoText) {
    return {cell.value != 0 ? u"TRUE" : u"FALSE"};
  }
  // The same index means different strings in the two tables, so the cell's type must pick the
  // table.
  return (cell.type == CellType::SharedString ? sharedStrings : sheet.strings)
      .GetSharedStringItem(cell.textIndex);
}

}  // namespace XlsxMultiplatform
