// From a reference as it is written to the cells that it means.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/cell_ref.h"
#include "formula/work_budget.h"
#include "model/table.h"

namespace XlsxMultiplatform::formula {

/// Nothing unless the whole text is a cell, an area or whole columns, with or without a sheet.
std::optional<CellRange> ParseReference(std::u16string_view text);

/// What `range`, written for the cell `origin`, means in `cell`. Relative parts move along, and come back in
/// at the other edge of the grid.
MyCellBounds ResolveRange(const CellRange& range, CellKey origin, CellKey cell);

/// Table[Column]
struct TableRef {
  std::u16string table;
  std::u16string column;

  static std::optional<TableRef> Parse(std::u16string_view text);
};

/// The data rows of the column, without header and totals. Nothing when `tables` has no such cells.
std::optional<MyCellBounds> ResolveTableRef(const TableRef& ref, std::span<const Table> tables,
                                            WorkBudget& budget);

}  // namespace XlsxMultiplatform::formula
