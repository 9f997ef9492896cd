#pragma once

#include "formula/evaluator.h"
#include "model/formula_source.h"
#include "model/worksheet.h"

namespace XlsxMultiplatform {

/// Gives the cells of the marked formulas fresh values, each after those that it reads. A formula that is not
/// computed, or lies on a cycle, keeps the value that the file caches, and the others read that.
void RecalculateSheetFormulas(MyWorksheet& sheet, const SheetFormulas& formulas, FormulaEvaluator& evaluator);

}  // namespace XlsxMultiplatform
