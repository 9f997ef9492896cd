#include "format/number_writer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/numbers.h"
#include "format/decimal.h"
#include "format/general.h"

namespace XlsxMultiplatform::format {
namespace {

/// Stands where a whole number would have its fraction.
constexpr std::u16string_view kFractionGap = u"     ";

/// The first denominator that brings the numerator within a hundredth of a whole number, or within a
/// thousandth when the code has three places for it. There is always one up to 100 or 1000.
int FindDenominator(double magnitude, int places) {
  const int last = places < 3 ? 100 : 1000;
  const double tolerance = 1.0 / last;
  for (int denominator = 1; denominator < last; ++denominator) {
    const double numerator = magnitude * denominator;
    const double rest = numerator - std::floor(numerator);
    if (rest <= tolerance || rest >= 1 - tolerance) return denominator;
  }
  return last;
}

/// The text of one value, token by token.
class NumberWriter {
 public:
  NumberWriter(const NumberPicture& picture, double magnitude)
      : m_picture(picture), m_magnitude(magnitude), m_number(Decimal(magnitude).Scaled(picture.scale)) {
    if (picture.kind == FormatKind::Scientific) {
      // Rounding can carry into the next power of ten.
      m_exponent = m_number.Rounded(picture.decimalPlaces - m_number.Exponent()).Exponent();
    }
    m_number = m_number.Scaled(-m_exponent).Rounded(picture.decimalPlaces);
  }

  std::u16string Write(bool negative) && {
    for (const Token& token : m_picture.tokens) AppendToken(token);
    if (negative && m_showsValue) m_text.insert(0, 1, u'-');
    return std::move(m_text);
  }

 private:
  void AppendToken(const Token& token) {
    switch (token.kind) {
      case TokenKind::Digit: return AppendPlace(token.symbol);
      case TokenKind::Point: return AppendPoint();
      case TokenKind::General:
      case TokenKind::Text: return AppendGeneral();
      case TokenKind::Exponent: return AppendExponent(m_text, m_exponent, m_exponent < 0 ? 2 : 1);
      case TokenKind::Slash:
        if (m_picture.kind == FormatKind::Fraction) return AppendFraction();
        [[fallthrough]];
      default: m_text.append(token.length, token.symbol);
    }
  }

  void AppendPlace(char16_t placeholder) {
    AppendLeadingDigits();
    const int power = m_power--;
    const int integerDigits =
        std::max(m_number.IntegerDigits(), m_picture.blankZero && m_magnitude == 0 ? 0 : 1);
    if (placeholder == u'0' || (power < integerDigits && power >= -m_number.Decimals())) {
      AppendDigit(power);
    } else if (placeholder == u'?') {
      m_text += u' ';
    }
  }

  void AppendPoint() {
    AppendLeadingDigits();
    m_text += u'.';
  }

  /// The digits that have no place of their own go before the first place or, without one, before the point.
  void AppendLeadingDigits() {
    if (std::exchange(m_hasBegun, true)) return;
    for (int power = m_number.IntegerDigits() - 1; power > m_power; --power) AppendDigit(power);
    m_showsValue = m_showsValue || !m_number.IsZero();
  }

  void AppendDigit(int power) {
    m_text += m_number.DigitAt(power);
    if (m_picture.grouped && power > 0 && power % 3 == 0) m_text += u',';
  }

  void AppendGeneral() {
    m_text += ShortGeneralText(ScaledMagnitude());
    m_showsValue = true;
  }

  /// Fractions are improper: 1.5 is "3/2".
  void AppendFraction() {
    const double magnitude = ScaledMagnitude();
    if (!IsIntegral(magnitude)) {
      const int denominator = FindDenominator(magnitude, m_picture.denominatorPlaces);
      const double numerator = std::round(magnitude * denominator);
      if (std::fmod(numerator, denominator) != 0) {
        m_text += Decimal(numerator).Text() + u'/';
        AppendInteger(m_text, denominator);
        m_showsValue = true;
        return;
      }
    }
    m_text += m_number.Text();
    m_text += kFractionGap;
    m_showsValue = !m_number.IsZero();
  }

  double ScaledMagnitude() const { return m_magnitude * std::pow(10, m_picture.scale); }

  const NumberPicture& m_picture;
  const double m_magnitude;
  Decimal m_number;  ///< Scaled and rounded for the places.
  int m_exponent = 0;
  int m_power = m_picture.integerPlaces - 1;  ///< Of the next place.
  std::u16string m_text;
  bool m_hasBegun = false;
  bool m_showsValue = false;
};

}  // namespace

std::u16string WriteNumber(const NumberPicture& picture, double value) {
  return NumberWriter(picture, std::abs(value)).Write(value < 0);
}

}  // namespace XlsxMultiplatform::format
