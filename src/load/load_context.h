#pragma once

#include <functional>
#include <optional>

#include "base/abort_poll.h"
#include "base/step_budget.h"
#include "draw/engine.h"
#include "model/anchor.h"
#include "model/formula_source.h"
#include "model/workbook.h"
#include "package/package.h"

namespace XlsxMultiplatform {

/// Where the objects of an anchor leave ink, in grid pixels at `dpi`; none where that is not known. Only the
/// drawers can tell, and they sit beside the load, so the caller of the load hands this in.
using AnchorInk = std::function<std::optional<Z_RECTD>(const DrawingAnchor& anchor, const Theme& theme,
                                                       Z_POINTD dpi, const AbortPoll& poll)>;

/// What the steps of a load work with.
struct LoadContext {
  XlsxPackage& package;
  const Xlsx& workbook;  ///< as far as it is loaded: the options, theme and styles come first
  Engine& utilEngine;    ///< measures text
  AbortPoll poll;
  StepBudget& formatBudget;  ///< of the conditional formats and table styles of all sheets
  const AnchorInk& findInk;  ///< may be empty

  static constexpr std::size_t kStepsPerSortedItem = 15;
  static constexpr std::size_t kStepsPerIndexedRange = 100;

  /// Pays beforehand for what cannot be stopped: sorting so many items, or making a RangeIndex of them.
  void ChargeSort(std::size_t count) const { poll.Charge(kStepsPerSortedItem * count); }
  void ChargeIndex(std::size_t count) const { poll.Charge(kStepsPerIndexedRange * count); }

  // The lists that a file can make millions long grow through these, which count their memory.

  template <typename List>
  auto& Append(List& list, const typename List::value_type& item) const {
    package.Keep(sizeof item);
    return list.emplace_back(item);
  }

  /// Its recalculation takes twice as much again, and its compiling is paid for now.
  void AddFormula(SheetFormulas& formulas, CellFormula formula) const {
    constexpr std::size_t kStepsPerCharacter = 4;
    poll.Charge(kStepsPerCharacter * formula.text.size());
    package.Keep(3 * sizeof formula + formula.text.size() * sizeof(char16_t));
    formulas.marked.push_back(std::move(formula));
  }

  /// Gives the string's index.
  std::uint32_t AddString(SharedStringTable& table, std::u16string_view text,
                          std::span<const TextRun> runs = {}) const {
    package.Keep(SharedStringTable::SizeOf(text, runs));
    return table.Add(text, runs);
  }
};

}  // namespace XlsxMultiplatform
