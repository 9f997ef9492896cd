#pragma once

#include "base/abort_poll.h"
#include "base/step_budget.h"
#include "draw/engine.h"
#include "model/workbook.h"
#include "package/package.h"

namespace XlsxMultiplatform {

/// What the steps of a load work with.
struct LoadContext {
  XlsxPackage& package;
  const Xlsx& workbook;  ///< as far as it is loaded: the options, theme and styles come first
  Engine& utilEngine;    ///< measures text
  AbortPoll poll;
  StepBudget& formatBudget;  ///< of the conditional formats and table styles of all sheets
};

}  // namespace XlsxMultiplatform
