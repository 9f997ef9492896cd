// A section of a format code that shows a number: plain, as a percentage, as a fraction or with an exponent.
#pragma once

#include <vector>

#include "format/number_format.h"
#include "format/scanner.h"

namespace XlsxMultiplatform::format {

struct NumberPicture {
  /// What is written, in order. The commas and the exponent's placeholders are gone, a whole fraction is one
  /// Slash, and only the decimal point is a Point.
  std::vector<Token> tokens;
  FormatKind kind = FormatKind::Number;
  int integerPlaces = 0;
  int decimalPlaces = 0;
  int scale = 0;  ///< The power of ten that percent signs and scaling commas multiply by.
  int denominatorPlaces = 0;
  bool grouped = false;    ///< In thousands.
  bool blankZero = false;  ///< A zero has no digit of its own, so that `"-"??` shows only the dash.
};

NumberPicture ReadNumberPicture(std::vector<Token> tokens);

}  // namespace XlsxMultiplatform::format
