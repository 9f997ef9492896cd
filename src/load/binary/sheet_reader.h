#pragma once

#include "biff/formula_decoder.h"
#include "biff/records.h"
#include "load/load_context.h"
#include "load/sheet_content.h"

namespace XlsxMultiplatform {

/// Reads a binary sheet part: its strings, merged ranges, tables and view into `sheet`, the rest into the
/// result. A part that is no worksheet, such as a chart sheet, has no cells.
SheetContent ReadXlsbSheet(const LoadContext& context, biff::XlsbRecordList records,
                           biff::FormulaDecoder& decoder, MyWorksheet& sheet);

}  // namespace XlsxMultiplatform
