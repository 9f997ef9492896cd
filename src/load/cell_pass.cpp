#include "load/cell_pass.h"

#include "load/page_cutter.h"

namespace XlsxMultiplatform {

void FillCellProperties(const LoadContext& context, const SheetContent& content, MyWorksheet& sheet) {
  sheet.dPrintScale = GetPrintScale(context.workbook.Options, content.pageSetup, sheet.grid);
  sheet.grid.columns.Scale(sheet.dPrintScale);
  sheet.grid.rows.Scale(sheet.dPrintScale);
  context.poll.CheckTimeout();
}

}  // namespace XlsxMultiplatform
