/*
 * Runs a compiled formula for one cell and settles what comes out. The evaluation works on the
 * engine's own stack, random source and budget, so one engine cannot run two at once. A reference
 * left as the result is read last, and then the budget is asked.
 */
#include "formula/evaluator.h"

#include <chrono>

#include "formula/evaluation.h"

namespace XlsxMultiplatform {

FormulaEvaluator::FormulaEvaluator(const Xlsx& workbook, std::span<const DefinedName> names, AbortPoll poll)
    : m_workbook(workbook),
      m_names(names),
      m_budget(poll),
      m_random(std::chrono::system_clock::now().time_since_epoch().count()) {}

ExcelValue FormulaEvaluator::EvaluateTokens(const CompiledFormula& formula, const MyWorksheet& sheet,
                                            CellKey cell, CellKey origin,
                                            const formula::CellVisitor& onRead) {
  m_budget.BeginEvaluation();
  const formula::Context context{.sheet = sheet,
                                 .cells = {sheet, m_workbook.sharedStrings, m_budget, onRead, m_nearCell},
                                 .cell = cell,
                                 .dateSystem = m_workbook.dateSystem,
                                 .random = m_random,
                                 .budget = m_budget};
  ExcelValue value =
      context.cells.ResolveCellRef(EvaluatePostfix(formula, origin, context, m_names, m_stack));
  // Asked after the last read, which draws on the budget too.
  if (m_budget.IsGivenUp()) return ExcelValue::NotComputed();
  // So =A1 gives 0 when A1 is blank.
  return value.type == ValueType::Blank ? ExcelValue::Number(0) : value;
}

}  // namespace XlsxMultiplatform
