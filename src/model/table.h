#pragma once

#include <cstdint>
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

/// One top-level item of a pivot table's rows. Rows count from the table's first, which is 0.
struct PivotRowGroup {
  std::int32_t firstRow = 0;
  std::int32_t rowCount = 0;
  std::int32_t firstSubtotalRow = 0;
  std::int32_t subtotalRowCount = 0;

  bool operator==(const PivotRowGroup&) const = default;
};

struct PivotTable : TableBase {
  std::int32_t firstHeaderRow = 0;  ///< these three count from the table's corner
  std::int32_t firstDataRow = 0;
  std::int32_t firstDataCol = 0;
  bool showRowHeaders = false;
  bool showColHeaders = false;
  std::int32_t rowFieldCount = 0;
  std::vector<PivotRowGroup> rowGroups;
};

}  // namespace XlsxMultiplatform
