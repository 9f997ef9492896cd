/*
 * Turns a conditional rule that needs no formula evaluation into a predicate on a cell's value,
 * with a text length from which the caller works out its cost. Constants are parsed once, when the
 * condition is made, and captured by the predicate. Quoted texts and TRUE or FALSE lead to
 * comparisons that ignore case, other constants to numeric ones; a rule that fits neither yields
 * no condition.
 */
#include "load/value_condition.h"

#include <algorithm>

#include "base/text.h"
#include "format/general.h"

namespace XlsxMultiplatform {
namespace {

using enum CfOperator;

/// A computed value this near to a whole number is equal to it.
constexpr double kWholeNumberTolerance = 1e-6;

std::u16string Folded(std::u16string text) {
  std::ranges::transform(text, text.begin(), FoldCase);
  return text;
}

/// The text of a formula that is one string constant.
std::optional<std::u16string> ReadQuotedText(std::u16string_view formula) {
  // The length check matters for a lone quote, which both starts and ends with one and would make
  // size() - 2 wrap around.
  if (formula.size() < 2 || !formula.starts_with(u'"') || !formula.ends_with(u'"')) return std::nullopt;
  const std::u16string_view inside = formula.substr(1, formula.size() - 2);
  std::u16string text;
  for (std::size_t i = 0; i < inside.size(); ++i) {
    // A quote inside must be doubled: "a""b" reads as a"b, while "a"&"b" is refused because &
    // follows the inner quote.
    if (inside[i] == u'"' && !inside.substr(++i).starts_with(u'"')) return std::nullopt;
    text += inside[i];
  }
  return text;
}

bool HoldsForText(CfOperator comparison, std::u16string_view text, std::u16string_view wanted) {
  switch (comparison) {
    case Equal: return text == wanted;
    case NotEqual: return text != wanted;
    // An empty text contains nothing, not even an empty wanted text, so NotContains holds for an
    // empty cell.
    case ContainsText: return !text.empty() && text.find(wanted) != std::u16string_view::npos;
    case NotContains: return !HoldsForText(ContainsText, text, wanted);
    case BeginsWith: return text.starts_with(wanted);
    case EndsWith: return text.ends_with(wanted);
    default: return false;
  }
}

ValueCondition MakeTextCondition(CfOperator comparison, const std::u16string& wanted) {
  const auto holds = [comparison, folded = Folded(wanted)](const CellValue& cell) {
    // A number without text is compared as its General text, so a cell of 12 contains "2".
    const bool isNumber = cell.text.empty() && !std::isnan(cell.number);
    return HoldsForText(comparison, Folded(isNumber ? GeneralText(cell.number) : std::u16string(cell.text)),
                        folded);
  };
  // The added 1 keeps the length above 0 even for an empty wanted text; RulePass charges a length
  // of 0 as a numeric comparison.
  return {holds, wanted.size() + 1};
}

// A cell without a number holds NaN, which fails every direct comparison. The negated cases
// therefore hold for text: "abc" is not between 1 and 5. Between takes its bounds in either order.
bool HoldsForNumber(CfOperator comparison, const CellValue& cell, double bound, double otherBound) {
  const double value = cell.number;
  switch (comparison) {
    case Between: return value >= std::min(bound, otherBound) && value <= std::max(bound, otherBound);
    case NotBetween: return !HoldsForNumber(Between, cell, bound, otherBound);
    // With a bound of 3, a computed 3.0000004 is equal; a bound of 2.5 needs the exact value.
    case Equal: return IsIntegral(bound) ? std::abs(value - bound) < kWholeNumberTolerance : value == bound;
    case NotEqual:  // an empty cell does not differ from 0
      return std::isnan(value) && cell.text.empty() ? bound != 0
                                                    : !HoldsForNumber(Equal, cell, bound, otherBound);
    case GreaterThan: return value > bound;
    case LessThan: return value < bound;
    case GreaterThanOrEqual: return value >= bound;
    case LessThanOrEqual: return value <= bound;
    default: return false;
  }
}

std::optional<ValueCondition> MakeCellIsCondition(const CfRule& rule) {
  const CfOperator comparison = rule.comparison;
  const std::optional<std::u16string> quoted = ReadQuotedText(rule.formula);
  // Relies on the order of CfOperator, where the text operators start at ContainsText. The rule's
  // own text goes before its formula, and an unquoted formula is searched for as it stands.
  if (comparison >= ContainsText) {
    return MakeTextCondition(comparison, rule.text.empty() ? quoted.value_or(rule.formula) : rule.text);
  }
  if (quoted) return MakeTextCondition(comparison, *quoted);
  if (rule.formula == u"TRUE" || rule.formula == u"FALSE") return MakeTextCondition(comparison, rule.formula);

  const std::optional<double> bound = TryParseDouble(rule.formula);
  // Operators with one bound reuse it as the second, so a single check covers both. If a bound
  // does not parse, the rule is given up and PrepareRules leaves it out.
  const std::optional<double> otherBound =
      comparison == Between || comparison == NotBetween ? TryParseDouble(rule.formula2) : bound;
  if (!bound || !otherBound) return std::nullopt;
  return ValueCondition{
      [=](const CellValue& cell) { return HoldsForNumber(comparison, cell, *bound, *otherBound); }};
}

bool IsBlank(const CellValue& cell) { return std::isnan(cell.number) && IsBlankText(cell.text); }

}  // namespace

std::optional<ValueCondition> MakeValueCondition(const CfRule& rule) {
  switch (rule.type) {
    case CfRuleType::CellIs: return MakeCellIsCondition(rule);
    case CfRuleType::ContainsText: return MakeTextCondition(ContainsText, rule.text);
    case CfRuleType::NotContainsText: return MakeTextCondition(NotContains, rule.text);
    // Length 1 makes the charge grow with the cell's text, which IsBlank may have to read through.
    case CfRuleType::ContainsBlanks: return ValueCondition{IsBlank, 1};
    case CfRuleType::NotContainsBlanks: return ValueCondition{std::not_fn(IsBlank), 1};
    // Expressions get no condition here; PrepareRules has the evaluator compile them instead.
    case CfRuleType::Expression:
    case CfRuleType::Unknown: break;
  }
  return std::nullopt;
}

}  // namespace XlsxMultiplatform
