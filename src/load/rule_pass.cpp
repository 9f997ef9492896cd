/*
 * Gives cells the format of the first conditional rule that matches them, within a step budget
 * that grows with the number of stored cells. Formats run by rising priority, and a cell that
 * already has a dxfIndex is passed over, so the most urgent match stays. Places with no stored
 * cell are tried only when a rule could match an empty one; their new cells wait in a list until
 * every format has run, and Finish then inserts them. When the budget is spent, the cells not yet
 * reached keep no format.
 */
#include "load/rule_pass.h"

#include <algorithm>
#include <variant>

#include "base/text.h"
#include "load/stored_cells.h"
#include "load/value_condition.h"

namespace XlsxMultiplatform {
namespace {

// What each kind of work costs of the budget.
constexpr std::size_t kStepsPerValue = 2;
constexpr std::size_t kStepsPerText = 10;
constexpr std::size_t kCharactersPerStep = 4;
constexpr std::size_t kStepsPerFormula = 20;  // beside those that the engine counts
constexpr std::size_t kStepsPerRow = 10;
constexpr std::size_t kStepsPerNewCell = 40;  // a little more than its bytes

/// A rule that can match, ready to be tried.
struct ReadyRule {
  std::int32_t dxfId = 0;
  std::variant<ValueCondition, CompiledFormula> condition;
};

// A format without rules ranks by the default priority of a CfRule; the check against end() keeps
// the empty list from being dereferenced.
std::int32_t GetFirstPriority(const CondFmt& format) {
  const auto first = std::ranges::min_element(format.rules, {}, &CfRule::priority);
  return first == format.rules.end() ? CfRule{}.priority : first->priority;
}

/// The items by rising priority; equal ones keep their order.
template <typename Item, typename Priority>
std::vector<const Item*> ByPriority(std::span<const Item> items, Priority priorityOf) {
  std::vector<std::pair<std::int32_t, const Item*>> ranked;
  for (const Item& item : items) ranked.emplace_back(std::invoke(priorityOf, item), &item);
  // Pairs compare by priority first and then by address. The items lie in one span, so rising
  // addresses are their original order and a plain sort keeps ties in place.
  std::ranges::sort(ranked);
  std::vector<const Item*> ordered;
  ordered.reserve(ranked.size());
  for (const auto& entry : ranked) ordered.push_back(entry.second);
  return ordered;
}

// Sorting here lets FindFormat stop at the first match. Rules that give no format, have a blank
// formula or yield no condition are dropped once, instead of costing steps at each cell.
std::vector<ReadyRule> PrepareRules(std::span<const CfRule> rules, FormulaEvaluator& evaluator) {
  std::vector<ReadyRule> ready;
  for (const CfRule* rule : ByPriority(rules, &CfRule::priority)) {
    if (rule->dxfId < 0 || IsBlankText(rule->formula)) continue;
    if (rule->type == CfRuleType::Expression) {
      ready.push_back({rule->dxfId, evaluator.Compile(rule->formula)});
    } else if (std::optional<ValueCondition> condition = MakeValueCondition(*rule)) {
      ready.push_back({rule->dxfId, std::move(*condition)});
    }
  }
  return ready;
}

// A formula may match by position alone, so it is always taken as able to. A value condition is
// asked with the same default CellValue that FormatGap passes on, so a format whose conditions all
// refuse it skips the walk over gaps.
bool CanMatchEmptyCell(const ReadyRule& rule) {
  const auto* condition = std::get_if<ValueCondition>(&rule.condition);
  return !condition || condition->holds({});
}

// A result counts from a magnitude of 1 up: -1 matches, 0.5 and 0 do not, and neither does a text
// or an error.
bool IsTrue(const ExcelValue& value) {
  return (value.type == ValueType::Boolean || value.type == ValueType::Number) && std::abs(value.number) >= 1;
}

/// Applies one format after another to a sheet.
class RulePass {
 public:
  RulePass(const LoadContext& context, FormulaEvaluator& evaluator, MyWorksheet& sheet)
      : m_context(context), m_budget(context.formatBudget), m_evaluator(evaluator), m_sheet(sheet) {}

  void Apply(const CondFmt& format) {
    if (format.ranges.empty() || m_budget.IsSpent()) return;
    m_rules = PrepareRules(format.rules, m_evaluator);
    if (m_rules.empty()) return;
    // All ranges of the format share this origin, the first cell of its first range, and the
    // evaluator gets it beside the cell being tried.
    m_origin = format.ranges.front().First();
    const bool visitsGaps = std::ranges::any_of(m_rules, CanMatchEmptyCell);
    const MyCellBounds& used = m_sheet.TotalSheetBounds;
    for (const MyCellBounds& range : format.ranges) {
      // Clipping keeps a rule on whole columns affordable: rows 1 to 1048576 in a sheet used down
      // to row 50 become rows 1 to 50.
      const MyCellBounds area = Intersection(range, {1, used.RowLast, 1, used.ColLast});
      if (area.IsEmpty()) continue;
      ForEachStoredCell(m_sheet.cellTable, area, m_budget, [this](MyXlsxObject& cell) { FormatCell(cell); });
      if (visitsGaps) FormatGaps(area);
    }
  }

