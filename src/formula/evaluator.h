// The formula engine. A formula gives the value that a spreadsheet would give, or it is "not computed".
#pragma once

#include <random>
#include <span>
#include <vector>

#include "base/abort_poll.h"
#include "formula/cell_reader.h"
#include "formula/compiled_formula.h"
#include "formula/defined_names.h"
#include "formula/shape_cache.h"
#include "formula/value.h"
#include "formula/work_budget.h"
#include "model/formula_source.h"
#include "model/workbook.h"

namespace XlsxMultiplatform {

/// Serves one load, on its thread. A formula reads only its own sheet. All evaluations share one budget of
/// work, and throw Aborted when the host stops them.
class FormulaEvaluator {
 public:
  /// Of `workbook` it reads the shared strings and the date system. It and `names` must outlive the engine.
  FormulaEvaluator(const Xlsx& workbook, std::span<const DefinedName> names, AbortPoll poll);

  /// Compiles a formula that is kept for many cells.
  CompiledFormula Compile(std::u16string_view text) { return {text, m_budget}; }

  /// The compiled formula of `cell`, whose text is `text`, shared with every cell whose formula has the same
  /// shape. Null when it must be compiled for the cell alone.
  const formula::ShapeCache::Shape* FindShape(std::u16string_view text, CellKey cell) {
    return m_shapes.Find(text, cell, m_budget);
  }

  /// The value of `formula` in `cell`, which need not be stored: a number, a text, a boolean, an error or
  /// "not computed". `origin` is the cell for which the formula is written; relative references count from
  /// there. `onRead` is told of each stored cell that the formula reads.
  ExcelValue EvaluateTokens(const CompiledFormula& formula, const MyWorksheet& sheet, CellKey cell,
                            CellKey origin, const formula::CellVisitor& onRead = {});

  /// What the last evaluation took of the budget.
  std::size_t StepsTaken() const { return m_budget.StepsTaken(); }

 private:
  const Xlsx& m_workbook;
  formula::DefinedNames m_names;
  formula::WorkBudget m_budget;
  formula::ShapeCache m_shapes;
  std::vector<ExcelValue> m_stack;  ///< of the evaluation under way
  std::size_t m_nearCell = 0;       ///< where the last cell that a formula read lies in its sheet's table
  std::mt19937_64 m_random;
};

}  // namespace XlsxMultiplatform
