#include "formula/compiled_formula.h"

#include <optional>

#include "formula/function_table.h"
#include "formula/operators.h"
#include "formula/scanner.h"

namespace XlsxMultiplatform {
namespace formula {
namespace {

/// Puts words into postfix order. Open parentheses wait in a list, so their depth costs no stack.
class PostfixConverter {
 public:
  /// No word adds more segments than it has characters, so the list never grows beyond this.
  explicit PostfixConverter(std::size_t textLength) { m_output.reserve(textLength); }

  /// False when the word cannot stand where it does.
  bool Add(Word word) {
    const bool fits = m_wantsOperand ? AddInPlaceOfOperand(word) : AddAfterOperand(word);
    m_previous = word.kind;
    return fits;
  }

  std::vector<ArgSegment> TakeOutput() { return std::move(m_output); }

 private:
  /// An open parenthesis.
  struct Group {
    std::size_t outerOperators = 0;  ///< how many of the waiting operators stand before it
    std::optional<ExcelFunction> function;
  };

  bool AddInPlaceOfOperand(Word& word) {
    switch (word.kind) {
      case WordKind::Operand: AddOperand(std::move(word.segment)); return true;
      case WordKind::Operator: return AddSign(std::get<OperatorID>(word.segment));
      case WordKind::Opening: m_groups.push_back({m_operators.size()}); return true;
      case WordKind::Function:
        m_groups.push_back({m_operators.size(), std::get<ExcelFunction>(word.segment)});
        return true;
      case WordKind::Comma:
      case WordKind::Closing: return AddAfterNoArgument(word);
      default: return false;
    }
  }

  bool AddAfterOperand(Word& word) {
    switch (word.kind) {
      case WordKind::Operator: AddOperator(std::get<OperatorID>(word.segment)); return true;
      case WordKind::Comma: m_wantsOperand = true; return EndArgument();
      case WordKind::Closing: return EndArgument() ? CloseFunction() : CloseParenthesis();
      case WordKind::End: ReleaseOperators(); return m_groups.empty();
      default:
        if (!word.followsSpace) return false;
        AddOperator(OperatorID::RangeIntersection);
        return AddInPlaceOfOperand(word);
    }
  }

  /// "F()" has no arguments, and one that is left out, as in "F(1,)", is blank.
  bool AddAfterNoArgument(Word& word) {
    if (m_previous == WordKind::Function && word.kind == WordKind::Closing) return CloseFunction();
    if (m_previous != WordKind::Function && m_previous != WordKind::Comma) return false;
    AddOperand(ExcelValue::Blank());
    return AddAfterOperand(word);
  }

  void AddOperand(ArgSegment segment) {
    m_output.push_back(std::move(segment));
    m_wantsOperand = false;
  }

  bool AddSign(OperatorID id) {
    if (id == OperatorID::Subtraction) m_operators.push_back(OperatorID::Negation);
    return id == OperatorID::Subtraction || id == OperatorID::Addition;
  }

  void AddOperator(OperatorID id) {
    ReleaseOperators(GetOperator(id).precedence);
    if (id == OperatorID::Percentage) return AddOperand(id);
    m_operators.push_back(id);
    m_wantsOperand = true;
  }

  /// Gives out the waiting operators of the innermost group that bind at least that tightly.
  void ReleaseOperators(int precedence = kLoosestPrecedence) {
    const std::size_t outer = m_groups.empty() ? 0 : m_groups.back().outerOperators;
    while (m_operators.size() > outer && GetOperator(m_operators.back()).precedence <= precedence) {
      m_output.emplace_back(m_operators.back());
      m_operators.pop_back();
    }
  }

  /// False when the innermost group is no function.
  bool EndArgument() {
    ReleaseOperators();
    if (m_groups.empty() || !m_groups.back().function) return false;
    ++m_groups.back().function->argumentCount;
    return true;
  }

  bool CloseFunction() {
    const ExcelFunction function = *m_groups.back().function;
    m_groups.pop_back();
    AddOperand(function);
    return IsComputed(function);
  }

  bool CloseParenthesis() {
    if (m_groups.empty()) return false;
    m_groups.pop_back();
    return true;
  }

  std::vector<ArgSegment> m_output;
  std::vector<OperatorID> m_operators;  ///< those that wait for the end of their right operand
  std::vector<Group> m_groups;
  WordKind m_previous = WordKind::Opening;
  bool m_wantsOperand = true;
};

std::optional<std::vector<ArgSegment>> ConvertToPostfix(std::u16string_view text) {
  if (text.size() > limits::kMaxFormulaLength) return std::nullopt;
  PostfixConverter converter(text.size());
  for (bool isLast = false; !isLast;) {
    Word word = TakeWord(text);
    isLast = word.kind == WordKind::End;
    if (!converter.Add(std::move(word))) return std::nullopt;
  }
  return converter.TakeOutput();
}

}  // namespace
}  // namespace formula

CompiledFormula::CompiledFormula(std::u16string_view text) {
  if (auto segments = formula::ConvertToPostfix(text)) {
    m_segments = std::move(*segments);
  } else {
    m_segments.emplace_back(ExcelValue::NotComputed());
  }
}

CompiledFormula CompiledFormula::Kept(std::u16string_view text) {
  CompiledFormula formula(text);
  formula.m_segments.shrink_to_fit();
  return formula;
}

}  // namespace XlsxMultiplatform