  /// Stores the empty cells that were formatted. Until now they would have moved the others.
  void Finish() {
    // Formats ran from the most urgent on, so the earliest entry must win. If formats A and then B
    // both match an empty C3, the list holds A, B; reversed it is B, A, and A stays.
    std::ranges::reverse(m_newCells);  // of two for one place the table keeps the last
    m_sheet.cellTable.Insert(std::move(m_newCells));
  }

 private:
  void FormatCell(MyXlsxObject& cell) {
    // Also covers ranges of one format that overlap: the second visit finds the index set and
    // spends nothing on rules.
    if (cell.dxfIndex != kNoIndex) return;
    cell.dxfIndex = FindFormat(
        cell.Key(), {cell.value, GetCellString(cell, m_sheet, m_context.workbook.sharedStrings).text});
  }

  // Steps through the columns beside the row's stored cells, which come in column order. With B
  // and D stored in A to D, the front of the span is B until column B takes it off, so A and C are
  // the gaps. Each row costs steps even when it is hidden, which bounds the walk over long hidden
  // stretches.
  void FormatGaps(const MyCellBounds& area) {
    for (std::uint32_t row = area.RowFirst; row <= area.RowLast && m_budget.Spend(kStepsPerRow); ++row) {
      const GridData line = m_sheet.grid.rows.Data(row);
      if (line.bHidden) continue;
      std::span<const MyXlsxObject> stored =
          m_sheet.cellTable.Between({row, area.ColFirst}, {row, area.ColLast});
      for (std::uint32_t col = area.ColFirst; col <= area.ColLast && !m_budget.IsSpent(); ++col) {
        if (!stored.empty() && stored.front().uCol == col) {
          stored = stored.subspan(1);
        } else {
          FormatGap({row, col}, line.styleIndex);
        }
      }
    }
  }

  // The new cell takes over the row's style, since as a stored cell it now stands in for the row
  // at that place. It is paid for before it is appended, so the budget also bounds the memory that
  // gaps can take.
  void FormatGap(CellKey key, std::int32_t rowStyle) {
    const std::int32_t dxfId = FindFormat(key, {});
    if (dxfId == kNoIndex || !m_budget.Spend(kStepsPerNewCell)) return;
    m_context.Append(m_newCells, {.uRow = key.row,
                                  .uCol = static_cast<std::uint16_t>(key.col),
                                  .merged = m_sheet.mergedCells.Find(key, m_context.poll) != nullptr,
                                  .styleIndex = rowStyle,
                                  .dxfIndex = dxfId});
  }

  // Returns kNoIndex both when no rule matches and when the budget ends first; callers treat the
  // two alike.
  std::int32_t FindFormat(CellKey key, const CellValue& value) {
    for (const ReadyRule& rule : m_rules) {
      if (m_budget.IsSpent()) break;
      const auto* condition = std::get_if<ValueCondition>(&rule.condition);
      if (condition ? Holds(*condition, value) : Holds(std::get<CompiledFormula>(rule.condition), key)) {
        return rule.dxfId;
      }
    }
    return kNoIndex;
  }

  bool Holds(const ValueCondition& condition, const CellValue& value) {
    // Text work grows with both lengths. A textLength of 8 tried on a cell of 100 characters costs
    // 10 + 8 * 100 / 4 = 210 steps, a numeric comparison 2.
    const std::size_t steps =
        condition.textLength == 0
            ? kStepsPerValue
            : kStepsPerText + condition.textLength * value.text.size() / kCharactersPerStep;
    return m_budget.Spend(steps) && condition.holds(value);
  }

  bool Holds(const CompiledFormula& formula, CellKey key) {
    // The evaluator knows its steps only afterwards, so the formula is paid for once it has run. A
    // result that the budget cannot cover counts as no match.
    const ExcelValue value = m_evaluator.EvaluateTokens(formula, m_sheet, key, m_origin);
    return m_budget.Spend(kStepsPerFormula + m_evaluator.StepsTaken()) && IsTrue(value);
  }

  const LoadContext& m_context;
  StepBudget& m_budget;
  FormulaEvaluator& m_evaluator;
  MyWorksheet& m_sheet;
  std::vector<ReadyRule> m_rules;  ///< these two are those of the format that is being applied
  CellKey m_origin;
  CellList m_newCells;
};

}  // namespace

void ApplyConditionalFormatting(const LoadContext& context, std::span<const CondFmt> formats,
                                FormulaEvaluator& evaluator, MyWorksheet& sheet) {
  context.formatBudget.Grant(sheet.cellTable.All().size() * limits::kRuleStepsPerCell);
  RulePass pass(context, evaluator, sheet);
  for (const CondFmt* format : ByPriority(formats, GetFirstPriority)) pass.Apply(*format);
  // Must follow the last format, because inserting changes the table that the passes walk.
  pass.Finish();
}

}  // namespace XlsxMultiplatform
