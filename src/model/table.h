#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/cell_ref.h"

namespace XlsxMultiplatform {

/// What tables and pivot tables have in common.
struct TableBase {
  MyCellBounds ref;
  std::u16string name;
  std::u16string styleName;
  bool showColumnStripes = false;
  bool showRowStripes = false;
  bool showLastColumn = false;
};

struct TableColumn {
  std::int32_t id = 0;
  std::u16string name;

  bool operator==(const TableColumn&) const = default;
};

struct Table : TableBase {
  std::int32_t id = 0;
  bool hasHeaderRow = true;
  bool hasTotalsRow = false;
  bool showFirstColumn = false;
  std::vector<TableColumn> columns;
};

/// What a row of a pivot table's body shows.
enum class PivotRowKind { OuterItem, InnerItem, Subtotal, Other };

/// One top-level item of a pivot table's rows. Rows count from the first of the body, which is 0.
struct PivotRowGroup {
  std::uint32_t firstRow = 0;
  std::uint32_t rowCount = 0;
  std::optional<std::uint32_t> firstSubtotalRow;

  bool operator==(const PivotRowGroup&) const = default;
};

/// Each outer item opens a group, which the inner items and subtotals after it join.
std::vector<PivotRowGroup> GroupPivotRows(std::span<const PivotRowKind> rows);

struct PivotTable : TableBase {
  std::int32_t firstDataRow = 0;  ///< the rows above the body
  bool showRowHeaders = false;
  bool showColHeaders = false;
  std::int32_t rowFieldCount = 0;
  std::vector<PivotRowGroup> rowGroups;
};

}  // namespace XlsxMultiplatform
