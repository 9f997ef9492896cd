// A number as the decimal digits that a spreadsheet sees in it.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace XlsxMultiplatform::format {

/// The magnitude of a finite double to 15 significant digits. Scaling and rounding work on these digits, so
/// 1.005 rounds to 1.01 although the nearest double lies below it, and nothing overflows.
class Decimal {
 public:
  explicit Decimal(double value);

  bool IsZero() const { return m_count == 0; }
  /// The power of ten of the first digit; 0 for zero.
  int Exponent() const { return IsZero() ? 0 : m_exponent; }
  /// None below 1.
  int IntegerDigits() const { return IsZero() ? 0 : std::max(m_exponent + 1, 0); }
  /// Up to the last one that is not 0.
  int Decimals() const { return std::max(m_count - 1 - Exponent(), 0); }
  /// The digit that counts that power of ten.
  char16_t DigitAt(int power) const;

  /// Multiplied by that power of ten.
  Decimal Scaled(int power) const;
  /// Halves go up. A negative count rounds to tens, hundreds and so on.
  Decimal Rounded(int decimals) const;

  /// "0.25", "1200": every digit, with no exponent.
  std::u16string Text() const;

 private:
  static constexpr int kSignificantDigits = 15;

  void DropTrailing(char digit);

  std::array<char, kSignificantDigits> m_digits{};
  int m_count = 0;
  int m_exponent = 0;
};

/// A number that is not negative, with zeros in front up to `minDigits`.
void AppendInteger(std::u16string& text, std::int64_t number, int minDigits = 1);

/// "E+4" or "E-04".
void AppendExponent(std::u16string& text, int exponent, int minDigits);

}  // namespace XlsxMultiplatform::format
