// Runs the segments of one formula for one cell.
#pragma once

#include <vector>

#include "formula/compiled_formula.h"
#include "formula/defined_names.h"
#include "formula/operation.h"

namespace XlsxMultiplatform::formula {

/// Relative references count from `origin`; the result may be a reference. Other cells are read as they
/// stand, never computed on the way, so only defined names nest. `stack` is an empty one to work in, whose
/// memory serves one evaluation after another.
ExcelValue EvaluatePostfix(const CompiledFormula& formula, CellKey origin, const Context& context,
                           DefinedNames& names, std::vector<ExcelValue>& stack);

}  // namespace XlsxMultiplatform::formula
