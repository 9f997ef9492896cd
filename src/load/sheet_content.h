// What either reader finds in a sheet part beyond the records that go straight into the worksheet. The steps
// after the reader make the sheet's cells, grid and pages of it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "load/conditional_format.h"
#include "model/cell.h"
#include "model/formula_source.h"

namespace XlsxMultiplatform {

struct ColumnInfo {
  std::uint32_t first = 0;
  std::uint32_t last = 0;
  std::optional<double> width;  ///< characters of the normal font
  std::int32_t styleIndex = kNoIndex;
  bool isHidden = false;
};

struct RowInfo {
  std::optional<double> height;  ///< points
  std::uint32_t row = 0;
  std::int32_t styleIndex = kNoIndex;  ///< only for a row with a custom format
  bool isHidden = false;
  bool adjustsHeight = false;
};

struct PageSetup {
  std::optional<double> scalePercent;
  bool fitToPage = false;
  /// The pages across and down that a sheet fitted to its page may take; 0 leaves that direction free.
  double fitWidth = 1;
  double fitHeight = 1;
};

struct SheetContent {
  double dDefRowHeight = 15;  ///< points
  double dDefColWidth = 8;    ///< characters

  /// These three are in the file's order. Of columns or rows that are given twice the first counts.
  std::vector<ColumnInfo> columns;
  std::vector<RowInfo> rows;
  CellList cells;
  CellList emptyFormulaCells;  ///< see MyWorksheet; each is in `cells` too, as a blank

  SheetFormulas formulas;
  SheetRules rules;
  PageSetup pageSetup;
};

}  // namespace XlsxMultiplatform
