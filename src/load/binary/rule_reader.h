#pragma once

#include <vector>

#include "biff/formula_decoder.h"
#include "biff/records.h"
#include "load/conditional_format.h"

namespace XlsxMultiplatform {

/// The conditional formats among the records of a sheet. One whose counts are not what it holds throws
/// Status::InvalidFile.
std::vector<CondFmt> ReadXlsbConditionalFormats(biff::XlsbRecordList records, biff::FormulaDecoder& decoder);

}  // namespace XlsxMultiplatform
