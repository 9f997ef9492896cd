/*
 * Takes a sheet from cells just read to a scaled grid ready for paging. The order matters:
 * formulas are calculated first because data bars take their minimum and maximum from cell values,
 * and text is measured last because it depends on the final grid.
 */
#include "load/cell_pass.h"

#include "formula/recalculation.h"
#include "layout/sheet_text.h"
#include "load/graphic_rules.h"
#include "load/page_cutter.h"
#include "load/rule_pass.h"
#include "load/table_pass.h"

namespace XlsxMultiplatform {

void FillCellProperties(const LoadContext& context, const SheetContent& content, FormulaEvaluator& evaluator,
                        MyWorksheet& sheet) {
  RecalculateSheetFormulas(sheet, content.formulas, evaluator);
  ResolveGraphicRules(content.rules, sheet, context.formatBudget);
  ApplyConditionalFormatting(context, content.rules.formats, evaluator, sheet);
  ApplyTableStyles(context.workbook.styles.tableStyles, sheet, context.formatBudget);

  // Rows grow first, so that a sheet that is fitted to its page still fits.
  sheet.grid.rows.Resize(GetGrownRows(context.workbook, sheet, context.utilEngine, context.poll));
  // One scale serves both axes, and it is worked out from the unscaled grid, so it must be found
  // before either axis is scaled.
  sheet.dPrintScale = GetPrintScale(context.workbook.Options, content.pageSetup, sheet.grid);
  sheet.grid.columns.Scale(sheet.dPrintScale);
  sheet.grid.rows.Scale(sheet.dPrintScale);
  sheet.xCellTextMax = GetCellTextXBounds(context.workbook, sheet, context.utilEngine, context.poll);
  context.poll.CheckTimeout();
}

}  // namespace XlsxMultiplatform
