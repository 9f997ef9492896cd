#pragma once

#include "base/step_budget.h"
#include "model/worksheet.h"

namespace XlsxMultiplatform {

/// Finds the styles of the sheet's tables, and gives their fonts and number formats to the cells that have
/// content and no conditional format.
void ApplyTableStyles(const TableStyles& styles, MyWorksheet& sheet, StepBudget& budget);

}  // namespace XlsxMultiplatform
