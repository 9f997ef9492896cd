#pragma once

#include "biff/records.h"
#include "load/workbook_content.h"

namespace XlsxMultiplatform {

/// Reads a binary workbook part, and makes the decoder of the workbook's formulas.
WorkbookContent ReadXlsbWorkbook(biff::XlsbRecordList records);

}  // namespace XlsxMultiplatform
