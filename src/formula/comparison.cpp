/*
 * Orders two values by type, and by content when the types agree or one is blank. No result means
 * that the order of two texts cannot be told from their character codes.
 */
#include "formula/comparison.h"

#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "format/general.h"

namespace XlsxMultiplatform::formula {
namespace {

// Compare orders values of different types by the enumerators themselves.
static_assert(ValueType::Number < ValueType::Text && ValueType::Text < ValueType::Boolean);

/// Numbers that differ by more than this share cannot agree in 15 digits.
constexpr double kNearShare = 1e-13;

template <typename Value>
int Order(Value a, Value b) {
  return a < b ? -1 : a > b;
}

int CompareNumbers(double a, double b) {
  // 0.1 + 0.2 and 0.3 differ by about 6e-17, far below 3e-14, so their texts decide. Other pairs
  // skip the costly formatting.
  const bool isNear = a != b && std::abs(a - b) < kNearShare * std::abs(a);
  return isNear && GeneralText(a) == GeneralText(b) ? 0 : Order(a, b);
}

/// Whether every language sorts it where its code stands.
bool SortsByCode(char16_t c) { return c == u' ' || IsDigit(c) || IsAsciiLetter(c); }

std::optional<int> CompareTexts(std::u16string_view a, std::u16string_view b) {
  const auto [inA, inB] = std::ranges::mismatch(a, b, {}, FoldCase, FoldCase);
  // One text begins with the other, so the shorter comes first.
  if (inA == a.end() || inB == b.end()) return Order(a.size(), b.size());
  if (!SortsByCode(*inA) || !SortsByCode(*inB)) return std::nullopt;
  return Order(FoldCase(*inA), FoldCase(*inB));
}

}  // namespace

std::optional<int> Compare(const ExcelValue& a, const ExcelValue& b) {
  if (a.type != b.type && a.type != ValueType::Blank && b.type != ValueType::Blank) {
    return Order(a.type, b.type);
  }
  if (a.type == ValueType::Text || b.type == ValueType::Text) return CompareTexts(a.text, b.text);
  return CompareNumbers(a.number, b.number);
}

}  // namespace XlsxMultiplatform::formula
