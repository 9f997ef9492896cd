#pragma once

#include "base/step_budget.h"
#include "model/cell.h"

namespace XlsxMultiplatform {

/// Calls `visit` with each stored cell of `area`, for as long as the budget lasts. False when it ran out.
template <typename Visitor>
bool ForEachStoredCell(CellTable& cells, const MyCellBounds& area, StepBudget& budget, Visitor visit) {
  constexpr std::size_t kStepsToFindArea = 20;
  constexpr std::size_t kStepsToFindRow = 3;
  if (area.IsEmpty()) return true;
  const std::size_t rows = std::min<std::size_t>(area.RowLast - area.RowFirst + 1,
                                                 cells.Between(area.First(), area.Last()).size());
  if (!budget.Spend(kStepsToFindArea + rows * kStepsToFindRow)) return false;

  const std::span<MyXlsxObject> all = cells.All();
  cells.ForEachRowIn(area, [&](std::span<const MyXlsxObject> row) {
    if (budget.Spend(row.size())) {
      std::ranges::for_each(all.subspan(row.data() - all.data(), row.size()), visit);
    }
  });
  return !budget.IsSpent();
}

}  // namespace XlsxMultiplatform
