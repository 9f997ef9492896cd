#pragma once

#include "formula/evaluator.h"
#include "load/load_context.h"
#include "load/sheet_content.h"

namespace XlsxMultiplatform {

/// The cell pass: everything that settles a sheet's cells and grid once they are read and before pages are
/// cut.
void FillCellProperties(const LoadContext& context, const SheetContent& content, FormulaEvaluator& evaluator,
                        MyWorksheet& sheet);

}  // namespace XlsxMultiplatform
