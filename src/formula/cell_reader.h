#pragma once

#include <functional>

#include "formula/value.h"
#include "formula/work_budget.h"
#include "model/worksheet.h"

namespace XlsxMultiplatform::formula {

using CellVisitor = std::function<void(const MyXlsxObject&)>;

/// The one way in which an evaluation gets at the cells of its sheet; it pays for them from the budget.
class CellReader {
 public:
  /// `onRead`, unless it is empty, is told of the cells of the sheet's `cellTable` that are read.
  CellReader(const MyWorksheet& sheet, const SharedStringTable& sharedStrings, WorkBudget& budget,
             const CellVisitor& onRead)
      : m_sheet(sheet), m_sharedStrings(sharedStrings), m_budget(budget), m_onRead(onRead) {}

  /// A reference to one cell becomes that cell's value, and a larger one is not computed. Any other value
  /// stays.
  ExcelValue ResolveCellRef(ExcelValue value) const;

  /// Calls `visit` with the values in `area` that are neither blank nor text, in reading order.
  void GetRangeData(const MyCellBounds& area, const std::function<void(const ExcelValue&)>& visit) const;

 private:
  /// Of a cell that is not blank.
  ExcelValue ValueOf(const MyXlsxObject& cell) const;

  const MyWorksheet& m_sheet;
  const SharedStringTable& m_sharedStrings;
  WorkBudget& m_budget;
  const CellVisitor& m_onRead;
};

}  // namespace XlsxMultiplatform::formula
