#pragma once

#include "load/sheet_content.h"
#include "model/options.h"
#include "model/worksheet.h"

namespace XlsxMultiplatform {

/// The scale at which a sheet with this grid is printed; 1 outside the paged layout.
double GetPrintScale(const XlsxOptions& options, const PageSetup& setup, const XlsxGrid& grid);

/// Fixes the sheet's size and cuts it into pages, at least one. A sheet beyond the limits throws
/// Status::NoMemory.
void SetSheetBounds(const XlsxOptions& options, MyWorksheet& sheet);

}  // namespace XlsxMultiplatform
