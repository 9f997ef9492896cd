/*
 * Looks up the styles of a sheet's pivot tables and tables, and writes the index of a font or
 * number format into the cells that each style element covers. Elements are applied in order and
 * overwrite each other, so the last one to reach a cell wins, and tables come after pivot tables.
 * The walk stops when the step budget is spent, but the styled tables are handed to the sheet
 * regardless.
 */
#include "load/table_pass.h"

#include <map>

#include "load/stored_cells.h"

namespace XlsxMultiplatform {
namespace {

using StyledTables = std::vector<RangeMap<StyledTable>::Entry>;

// A table whose style is not found is left out; the table's type tells the lookup whether a pivot
// style is wanted.
template <typename AnyTable>
void AddStyledTables(const std::vector<AnyTable>& tables, const TableStyles& styles, StyledTables& styled) {
  for (const AnyTable& table : tables) {
    const TableStyle* style = styles.GetTableStyle(table.styleName, std::is_same_v<AnyTable, PivotTable>);
    if (style) styled.emplace_back(table.ref, StyledTable(table, *style));
  }
}

/// Hands out the formats of elements to the cells of one sheet, which keeps each format once.
class TableFormatter {
 public:
  TableFormatter(MyWorksheet& sheet, StepBudget& budget) : m_sheet(sheet), m_budget(budget) {}

  void ApplyTableStyleElement(const StyledTable& table, const TableStyleElement& element) {
    // Elements with only fills or borders have nothing to give a cell here, so they take no index
    // and no steps.
    if (m_budget.IsSpent() || (!element.format.font && !element.format.numberFormat)) return;
    const std::int32_t index = IndexOf(element.format);
    const auto format = [&](MyXlsxObject& cell) {
      if (!cell.IsEmpty() && cell.dxfIndex == kNoIndex) cell.tableFormatIndex = index;
    };
    for (const MyCellBounds& band :
         table.GetBands(element.part, BandUse::Text, table.Ref(), m_sheet.grid.rows)) {
      if (!ForEachStoredCell(m_sheet.cellTable, band, m_budget, format)) return;
    }
  }

 private:
  // Formats are told apart by address, not content, so they must stay where they are while the
  // formatter lives. The size is read before the push: with two formats stored, a new one gets
  // index 2.
  std::int32_t IndexOf(const Dxf& format) {
    const auto [entry, isNew] = m_indexes.try_emplace(&format, m_sheet.tableFormats.size());
    if (isNew) m_sheet.tableFormats.push_back(format);
    return entry->second;
  }

  MyWorksheet& m_sheet;
  StepBudget& m_budget;
  std::map<const Dxf*, std::int32_t> m_indexes;
};

}  // namespace

void ApplyTableStyles(const TableStyles& styles, MyWorksheet& sheet, StepBudget& budget) {
  StyledTables tables;
  AddStyledTables(sheet.pivotTables, styles, tables);
  AddStyledTables(sheet.tables, styles, tables);

  budget.Grant(sheet.cellTable.All().size() * limits::kTableStepsPerCell);
  TableFormatter formatter(sheet, budget);
  for (const auto& [ref, table] : tables) {
    for (const TableStyleElement& element : table.Style().elements)
      formatter.ApplyTableStyleElement(table, element);
  }
  // Moved only now, as the loop above still reads the tables.
  sheet.styledTables = RangeMap<StyledTable>(std::move(tables));
}

}  // namespace XlsxMultiplatform
