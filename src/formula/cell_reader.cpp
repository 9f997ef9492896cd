#include "formula/cell_reader.h"

#include <algorithm>
#include <cmath>

namespace XlsxMultiplatform::formula {
namespace {

/// At least as many as the rows that CellTable::ForEachRowIn searches.
std::size_t CountRowsToSearch(const CellTable& table, const MyCellBounds& area) {
  const auto cells = table.Between(area.First(), area.Last());
  return cells.empty() ? 0 : std::min<std::size_t>(cells.size(), cells.back().uRow - cells.front().uRow + 1);
}

template <typename Visitor>
void ForEachCell(const CellTable& table, const MyCellBounds& area, WorkBudget& budget, Visitor visit) {
  if (!budget.Spend(CountRowsToSearch(table, area))) return;
  table.ForEachRowIn(area, [&](std::span<const MyXlsxObject> cells) {
    if (budget.Spend(cells.size())) std::ranges::for_each(cells, visit);
  });
}

}  // namespace

ExcelValue CellReader::ResolveCellRef(ExcelValue value) const {
  if (value.type != ValueType::Reference) return value;
  if (value.reference.First() != value.reference.Last()) return ExcelValue::NotComputed();
  const CellKey key = value.reference.First();
  const MyXlsxObject* cell = m_sheet.cellTable.FindCell(key);
  // A blank cell may be a formula that has not been given its value yet.
  if (cell && m_onRead) m_onRead(*cell);
  if (cell && !cell->IsEmpty()) return ValueOf(*cell);
  const MyXlsxObject* formulaCell = m_sheet.emptyFormulaCells.FindCell(key);
  return formulaCell ? ValueOf(*formulaCell) : ExcelValue::Blank();
}

void CellReader::GetRangeData(const MyCellBounds& area,
                              const std::function<void(const ExcelValue&)>& visit) const {
  const auto read = [&](const MyXlsxObject& cell) {
    if (cell.IsNumeric() || cell.type == CellType::Boolean || cell.type == CellType::Error) {
      visit(ValueOf(cell));
    }
  };
  ForEachCell(m_sheet.cellTable, area, m_budget, [&](const MyXlsxObject& cell) {
    if (m_onRead) m_onRead(cell);
    read(cell);
  });
  ForEachCell(m_sheet.emptyFormulaCells, area, m_budget, read);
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
