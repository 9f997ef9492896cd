/*
 * Builds formula text from the inside out: operands are pushed, and each operator pops what it
 * needs, joins the pieces and pushes the result with its own precedence. Pop decides on
 * parentheses by comparing that precedence with the loosest one the operator accepts. The pieces
 * stay apart until Text puts them together.
 */
#include "biff/formula_stack.h"

#include "base/status.h"
#include "base/text.h"

namespace XlsxMultiplatform::biff {
namespace {

template <typename List>
List Joined(List front, List back) {
  front.splice(front.end(), back);
  return front;
}

Precedence TighterThan(Precedence precedence) {
  return static_cast<Precedence>(static_cast<int>(precedence) - 1);
}

}  // namespace

void FormulaStack::Push(std::u16string_view operand) { m_expressions.push_back({Piece(operand)}); }

void FormulaStack::ApplyBinary(std::u16string_view word, Precedence precedence) {
  // Equal operators are read from the left.
  Pieces right = Joined(Piece(word), Pop(TighterThan(precedence)));
  // The right operand is on top and so popped first. For a - (b - c) it is a Sum where Product is
  // the limit and gets parentheses; on the left, a - b stays bare.
  m_expressions.push_back({Joined(Pop(precedence), std::move(right)), precedence});
}

void FormulaStack::ApplySign(std::u16string_view sign) {
  // Sign is tighter than Power, so a minus over 2^2 becomes -(2^2).
  m_expressions.push_back({Joined(Piece(sign), Pop(Precedence::Sign)), Precedence::Sign});
}

void FormulaStack::ApplyPercent() {
  m_expressions.push_back({Joined(Pop(Precedence::Percent), Piece(u"% ")), Precedence::Percent});
}

void FormulaStack::ApplyParentheses() { m_expressions.push_back({Enclosed(Pop(Precedence::Union))}); }

void FormulaStack::ApplyFunction(std::string_view name, std::size_t argumentCount) {
  Pieces arguments;
  for (std::size_t i = 0; i < argumentCount; ++i) {
    if (i > 0) arguments = Joined(Piece(u", "), std::move(arguments));
    // The last argument is on top, so each goes in front. A union is enclosed, or its comma would
    // separate arguments.
    arguments = Joined(Pop(TighterThan(Precedence::Union)), std::move(arguments));
  }
  m_expressions.push_back({Joined(Piece(ToUtf16(name)), Enclosed(std::move(arguments)))});
}

std::u16string FormulaStack::Text() const {
  std::u16string text;
  if (Depth() != 1) return text;
  text.reserve(m_length);
  for (const std::u16string& piece : m_expressions.front().pieces) text += piece;
  return text;
}

FormulaStack::Pieces FormulaStack::Piece(std::u16string_view text) {
  // Pieces are joined but never dropped, so this sum is the length of the whole stack.
  m_length += text.size();
  return {std::u16string(text)};
}

FormulaStack::Pieces FormulaStack::Enclosed(Pieces pieces) {
  return Joined(Joined(Piece(u"("), std::move(pieces)), Piece(u")"));
}

FormulaStack::Pieces FormulaStack::Pop(Precedence loosest) {
  if (m_expressions.empty()) throw Failure(Status::InvalidFile);
  Expression top = std::move(m_expressions.back());
  m_expressions.pop_back();
  return top.precedence > loosest ? Enclosed(std::move(top.pieces)) : std::move(top.pieces);
}

}  // namespace XlsxMultiplatform::biff
