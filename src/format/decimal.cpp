/*
 * Keeps a number as its leading digits and the power of ten of the first, without the sign.
 * Trailing zeros are dropped, so zero has no digits at all; scaling only moves the exponent, and
 * rounding shortens the digits.
 */
#include "format/decimal.h"

#include <charconv>
#include <cmath>

#include "base/numbers.h"

namespace XlsxMultiplatform::format {

Decimal::Decimal(double value) : m_count(kSignificantDigits) {
  std::array<char, 32> text{};  // "d.dddddddddddddde+dd"
  std::to_chars(text.begin(), text.end(), std::abs(value), std::chars_format::scientific,
                kSignificantDigits - 1);
  m_digits[0] = text[0];
  std::copy_n(&text[2], kSignificantDigits - 1, &m_digits[1]);
  // The 14 decimals end at index 15 and the "e" is at 16, so the exponent is read from its sign at
  // index 17.
  m_exponent = ReadInteger(&text[kSignificantDigits + 2]).value_or(0);
  DropTrailing('0');
}

char16_t Decimal::DigitAt(int power) const {
  const int index = m_exponent - power;
  return index >= 0 && index < m_count ? m_digits[index] : '0';
}

Decimal Decimal::Scaled(int power) const {
  Decimal scaled = *this;
  scaled.m_exponent += power;
  return scaled;
}

Decimal Decimal::Rounded(int decimals) const {
  Decimal rounded = *this;
  rounded.m_count = std::clamp(m_exponent + 1 + decimals, 0, m_count);
  if (DigitAt(-decimals - 1) < '5') {
    rounded.DropTrailing('0');
    return rounded;
  }
  // A carry passes over nines, so they go first: 9.996 to two decimals loses all of 999 and
  // becomes a 1 one power higher, 10.
  rounded.DropTrailing('9');
  if (rounded.m_count > 0) {
    ++rounded.m_digits[rounded.m_count - 1];
  } else {
    rounded.m_digits[rounded.m_count++] = '1';
    ++rounded.m_exponent;
  }
  return rounded;
}

std::u16string Decimal::Text() const {
  std::u16string text;
  // Starting no lower than the units gives 0.25 its leading 0.
  for (int power = std::max(Exponent(), 0); power >= -Decimals(); --power) {
    if (power == -1) text += u'.';
    text += DigitAt(power);
  }
  return text;
}

void Decimal::DropTrailing(char digit) {
  while (m_count > 0 && m_digits[m_count - 1] == digit) --m_count;
}

void AppendInteger(std::u16string& text, std::int64_t number, int minDigits) {
  if (number >= 10 || minDigits > 1) AppendInteger(text, number / 10, minDigits - 1);
  text += static_cast<char16_t>(u'0' + number % 10);
}

void AppendExponent(std::u16string& text, int exponent, int minDigits) {
  text += exponent < 0 ? u"E-" : u"E+";
  AppendInteger(text, std::abs(exponent), minDigits);
}

}  // namespace XlsxMultiplatform::format
