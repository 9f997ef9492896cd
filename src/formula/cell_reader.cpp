/*
 * Looks up the cell behind a reference and turns it into a formula value. ResolveCellRef starts
 * each search where the last one ended, which keeps reads of neighbouring cells cheap, and ValueOf
 * converts what was found. The sheet's table of cells comes first, then its empty formula cells.
 */
#include "formula/cell_reader.h"

#include <algorithm>
#include <cmath>

namespace XlsxMultiplatform::formula {

std::size_t FindPlaceNear(std::span<const MyXlsxObject> cells, CellKey key, std::size_t near) {
  const auto isBefore = [&](std::size_t place) { return cells[place].Key() < key; };
  near = std::min(near, cells.size());
  // The answer lies in [first, last); the steps double until they pass it.
  std::size_t first = 0;
  std::size_t last = cells.size();
  if (near < cells.size() && isBefore(near)) {
    // With `near` 10 and the answer at 15, places 11, 12 and 14 are before the key and 18 is not,
    // so [15, 18) is left to search.
    std::size_t step = 1;
    for (first = near + 1; near + step < cells.size() && isBefore(near + step); step *= 2)
      first = near + step + 1;
    last = std::min(near + step, cells.size());
  } else {
    std::size_t step = 1;
    // Testing `step <= near` first keeps the unsigned subtraction from wrapping.
    for (last = near; step <= near && !isBefore(near - step); step *= 2) last = near - step;
    first = step <= near ? near - step + 1 : 0;
  }
  const auto isBeforeKey = [](const MyXlsxObject& cell, CellKey place) { return cell.Key() < place; };
  return std::lower_bound(cells.begin() + first, cells.begin() + last, key, isBeforeKey) - cells.begin();
}

ExcelValue CellReader::ResolveCellRef(ExcelValue value) const {
  if (value.type != ValueType::Reference) return value;
  if (value.reference.First() != value.reference.Last()) return ExcelValue::NotComputed();
  const CellKey key = value.reference.First();
  const std::span<const MyXlsxObject> cells = m_sheet.cellTable.All();
  m_near = FindPlaceNear(cells, key, m_near);
  if (m_near < cells.size() && cells[m_near].Key() == key) {
    // A blank cell may be a formula that has not been given its value yet.
    if (m_onRead) m_onRead(cells[m_near]);
    if (!cells[m_near].IsEmpty()) return ValueOf(cells[m_near]);
  }
  // Reached when the key is not stored, and also when its cell is still empty after the visitor's
  // call.
  const MyXlsxObject* formulaCell = m_sheet.emptyFormulaCells.FindCell(key);
  return formulaCell ? ValueOf(*formulaCell) : ExcelValue::Blank();
}

ExcelValue CellReader::ValueOf(const MyXlsxObject& cell) const {
  if (cell.IsNumeric() || cell.type == CellType::Boolean) {
    // NaN in a stored cell stands for a value that is not computed.
    if (std::isnan(cell.value)) return ExcelValue::NotComputed();
    return cell.IsNumeric() ? ExcelValue::Number(cell.value) : ExcelValue::Boolean(cell.value != 0);
  }
  const std::u16string_view text = GetCellString(cell, m_sheet, m_sharedStrings).text;
  // Paid before the text is copied.
  if (!m_budget.Spend(text.size() * sizeof(char16_t))) return ExcelValue::NotComputed();
  return cell.type == CellType::Error ? ExcelValue::Error(text) : ExcelValue::Text(std::u16string(text));
}

}  // namespace XlsxMultiplatform::formula
