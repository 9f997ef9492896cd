#pragma once

#include <span>

#include "formula/evaluator.h"
#include "load/conditional_format.h"
#include "load/load_context.h"

namespace XlsxMultiplatform {

/// Gives each cell of the used range the format of the first rule that matches it, storing an empty cell
/// where there was none. Formats are tried whole, in the order of their most urgent rules.
void ApplyConditionalFormatting(const LoadContext& context, std::span<const CondFmt> formats,
                                FormulaEvaluator& evaluator, MyWorksheet& sheet);

}  // namespace XlsxMultiplatform
