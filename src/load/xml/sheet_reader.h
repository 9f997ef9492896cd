#pragma once

#include "load/load_context.h"
#include "load/sheet_content.h"

namespace XlsxMultiplatform {

/// Reads an XML sheet part: its strings, merged ranges, tables, view and objects into `sheet`, the rest into
/// the result. A part that is no worksheet, such as a chart sheet, has no cells; one that breaks off before
/// the end of its cells throws Status::InvalidFile.
SheetContent ReadSheetXml(const LoadContext& context, std::string_view partName, MyWorksheet& sheet);

}  // namespace XlsxMultiplatform
