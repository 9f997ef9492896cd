#include "format/general.h"

#include <algorithm>
#include <cmath>

#include "base/limits.h"
#include "base/numbers.h"
#include "format/decimal.h"

namespace XlsxMultiplatform {
namespace {

using format::Decimal;

/// A cell keeps this many pixels free of digits.
constexpr double kCellPadding = 4;
/// However wide the cell, an integer of more digits takes an exponent, and decimals fill up to one less.
constexpr int kMaxFittedDigits = 11;
constexpr int kMaxMantissaDecimals = 4;
/// The room, in digits, from which a number that is too large or too small for it takes an exponent.
constexpr int kRoomForLarge = 7;
constexpr int kRoomForSmall = 5;
/// The room that such a number keeps for all but the decimals of its mantissa.
constexpr int kFrameOfLarge = 8;
constexpr int kFrameOfSmall = 6;
/// For a number from 10 on in a cell of ordinary width.
constexpr int kMaxNarrowDecimals = 6;
/// A number below 1 takes an exponent when that shows this many more of its digits than writing it out.
constexpr int kDigitsWorthAnExponent = 2;

/// Where no width is given, numbers within these powers of ten are written out.
constexpr int kMinPlainExponent = -9;
constexpr int kMaxPlainExponent = 20;
constexpr int kShortDecimals = 7;
/// A formula writes out no more integer digits than the 15 that it keeps: 2^53 is 9.00719925474099E+15.
constexpr int kMaxFormulaPlainExponent = 14;

std::u16string NonFiniteText(double value) { return std::isnan(value) ? u"0" : u"#NUM!"; }

std::u16string WithSign(double value, std::u16string text) {
  if (value < 0 && text != u"0") text.insert(0, 1, u'-');
  return text;
}

/// Zeros fill the mantissa up to `minDecimals`.
std::u16string ScientificText(const Decimal& number, int minDecimals = 0) {
  const Decimal mantissa = number.Scaled(-number.Exponent());
  std::u16string text = mantissa.Text();
  for (int decimals = mantissa.Decimals(); decimals < minDecimals; ++decimals) {
    text += decimals == 0 ? u".0" : u"0";
  }
  format::AppendExponent(text, number.Exponent(), 2);
  return text;
}

std::u16string LargeText(const Decimal& number, int decimals) {
  return ScientificText(number.Rounded(decimals - number.Exponent()), decimals);
}

/// Rounded to the digits that its mantissa has room for.
Decimal RoundedForExponent(const Decimal& number, int room) {
  return number.Rounded(std::clamp(room - kFrameOfSmall, 0, kMaxMantissaDecimals) - number.Exponent());
}

/// From the first digit that is not 0, of a number below 10.
int SignificantDigits(const Decimal& number) {
  return number.IsZero() ? 0 : number.Decimals() + number.Exponent() + 1;
}

/// Written out, so small a number keeps few of its digits or none: 0.000000003 for 2.54283E-09.
bool NeedsExponent(const Decimal& number, const Decimal& writtenOut, int room) {
  if (room < kRoomForSmall || number.IsZero() || number.Exponent() >= 0) return false;
  return writtenOut.IsZero() || SignificantDigits(writtenOut) + kDigitsWorthAnExponent <=
                                    SignificantDigits(RoundedForExponent(number, room));
}

std::u16string UnfittedText(const Decimal& number) {
  const bool isPlain = number.Exponent() >= kMinPlainExponent && number.Exponent() <= kMaxPlainExponent;
  return isPlain ? number.Text() : ScientificText(number);
}

/// How many characters of that width go into a length.
int CountIn(double length, double characterWidth) {
  return std::clamp(Truncate(length / characterWidth), 0, limits::kMaxGeneralLength);
}

/// The same, counting a character of which half fits.
int NearestCountIn(double length, double characterWidth) {
  return CountIn(length + characterWidth / 2, characterWidth);
}

/// The decimals for a number whose integer digits fit into the room; may be negative. Two or three places
/// are left over for the point, the sign and the padding.
int FittingDecimals(int integerDigits, int room, double cellWidth, const GeneralMetrics& metrics) {
  if (room > kMaxFittedDigits) return std::min(room, kMaxFittedDigits - 1) - integerDigits;
  if (integerDigits == 1) {
    const int digits = CountIn(cellWidth - metrics.point, metrics.zero);
    return digits == 5 ? 2 : digits - 2;
  }
  if (integerDigits == room) return 0;
  return std::min(CountIn(cellWidth, std::trunc(metrics.zero)) - 3 - integerDigits, kMaxNarrowDecimals);
}

}  // namespace

std::u16string FitGeneralText(double value, double cellWidth, const GeneralMetrics& metrics) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  const Decimal number(value);
  const int room = NearestCountIn(cellWidth - kCellPadding, metrics.zero);
  const int integerDigits = std::max(number.IntegerDigits(), 1);

  if (integerDigits > room) {
    if (room >= kRoomForLarge) {
      return WithSign(value, LargeText(number, std::clamp(room - kFrameOfLarge, 0, kMaxMantissaDecimals)));
    }
    std::u16string hashes(std::max(NearestCountIn(cellWidth - kCellPadding, metrics.hash) - 1, 0), u'#');
    return hashes;
  }
  if (integerDigits > kMaxFittedDigits && IsIntegral(value)) {
    return WithSign(value, LargeText(number, kMaxMantissaDecimals));
  }
  const Decimal rounded =
      number.Rounded(std::max(FittingDecimals(integerDigits, room, cellWidth, metrics), 0));
  if (NeedsExponent(number, rounded, room)) {
    return WithSign(value, ScientificText(RoundedForExponent(number, room)));
  }
  return WithSign(value, rounded.Text());
}

std::u16string GeneralText(double value) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  const Decimal number(value);
  if (number.Exponent() > kMaxFormulaPlainExponent) return WithSign(value, ScientificText(number));
  return WithSign(value, UnfittedText(number));
}

std::u16string ShortGeneralText(double value) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  const Decimal number(value);
  const int leadingZeros = std::max(-1 - number.Exponent(), 0);
  return WithSign(value, UnfittedText(number.Rounded(kShortDecimals + leadingZeros)));
}

}  // namespace XlsxMultiplatform
