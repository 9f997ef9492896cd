// The texts of a number that has no format of its own. NaN counts as 0, and an infinity is "#NUM!".
#pragma once

#include <string>

namespace XlsxMultiplatform {

/// The widths of "0", "." and "#" in a cell's font, in pixels.
struct GeneralMetrics {
  double zero = 0;
  double point = 0;
  double hash = 0;
};

/// With as many decimals as a cell of that many pixels has room for. A number whose integer digits do not
/// fit is written with an exponent, or as a row of "#" when that does not fit either.
std::u16string FitGeneralText(double value, double cellWidth, const GeneralMetrics& metrics);

/// All 15 significant digits, as a formula turns a number into text: "0.1", "-1234.5", "1.5E+16". An integer
/// part of more than 15 digits takes an exponent, so that no digit is shown that the number does not hold.
std::u16string GeneralText(double value);

/// GeneralText held to seven decimals (below 0.1, to seven digits), for showing where no width is given.
std::u16string ShortGeneralText(double value);

}  // namespace XlsxMultiplatform
