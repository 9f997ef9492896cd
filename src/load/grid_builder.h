#pragma once

#include "load/load_context.h"
#include "load/sheet_content.h"

namespace XlsxMultiplatform {

/// Gives the sheet what a column definition over all columns says: the default width and the background
/// colour.
void GetSheetsDefAttribs(const XlsxStyles& styles, SheetContent& content, MyWorksheet& sheet);

/// Lays out every column and row that a cell can name, at the output resolution. The used range is found on
/// this grid, which is then cut down to it.
XlsxGrid InitWorksheetGrid(const LoadContext& context, const SheetContent& content);

/// Ends the sheet's grid at its used range, or at the far edge of an object that is anchored by one cell.
void FitGridToUsedRange(const XlsxOptions& options, MyWorksheet& sheet);

}  // namespace XlsxMultiplatform
