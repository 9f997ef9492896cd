/*
 * Evaluates one VML formula at a time and compares the integer it gives. A helper sets up a shape
 * with known adjust values, puts a constant formula before the tested one and reads the second
 * result, so a tested formula can refer to an earlier one. The tables cover ordinary results,
 * overflow and missing values, and the names an operand can have.
 */
#include "vml/formula.h"

#include <gtest/gtest.h>

#include <limits>

namespace XlsxMultiplatform::vml {
namespace {

using Case = std::pair<std::string_view, std::int32_t>;

constexpr std::int32_t kLowest = std::numeric_limits<std::int32_t>::min();

/// As the second formula of a stroked shape without fill.
std::int32_t Evaluate(std::string_view formula) {
  // Adjust value #0 is 11 and #7 is 18, with zeros between, so a wrong index shows in the result.
  Formulas formulas({11, 0, 0, 0, 0, 0, 0, 18}, true, false);
  formulas.AddVmlFormula("val 7");
  formulas.AddVmlFormula(formula);
  return formulas.GetVmlFormulaOperand("@1");
}

// Fractions are cut off towards zero: -7 / 2 gives -3. Angles are in 65536ths of a degree, and the
// sine uses whole degrees: 45.5 would give 7703, but 7636 belongs to 45. An unknown operation such
// as power gives 0.
TEST(VmlFormula, ComputesEachOperationInIntegers) {
  const Case cases[] = {{"sum 5 3 1", 7},
                        {"prod -7 1 2", -3},
                        {"mid -3 0", -1},
                        {"abs -4", 4},
                        {"min 2 -1", -1},
                        {"max 2 -1", 2},
                        {"if 1 2 3", 2},
                        {"if 0 2 3", 3},
                        {"mod 2 3 6", 7},
                        {"atan2 0 1", 90 << 16},
                        {"atan2 1 1", 45 << 16},
                        {"sin 10800 2981888", 7636},  // 45.5 degrees
                        {"cos 10800 3932160", 5400},
                        {"cosatan2 101 3 4", 60},
                        {"sinatan2 101 3 4", 80},
                        {"sumangle 5 3 1", 131077},
                        {"ellipse 1 2 21600", 18706},
                        {"tan 1000 1966080", 577},
                        {"sqrt 99", 9},
                        {"power 2 2", 0}};
  for (const auto& [formula, result] : cases) EXPECT_EQ(Evaluate(formula), result) << formula;
}

// Integer sums and products keep their low 32 bits, so 65536 * 65536 gives 0. Results that come
// from a root give the lowest integer when they do not fit or are not a number. Dividing by zero
// gives 0.
TEST(VmlFormula, DefinesWhatOverflowsOrHasNoValue) {
  const Case cases[] = {{"prod 65536 65536 1", 0},
                        {"prod 5 5 0", 0},
                        {"prod -2147483648 1 -1", kLowest},
                        {"sum 2147483647 1 0", kLowest},
                        {"mid 2147483647 1", kLowest / 2},
                        {"abs -2147483648", kLowest},
                        {"sumangle 0 2147483647 -2147483648", -65536},
                        {"mod 2147483647 2147483647 0", kLowest},
                        {"ellipse 30000 21600 5", kLowest},
                        {"ellipse 1 0 5", 0},
                        {"sqrt -1", kLowest}};
  for (const auto& [formula, result] : cases) EXPECT_EQ(Evaluate(formula), result) << formula;
}

// The first case is 11 + 18 - 7. In the second, #8 and #-1 lie outside the eight adjust values and
// @1 is the formula being evaluated, so all three read as 0.
TEST(VmlFormula, ReadsOperandsThatExistAndZeroForOthers) {
  const Case cases[] = {{"sum #0 #7 @0", 22}, {"sum #8 #-1 @1", 0},          {"val width", 21600},
                        {"val Width", 0},     {"val ycenter", 10800},        {"val emuwidth2", 150688},
                        {"val xlimo", 0},     {"sum hasstroke 0 hasfill", 1}};
  for (const auto& [formula, result] : cases) EXPECT_EQ(Evaluate(formula), result) << formula;
}

}  // namespace
}  // namespace XlsxMultiplatform::vml
