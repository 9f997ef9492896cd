#pragma once

#include "base/step_budget.h"
#include "load/conditional_format.h"
#include "model/worksheet.h"

namespace XlsxMultiplatform {

/// Gives the sheet its data bars, scaled to the values that its cells have now, and its icon sets.
void ResolveGraphicRules(const SheetRules& rules, MyWorksheet& sheet, StepBudget& budget);

}  // namespace XlsxMultiplatform
