#pragma once

#include <algorithm>
#include <concepts>
#include <span>
#include <type_traits>

#include "formula/value.h"
#include "formula/work_budget.h"
#include "model/worksheet.h"

namespace XlsxMultiplatform::formula {

/// The first place in `cells`, which are in order, whose key is not before `key`. The search goes out from
/// `near`, so it costs the logarithm of the distance from there.
std::size_t FindPlaceNear(std::span<const MyXlsxObject> cells, CellKey key, std::size_t near);

/// Told of each stored cell that an evaluation reads. It refers to a callable, which must outlive it, and
/// costs one call through a pointer: no allocation or copy as a std::function would make.
class CellVisitor {
 public:
  CellVisitor() = default;

  template <typename Callable>
  requires(!std::same_as<std::remove_cvref_t<Callable>, CellVisitor>) CellVisitor(
      const Callable& callable)  // NOLINT(google-explicit-constructor): it stands for the callable
      : m_callable(&callable), m_call([](const void* target, const MyXlsxObject& cell) {
          (*static_cast<const Callable*>(target))(cell);
        }) {}

  explicit operator bool() const { return m_call != nullptr; }
  void operator()(const MyXlsxObject& cell) const { m_call(m_callable, cell); }

 private:
  const void* m_callable = nullptr;
  void (*m_call)(const void*, const MyXlsxObject&) = nullptr;
};

/// The one way in which an evaluation gets at the cells of its sheet; it pays for them from the budget.
class CellReader {
 public:
  /// `onRead`, unless it is empty, is told of the cells of the sheet's `cellTable` that are read. `near` is a
  /// place in that table where a search for a cell starts, and it is moved to each cell found.
  CellReader(const MyWorksheet& sheet, const SharedStringTable& sharedStrings, WorkBudget& budget,
             const CellVisitor& onRead, std::size_t& near)
      : m_sheet(sheet), m_sharedStrings(sharedStrings), m_budget(budget), m_onRead(onRead), m_near(near) {}

  /// A reference to one cell becomes that cell's value, and a larger one is not computed. Any other value
  /// stays.
  ExcelValue ResolveCellRef(ExcelValue value) const;

  /// Calls `visit` with the values in `area` that are neither blank nor text, in reading order.
  template <typename Visitor>
  void GetRangeData(const MyCellBounds& area, Visitor visit) const {
    const auto read = [&](const MyXlsxObject& cell) {
      if (cell.IsNumeric() || cell.type == CellType::Boolean || cell.type == CellType::Error) {
        visit(ValueOf(cell));
      }
    };
    ForEachCell(m_sheet.cellTable, area, m_near, [&](const MyXlsxObject& cell) {
      if (m_onRead) m_onRead(cell);
      read(cell);
    });
    std::size_t near = 0;
    ForEachCell(m_sheet.emptyFormulaCells, area, near, read);
  }

 private:
  /// Calls `visit` with the cells of `table` in `area`, from the top row, searching from `near` and leaving
  /// it at the area's first cell. It pays a step for each row that it passes and each cell that it visits.
  template <typename Visitor>
  void ForEachCell(const CellTable& table, const MyCellBounds& area, std::size_t& near, Visitor visit) const {
    const std::span<const MyXlsxObject> cells = table.All();
    const std::size_t first = near = FindPlaceNear(cells, area.First(), near);
    const std::size_t end = FindPlaceNear(cells, {area.RowLast, area.ColLast + 1}, first);
    if (end <= first) return;
    if (!m_budget.Spend(std::min<std::size_t>(end - first, cells[end - 1].uRow - cells[first].uRow + 1)))
      return;
    for (std::size_t place = first; place < end;) {
      const std::uint32_t row = cells[place].uRow;
      place = FindPlaceNear(cells, {row, area.ColFirst}, place);
      const std::size_t rowEnd = FindPlaceNear(cells, {row, area.ColLast + 1}, place);
      if (rowEnd > place && m_budget.Spend(rowEnd - place)) {
        std::for_each(cells.begin() + place, cells.begin() + rowEnd, visit);
      }
      place = FindPlaceNear(cells, {row + 1, 0}, rowEnd);
    }
  }

  /// Of a cell that is not blank.
  ExcelValue ValueOf(const MyXlsxObject& cell) const;

  const MyWorksheet& m_sheet;
  const SharedStringTable& m_sharedStrings;
  WorkBudget& m_budget;
  const CellVisitor& m_onRead;
  std::size_t& m_near;
};

}  // namespace XlsxMultiplatform::formula
