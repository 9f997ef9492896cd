/*
 * Folds the row kinds of a pivot table into groups in one pass.
 */
#include "model/table.h"

namespace XlsxMultiplatform {

std::vector<PivotRowGroup> GroupPivotRows(std::span<const PivotRowKind> rows) {
  std::vector<PivotRowGroup> groups;
  for (std::uint32_t row = 0; row < rows.size(); ++row) {
    if (rows[row] == PivotRowKind::OuterItem) groups.push_back({.firstRow = row, .rowCount = 1});
    // Rows ahead of the first outer item belong to no group. Outer, inner, inner, subtotal gives 3
    // rows and a subtotal at 3.
    if (groups.empty()) continue;
    PivotRowGroup& group = groups.back();
    if (rows[row] == PivotRowKind::InnerItem) ++group.rowCount;
    if (rows[row] == PivotRowKind::Subtotal && !group.firstSubtotalRow) group.firstSubtotalRow = row;
  }
  return groups;
}

}  // namespace XlsxMultiplatform
