// Cells whose formulas differ only in where they stand share one compiled list.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "formula/compiled_formula.h"
#include "formula/work_budget.h"

namespace XlsxMultiplatform::formula {

/// The cells' own formulas of one load, compiled once for each shape (see WriteShapeKey).
class ShapeCache {
 public:
  struct Shape {
    CompiledFormula formula;
    CellKey origin;  ///< the cell for which it was compiled, from which its relative references count
  };

  /// The shape of the formula `text` in `cell`, compiled at its first use. Null for a formula that must be
  /// compiled for itself: one too long to be understood, or one that the budget has no room for.
  const Shape* Find(std::u16string_view text, CellKey cell, WorkBudget& budget);

 private:
  std::unordered_map<std::u16string, Shape> m_shapes;
  std::u16string m_key;  ///< kept between lookups, so that a lookup allocates nothing
};

}  // namespace XlsxMultiplatform::formula
