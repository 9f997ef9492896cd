#include "formula/recalculation.h"

#include <algorithm>
#include <limits>
#include <map>
#include <span>
#include <vector>

namespace XlsxMultiplatform {
namespace {

void StoreResult(const ExcelValue& result, MyXlsxObject& cell, SharedStringTable& strings) {
  if (result.type == ValueType::NotComputed) return;
  if (result.type == ValueType::Number || result.type == ValueType::Boolean) {
    cell.type = result.type == ValueType::Number ? CellType::Number : CellType::Boolean;
    cell.value = result.number;
    cell.textIndex = kNoText;
  } else {
    cell.type = result.type == ValueType::Text ? CellType::String : CellType::Error;
    cell.value = MyXlsxObject().value;
    cell.textIndex = strings.Add(result.text);
  }
}

/// Finds the cells of a table, each search starting where the last one ended, so that a sheet's marked
/// formulas, which come in the table's order, cost one pass.
class CellFinder {
 public:
  explicit CellFinder(std::span<MyXlsxObject> cells) : m_cells(cells) {}

  MyXlsxObject* Find(CellKey key) {
    m_near = formula::FindPlaceNear(m_cells, key, m_near);
    return m_near < m_cells.size() && m_cells[m_near].Key() == key ? &m_cells[m_near] : nullptr;
  }

 private:
  std::span<MyXlsxObject> m_cells;
  std::size_t m_near = 0;
};

/// A formula is tried as soon as its turn comes. If it read cells that are not settled yet, the result is
/// dropped, those are settled first, and it is tried again. The formulas that wait for each other form a path
/// in a list, not on the stack, and the cycles among them are found as in Tarjan's algorithm.
class Recalculation {
 public:
  Recalculation(MyWorksheet& sheet, const SheetFormulas& formulas, FormulaEvaluator& evaluator)
      : m_sheet(sheet),
        m_shared(formulas.shared),
        m_evaluator(evaluator),
        m_taskOfCell(sheet.cellTable.All().size(), kNone) {
    CellFinder cells(sheet.cellTable.All());
    for (const CellFormula& source : formulas.marked) {
      MyXlsxObject* cell = cells.Find(source.cell);
      if (!cell) continue;
      TaskOf(*cell) = static_cast<Index>(m_tasks.size());
      m_tasks.push_back({&source, cell});
    }
  }

  void Run() {
    for (const Task& task : m_tasks) {
      if (const Index index = TaskOf(*task.cell); index != kNone) Open(index);
      while (!m_path.empty()) Advance();
    }
  }

 private:
  using Index = std::uint32_t;
  static constexpr Index kNone = std::numeric_limits<Index>::max();

  struct Task {
    const CellFormula* source;
    MyXlsxObject* cell;
    Index openPlace = kNone;  ///< in m_open, once it has been tried
  };

  /// A task on the path.
  struct Visit {
    Index task;
    std::vector<Index> inputs;  ///< the unsettled tasks that it read, as far as they are still to be followed
    Index reach = kNone;        ///< the lowest place in m_open that it leads to
  };

  /// kNone for a cell that is settled.
  Index& TaskOf(const MyXlsxObject& cell) { return m_taskOfCell[&cell - m_sheet.cellTable.All().data()]; }

  void Open(Index task) {
    m_tasks[task].openPlace = static_cast<Index>(m_open.size());
    m_open.push_back(task);
    m_path.push_back({task});
  }

  void Advance() {
    Visit& visit = m_path.back();
    if (!visit.inputs.empty()) return FollowInput(visit);
    if (visit.reach != kNone) return Leave();
    const Task& task = m_tasks[visit.task];
    const ExcelValue result = Evaluate(*task.source, [&](const MyXlsxObject& cell) {
      if (TaskOf(cell) != kNone) visit.inputs.push_back(TaskOf(cell));
    });
    if (!visit.inputs.empty()) return;
    Store(result, *task.cell);
    Leave();
  }

  void FollowInput(Visit& visit) {
    const Index input = visit.inputs.back();
    visit.inputs.pop_back();
    if (TaskOf(*m_tasks[input].cell) == kNone) return;
    if (m_tasks[input].openPlace == kNone) return Open(input);
    visit.reach = std::min(visit.reach, m_tasks[input].openPlace);
  }

  /// Settles the last task of the path with the cycle that starts at it, unless it lies on an earlier one's.
  void Leave() {
    const Index place = m_tasks[m_path.back().task].openPlace;
    const Index reach = m_path.back().reach;
    m_path.pop_back();
    if (reach < place) {
      m_path.back().reach = std::min(m_path.back().reach, reach);
      return;
    }
    for (; m_open.size() > place; m_open.pop_back()) TaskOf(*m_tasks[m_open.back()].cell) = kNone;
  }

  /// A formula that caches no value is seen through its twin until it has one.
  void Store(const ExcelValue& result, MyXlsxObject& cell) {
    const bool wasEmpty = cell.IsEmpty();
    StoreResult(result, cell, m_sheet.strings);
    if (MyXlsxObject* twin =
            wasEmpty && !cell.IsEmpty() ? m_sheet.emptyFormulaCells.FindCell(cell.Key()) : nullptr) {
      twin->type = CellType::Blank;
    }
  }

  ExcelValue Evaluate(const CellFormula& source, const formula::CellVisitor& onRead) {
    if (!source.sharedIndex) {
      if (const auto* shape = m_evaluator.FindShape(source.text, source.cell)) {
        return m_evaluator.EvaluateTokens(shape->formula, m_sheet, source.cell, shape->origin, onRead);
      }
      return m_evaluator.EvaluateTokens(CompiledFormula(source.text), m_sheet, source.cell, source.cell,
                                        onRead);
    }
    const auto master = m_shared.find(*source.sharedIndex);
    if (master == m_shared.end()) return ExcelValue::NotComputed();
    const auto& [index, shared] = *master;
    if (!m_compiledShared.contains(index)) m_compiledShared.emplace(index, m_evaluator.Compile(shared.text));
    return m_evaluator.EvaluateTokens(m_compiledShared.at(index), m_sheet, source.cell, shared.origin,
                                      onRead);
  }

  MyWorksheet& m_sheet;
  const std::map<std::int32_t, SharedFormula>& m_shared;
  FormulaEvaluator& m_evaluator;
  std::map<std::int32_t, CompiledFormula> m_compiledShared;
  std::vector<Task> m_tasks;
  std::vector<Index> m_taskOfCell;  ///< by the cell's place in its table
  std::vector<Index> m_open;        ///< the tasks that were tried and are not settled
  std::vector<Visit> m_path;
};

}  // namespace

void RecalculateSheetFormulas(MyWorksheet& sheet, const SheetFormulas& formulas,
                              FormulaEvaluator& evaluator) {
  if (!formulas.marked.empty()) Recalculation(sheet, formulas, evaluator).Run();
}

}  // namespace XlsxMultiplatform
