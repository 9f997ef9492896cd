// Formulas as the readers hand them to the formula engine: texts in A1 notation, without the "=".
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/cell_ref.h"

namespace XlsxMultiplatform {

/// A formula that the file marks for recalculation.
struct CellFormula {
  CellKey cell;
  std::u16string text;  ///< empty for a shared formula
  std::optional<std::int32_t> sharedIndex;
};

struct SharedFormula {
  std::u16string text;
  CellKey origin;  ///< the cell for which the text is written
};

struct SheetFormulas {
  std::vector<CellFormula> marked;  ///< in the file's order; a cell need not be stored
  std::map<std::int32_t, SharedFormula> shared;
};

struct DefinedName {
  std::u16string name;
  std::u16string text;
  std::optional<std::size_t> sheetPosition;  ///< of the sheet that it belongs to; none for the whole workbook
};

}  // namespace XlsxMultiplatform
