/*
 * Holds the operators in one table, with their words, precedences, operand counts and bodies.
 * GetOperator reaches a row by its id, and LookupOperator by the text of a formula. The bodies get
 * their operands through Operation::Apply, already converted and free of failures, so they deal
 * with just the cases that arithmetic or comparison itself brings up.
 */
#include "formula/operators.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "formula/comparison.h"
#include "formula/functions.h"

namespace XlsxMultiplatform::formula {
namespace {

// Gives a reference to the shared cells without reading them: A1:B2 and B2:C3 give B2, while A1
// and C3 share nothing and give an error. ValueOrArea lets plain values in too, hence the check of
// the kinds.
ExcelValue OpRangeIntersection(const Call& call) {
  const auto isReference = [](const ExcelValue& value) { return value.type == ValueType::Reference; };
  if (!std::ranges::all_of(call.arguments, isReference)) return ExcelValue::NotComputed();
  const MyCellBounds common = Intersection(call.arguments[0].reference, call.arguments[1].reference);
  return common.IsEmpty() ? ExcelValue::Error(kErrorNull) : ExcelValue::Reference(common);
}

ExcelValue OpNegation(const Call& call) { return ExcelValue::Number(-call.Number(0)); }
ExcelValue OpPercentage(const Call& call) { return ExcelValue::Number(call.Number(0) / 100); }
ExcelValue OpMultiplication(const Call& call) { return ExcelValue::Number(call.Number(0) * call.Number(1)); }
ExcelValue OpAddition(const Call& call) { return AddNumbers(call.Number(0), call.Number(1)); }
// Subtraction adds the negated operand, so that AddNumbers treats terms that cancel out alike for
// both operators.
ExcelValue OpSubtraction(const Call& call) { return AddNumbers(call.Number(0), -call.Number(1)); }

ExcelValue OpDivision(const Call& call) {
  if (call.Number(1) == 0) return ExcelValue::Error(kErrorDivByZero);
  return ExcelValue::Number(call.Number(0) / call.Number(1));
}

ExcelValue OpExponentiation(const Call& call) {
  const double base = call.Number(0);
  const double exponent = call.Number(1);
  // Settled before std::pow, which would give 1 for 0^0 and infinity for 0^-1.
  if (base == 0 && exponent <= 0) return ExcelValue::Error(exponent == 0 ? kErrorNum : kErrorDivByZero);
  // The result is NaN for a negative base with a fractional exponent, as in (-8)^0.5.
  const double power = std::pow(base, exponent);
  // Spreadsheets take some roots of negative numbers, and refuse others.
  return std::isnan(power) ? ExcelValue::NotComputed() : ExcelValue::Number(power);
}

ExcelValue OpEqual(const Call& call) {
  return ExcelValue::Boolean(AreEqual(call.arguments[0], call.arguments[1]));
}
ExcelValue OpNotEqual(const Call& call) {
  return ExcelValue::Boolean(!AreEqual(call.arguments[0], call.arguments[1]));
}

// Compare gives a number below, at or above 0, and Relation holds it against 0: for 2<=3 the order
// is negative, so less_equal is true. Without an order the result is "not computed".
template <typename Relation>
ExcelValue OpOrder(const Call& call) {
  const std::optional<int> order = Compare(call.arguments[0], call.arguments[1]);
  return order ? ExcelValue::Boolean(Relation()(*order, 0)) : ExcelValue::NotComputed();
}

// Precedence 1 for negation against 3 for the power makes -2^2 equal to (-2)^2, which is 4.
// Concatenation shares its body with CONCATENATE.
constexpr ExcelOperator kOperators[] = {
    {OperatorID::RangeIntersection, u"", 0, 2, {OpRangeIntersection, {Parameter::ValueOrArea}}},
    {OperatorID::Negation, u"", 1, 1, {OpNegation, {Parameter::Number}}},
    {OperatorID::Percentage, u"%", 2, 1, {OpPercentage, {Parameter::Number}}},
    {OperatorID::Exponentiation, u"^", 3, 2, {OpExponentiation, {Parameter::Number}}},
    {OperatorID::Multiplication, u"*", 4, 2, {OpMultiplication, {Parameter::Number}}},
    {OperatorID::Division, u"/", 4, 2, {OpDivision, {Parameter::Number}}},
    {OperatorID::Addition, u"+", 5, 2, {OpAddition, {Parameter::Number}}},
    {OperatorID::Subtraction, u"-", 5, 2, {OpSubtraction, {Parameter::Number}}},
    {OperatorID::Concatenation, u"&", 6, 2, {FnCONCATENATE, {Parameter::Text}}},
    {OperatorID::Equal, u"=", 7, 2, {OpEqual, {Parameter::Value}}},
    {OperatorID::GreaterThan, u">", 7, 2, {OpOrder<std::greater<>>, {Parameter::Value}}},
    {OperatorID::GreaterThanOrEqual, u">=", 7, 2, {OpOrder<std::greater_equal<>>, {Parameter::Value}}},
    {OperatorID::LessThan, u"<", 7, 2, {OpOrder<std::less<>>, {Parameter::Value}}},
    {OperatorID::LessThanOrEqual, u"<=", 7, 2, {OpOrder<std::less_equal<>>, {Parameter::Value}}},
    {OperatorID::NotEqual, u"<>", 7, 2, {OpNotEqual, {Parameter::Value}}},
};

// GetOperator uses the id as an index, so a new row must stand where its id stands in the enum.
static_assert(std::ranges::is_sorted(kOperators, {}, &ExcelOperator::id), "an id is its place in the table");

}  // namespace

const ExcelOperator& GetOperator(OperatorID id) { return kOperators[static_cast<std::size_t>(id)]; }

const ExcelOperator* LookupOperator(std::u16string_view text) {
  const ExcelOperator* longest = nullptr;
  for (const ExcelOperator& row : kOperators) {
    // "<=5" first matches "<" and then the longer "<=". Empty words never exceed the starting
    // length of 0, so "-" is found as Subtraction, and telling a negation by its position is left
    // to the caller.
    if (row.word.size() > (longest ? longest->word.size() : 0) && text.starts_with(row.word)) longest = &row;
  }
  return longest;
}

}  // namespace XlsxMultiplatform::formula
