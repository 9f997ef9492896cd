// Cuts the text of a formula into words.
#pragma once

#include <string>
#include <string_view>

#include "formula/segments.h"

namespace XlsxMultiplatform::formula {

enum class WordKind {
  Operand,
  Operator,  ///< "+" and "-" are given as addition and subtraction wherever they stand
  Function,  ///< a name with its "("
  Opening,
  Closing,
  Comma,
  End,
  NotUnderstood
};

struct Word {
  WordKind kind = WordKind::NotUnderstood;
  ArgSegment segment;  ///< of an operand, an operator or a function
  bool followsSpace = false;
};

/// Takes the next word off the front of `text`.
Word TakeWord(std::u16string_view& text);

/// Writes into `key` the shape of the formula `text` in `cell`: the text with the relative parts of its
/// references counted from the cell, as R1C1 notation has them. Two formulas of the same shape compile to
/// lists that give, each in its own cell, what either gives when it is compiled for that cell alone.
void WriteShapeKey(std::u16string_view text, CellKey cell, std::u16string& key);

}  // namespace XlsxMultiplatform::formula
