#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <vector>

namespace XlsxMultiplatform::biff {

/// From the tightest to the loosest.
enum class Precedence {
  Operand,
  Range,
  Intersection,
  Sign,
  Percent,
  Power,
  Product,
  Sum,
  Join,
  Comparison,
  Union
};

/// Makes the text of a formula from its operands and operators in postfix order. Parentheses are added
/// wherever the text would else be read in another order. An operator that lacks an operand throws
/// Status::InvalidFile.
class FormulaStack {
 public:
  void Push(std::u16string_view operand);
  void ApplyBinary(std::u16string_view word, Precedence precedence);
  void ApplySign(std::u16string_view sign);
  void ApplyPercent();
  void ApplyParentheses();
  void ApplyFunction(std::string_view name, std::size_t argumentCount);

  std::size_t Depth() const { return m_expressions.size(); }
  /// The characters of all that is on the stack.
  std::size_t Length() const { return m_length; }
  /// Empty unless all has been joined into one expression.
  std::u16string Text() const;

 private:
  /// A list, so that neither joining nor enclosing copies a text: a formula may nest thousands deep.
  using Pieces = std::list<std::u16string>;

  struct Expression {
    Pieces pieces;
    Precedence precedence = Precedence::Operand;
  };

  Pieces Piece(std::u16string_view text);
  Pieces Enclosed(Pieces pieces);
  /// The top expression, in parentheses when it is looser than `loosest`.
  Pieces Pop(Precedence loosest);

  std::vector<Expression> m_expressions;
  std::size_t m_length = 0;
};

}  // namespace XlsxMultiplatform::biff
