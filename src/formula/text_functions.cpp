/*
 * Builds text results straight from the `text` of the arguments, which must therefore be converted
 * to text beforehand.
 */
#include <algorithm>

#include "base/numbers.h"
#include "base/text.h"
#include "formula/functions.h"

namespace XlsxMultiplatform::formula {

ExcelValue FnCONCATENATE(const Call& call) {
  std::u16string joined;
  for (const ExcelValue& argument : call.arguments) joined += argument.text;
  return ExcelValue::Text(std::move(joined));
}

ExcelValue FnLEFT(const Call& call) {
  const double count = call.NumberOr(1, 1);
  if (count < 0) return ExcelValue::Error(kErrorValue);
  const std::u16string& text = call.arguments[0].text;
  // A count past the end takes the whole text, and then the way of counting characters makes no
  // difference.
  std::u16string left = text.substr(0, Truncate<std::size_t>(count));
  // Some spreadsheets count a surrogate pair as one character, and some as two.
  if (left.size() < text.size() && std::ranges::any_of(left, IsSurrogate)) return ExcelValue::NotComputed();
  return ExcelValue::Text(std::move(left));
}

}  // namespace XlsxMultiplatform::formula
