#include "load/graphic_rules.h"

#include <algorithm>

#include "load/stored_cells.h"

namespace XlsxMultiplatform {
namespace {

/// Paid when the sheet is loaded, for each time that a page will find the set at a cell.
constexpr std::size_t kStepsPerIcon = 20;

struct NumberSummary {
  std::size_t count = 0;
  double min = std::numeric_limits<double>::infinity();
  double max = -std::numeric_limits<double>::infinity();
};

/// Nothing when there are no numbers, or the budget does not reach to see them all.
std::optional<NumberSummary> SummarizeNumbers(CellTable& cells, std::span<const MyCellBounds> areas,
                                              StepBudget& budget) {
  NumberSummary numbers;
  const auto add = [&](const MyXlsxObject& cell) {
    if (cell.IsNumeric()) {
      numbers = {numbers.count + 1, std::min(numbers.min, cell.value), std::max(numbers.max, cell.value)};
    }
  };
  for (const MyCellBounds& area : areas) {
    if (!ForEachStoredCell(cells, area, budget, add)) return std::nullopt;
  }
  if (numbers.count == 0) return std::nullopt;
  return numbers;
}

}  // namespace

void ResolveGraphicRules(const SheetRules& rules, MyWorksheet& sheet, StepBudget& budget) {
  std::vector<RangeMap<DataBar>::Entry> bars;
  for (const auto& [areas, bar] : rules.dataBars) {
    const std::optional<NumberSummary> numbers = SummarizeNumbers(sheet.cellTable, areas, budget);
    if (!numbers) continue;
    for (const MyCellBounds& area : areas) {
      bars.emplace_back(area, DataBar{bar.color, numbers->min, numbers->max});
    }
  }
  sheet.dataBars = RangeMap<DataBar>(std::move(bars));

  std::vector<RangeMap<IconSet>::Entry> sets;
  for (const auto& [areas, set] : rules.iconSets) {
    const std::optional<NumberSummary> numbers = SummarizeNumbers(sheet.cellTable, areas, budget);
    if (!numbers || !budget.Spend(numbers->count * kStepsPerIcon)) continue;
    for (const MyCellBounds& area : areas) sets.emplace_back(area, set);
  }
  sheet.iconSets = RangeMap<IconSet>(std::move(sets));
}

}  // namespace XlsxMultiplatform
