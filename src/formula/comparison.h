// How spreadsheets order numbers, texts, booleans and blanks.
#pragma once

#include <optional>

#include "formula/value.h"

namespace XlsxMultiplatform::formula {

/// Below, at or above 0 as `a` comes before, with or after `b`. Numbers come first and count to 15 digits,
/// then texts without regard to case, then booleans; a blank is the 0, "" or FALSE of the other's kind.
/// Nothing for two different texts whose order depends on the language.
std::optional<int> Compare(const ExcelValue& a, const ExcelValue& b);

inline bool AreEqual(const ExcelValue& a, const ExcelValue& b) { return Compare(a, b) == 0; }

}  // namespace XlsxMultiplatform::formula
