// Cuts the text of a formula into words.
#pragma once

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

}  // namespace XlsxMultiplatform::formula
