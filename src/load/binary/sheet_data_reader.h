#pragma once

#include "biff/formula_decoder.h"
#include "biff/records.h"
#include "load/load_context.h"
#include "load/sheet_content.h"

namespace XlsxMultiplatform {

/// Reads the rows and cells at the front of `records`, and gives the records after them. A row or a cell that
/// is cut off, or does not say where on the grid it is, throws Status::InvalidFile.
biff::XlsbRecordList ReadXlsbSheetData(const LoadContext& context, biff::XlsbRecordList records,
                                       biff::FormulaDecoder& decoder, SheetContent& content,
                                       SharedStringTable& sheetStrings);

}  // namespace XlsxMultiplatform
