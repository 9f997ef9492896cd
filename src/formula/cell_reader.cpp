#include "formula/cell_reader.h"

#include <algorithm>
#include <cmath>

namespace XlsxMultiplatform::formula {

ExcelValue CellReader::ResolveCellRef(ExcelValue value) const {
  if (value.type != ValueType::Reference) return value;
  if (value.reference.First() != value.reference.Last()) return ExcelValue::NotComputed();
  const CellKey key = value.reference.First();
  if (const MyXlsxObject* cell = m_sheet.cellTable.FindCell(key); cell && !cell->IsEmpty()) {
    if (m_onRead) m_onRead(*cell);
    return ValueOf(*cell);
  }
  const MyXlsxObject* formulaCell = m_sheet.emptyFormulaCells.FindCell(key);
  return formulaCell ? ValueOf(*formulaCell) : ExcelValue::Blank();
}

std::size_t CellReader::CountRowsToSearch(const CellTable& table, const MyCellBounds& area) {
  const auto cells = table.Between(area.First(), area.Last());
  return cells.empty() ? 0 : std::min<std::size_t>(cells.size(), cells.back().uRow - cells.front().uRow + 1);
}

ExcelValue CellReader::ValueOf(const MyXlsxObject& cell) const {
  if (cell.IsNumeric() || cell.type == CellType::Boolean) {
    if (std::isnan(cell.value)) return ExcelValue::NotComputed();
    return cell.IsNumeric() ? ExcelValue::Number(cell.value) : ExcelValue::Boolean(cell.value != 0);
  }
  const std::u16string_view text = GetCellString(cell, m_sheet, m_sharedStrings).text;
  if (!m_budget.Spend(text.size() * sizeof(char16_t))) return ExcelValue::NotComputed();
  return cell.type == CellType::Error ? ExcelValue::Error(text) : ExcelValue::Text(std::u16string(text));
}

}  // namespace XlsxMultiplatform::formula
