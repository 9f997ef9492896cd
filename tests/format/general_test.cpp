/*
 * Checks how numbers read in the General format: fitted to a cell's width, in full with up to 15
 * significant digits, and in a brief form with fewer decimals. The fitted text loses decimals
 * first, then turns to an exponent, and ends as hashes when even that is too wide.
 */
#include "format/general.h"

#include <gtest/gtest.h>

#include "base/text.h"

namespace XlsxMultiplatform {
namespace {

TEST(GeneralText, FitsTheCell) {
  // With these widths "0.33" takes 7 + 4 + 14 = 25 and "0.333" would take 32, yet a cell of 40
  // shows the former, so part of the width is held back.
  constexpr GeneralMetrics kMetrics{.zero = 7, .point = 4, .hash = 7};
  const struct {
    double value;
    double width;
    std::string_view text;
  } cases[] = {
      {0, 64, "0"},
      {-42, 64, "-42"},
      {1.0 / 3, 64, "0.333333"},
      {1.0 / 3, 40, "0.33"},
      {1.0 / 3, 200, "0.333333333"},
      {123.456789, 64, "123.457"},
      {99.9999999, 64, "100"},
      {1234567890, 64, "1.2E+09"},
      {1e11, 200, "1.0000E+11"},
      {-1e300, 100, "-1.0000E+300"},
      {1234567, 40, "####"},
      {1e-12, 64, "1E-12"},
      {-1.23456e-12, 64, "-1.235E-12"},
      {-1e-12, 20, "0"},
      {2.54283e-9, 88, "2.5428E-09"},
      {1.0 / 30000, 64, "3.333E-05"},
      {1.0 / 3000, 64, "0.000333"},
      {0.00002, 64, "0.00002"},
      {5, 0, ""},
  };
  for (const auto& [value, width, text] : cases) {
    EXPECT_EQ(ToUtf8(FitGeneralText(value, width, kMetrics)), text) << value << " in " << width;
  }
  EXPECT_EQ(FitGeneralText(12.5, 64, GeneralMetrics{}), u"12.5") << "a font without widths";
}

// -1E15 has sixteen digits, one too many for the full form, which turns to an exponent. The brief
// form still writes 1E20 digit by digit and has turned by 1.5E21.
TEST(GeneralText, HasFifteenDigitsOrSevenDecimals) {
  const struct {
    double value;
    std::string_view full;
    std::string_view brief;
  } cases[] = {
      {0.1 + 0.2, "0.3", "0.3"},
      {-2.0 / 3, "-0.666666666666667", "-0.6666667"},
      {1e-8, "0.00000001", "0.00000001"},
      {1.23456789e-12, "1.23456789E-12", "1.234568E-12"},
      {999999999999999, "999999999999999", "999999999999999"},
      {-1e15, "-1E+15", "-1000000000000000"},
      {1e20, "1E+20", "100000000000000000000"},
      {1.5e21, "1.5E+21", "1.5E+21"},
  };
  for (const auto& [value, full, brief] : cases) {
    EXPECT_EQ(ToUtf8(GeneralText(value)), full);
    EXPECT_EQ(ToUtf8(ShortGeneralText(value)), brief);
  }
}

}  // namespace
}  // namespace XlsxMultiplatform
