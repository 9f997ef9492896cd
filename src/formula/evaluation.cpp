/*
 * Runs a postfix formula on a stack of values. Run visits the segments in order: constants, ranges
 * and names each add a value, while operators and functions replace their arguments with a result.
 * A name that stands for a formula is run by a nested Evaluation with its own stack. The work is
 * paid from the context's budget, and when that runs out the result is not computed.
 */
#include "formula/evaluation.h"

#include <algorithm>
#include <vector>

#include "formula/function_table.h"
#include "formula/operators.h"

namespace XlsxMultiplatform::formula {
namespace {

/// Files write the relative references of a defined name as seen from A1.
constexpr CellKey kOriginOfNames{1, 1};

/// A visitor of segments, which gives the value that each leaves on the stack.
class Evaluation {
 public:
  /// `stack` is empty, and left so.
  Evaluation(const Context& context, DefinedNames& names, CellKey origin, int nameDepth,
             std::vector<ExcelValue>& stack)
      : m_context(context), m_names(names), m_origin(origin), m_nameDepth(nameDepth), m_stack(stack) {}
  // The destructor clears a stack that belongs to the caller, so a copy that went away would empty
  // the one still in use.
  Evaluation(const Evaluation&) = delete;
  Evaluation& operator=(const Evaluation&) = delete;
  ~Evaluation() { m_stack.clear(); }

  // "1+2*3" arrives as 1 2 3 * +, and the stack goes from 1 2 3 to 1 6 to 7. The segments must
  // reduce to one value, or `back()` would not be the result.
  ExcelValue Run(const CompiledFormula& formula) {
    for (const ArgSegment& segment : formula.Segments()) {
      ExcelValue value = std::visit(*this, segment);
      // The text "abc" costs 1 + 3 * 2 = 7.
      if (!m_context.budget.Spend(1 + value.text.size() * sizeof(char16_t))) return ExcelValue::NotComputed();
      m_stack.push_back(std::move(value));
    }
    return std::move(m_stack.back());
  }

  ExcelValue operator()(const ExcelValue& constant) const { return constant; }

  ExcelValue operator()(const CellRange& range) const {
    // A range without a sheet name belongs to the sheet of the evaluation; one on another sheet is
    // not computed.
    const bool isOnSheet = range.sheetName.empty() || range.sheetName == m_context.sheet.sheetName;
    if (!m_context.budget.Spend(range.sheetName.size()) || !isOnSheet) return ExcelValue::NotComputed();
    // The value is the area alone; no cell is read here.
    return ExcelValue::Reference(ResolveRange(range, m_origin, m_context.cell));
  }

  ExcelValue operator()(const NameUse& use) const {
    if (!m_context.budget.Spend(use.name.size())) return ExcelValue::NotComputed();
    const DefinedNames::Meaning* meaning =
        m_names.FindCompiledName(use.name, m_context.sheet.position, m_context.budget);
    if (!meaning) return ExcelValue::NotComputed();
    return std::visit([this](const auto& definition) { return this->EvaluateDefinedName(definition); },
                      *meaning);
  }

  ExcelValue operator()(OperatorID id) {
    return Apply(GetOperator(id).operation, GetOperator(id).operandCount);
  }

  ExcelValue operator()(const ExcelFunction& function) {
    return Apply(GetFunction(function.functionId), function.argumentCount);
  }

 private:
  ExcelValue EvaluateDefinedName(const CompiledFormula& formula) const {
    // Names can refer to each other in a circle, and each level recurses, so the depth limit is
    // what ends it.
    if (m_nameDepth == limits::kMaxNameDepth) {
      m_context.budget.GiveUp();
      return ExcelValue::NotComputed();
    }
    // The nested evaluation clears its stack at the end, which would destroy waiting operands if
    // it shared this one.
    std::vector<ExcelValue> stack;
    return Evaluation(m_context, m_names, kOriginOfNames, m_nameDepth + 1, stack).Run(formula);
  }

  ExcelValue EvaluateDefinedName(const TableRef& ref) const {
    const auto area = ResolveTableRef(ref, m_context.sheet.tables, m_context.budget);
    return area ? ExcelValue::Reference(*area) : ExcelValue::NotComputed();
  }

  /// Takes the arguments off the stack.
  ExcelValue Apply(const Operation& operation, std::size_t argumentCount) {
    // The arguments are a view of the top of the stack, in the order written, so they may be
    // dropped only once the result exists.
    ExcelValue result = operation.Apply({std::span(m_stack).last(argumentCount), m_context});
    m_stack.resize(m_stack.size() - argumentCount);
    return result;
  }

  const Context& m_context;
  DefinedNames& m_names;
  CellKey m_origin;
  int m_nameDepth;
  std::vector<ExcelValue>& m_stack;
};

}  // namespace

ExcelValue EvaluatePostfix(const CompiledFormula& formula, CellKey origin, const Context& context,
                           DefinedNames& names, std::vector<ExcelValue>& stack) {
  return Evaluation(context, names, origin, 0, stack).Run(formula);
}

}  // namespace XlsxMultiplatform::formula
