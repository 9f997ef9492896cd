/*
 * Checks number format codes by tables of a value, a code and the text expected from them, grouped
 * by the part of the code they exercise: digit places, scaling, literals, sections, signs,
 * fractions, exponents, dates and times. ExpectTexts parses the code anew for each row, so rows do
 * not affect one another. Separate checks cover the kind of a format, its text section, the limit
 * on the length of a code and the built-in codes.
 */
#include "format/number_format.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>

#include "base/limits.h"
#include "base/text.h"

namespace XlsxMultiplatform {
namespace {

// Serials count days, so 90.25 * kSecond stands for ninety and a quarter seconds.
constexpr double kSecond = 1.0 / 86400;

struct Case {
  double value;
  std::string_view code;
  std::string_view text;
};

void ExpectTexts(std::initializer_list<Case> cases) {
  for (const auto& [value, code, text] : cases) {
    EXPECT_EQ(ToUtf8(NumberFormat(ToUtf16(code)).Format(value)), text) << value << " by " << code;
  }
}

// An unused 0 prints a zero, # nothing and ? a space, while the decimal point stays even with no
// digit after it ("5."). Digits fill the places from the right across literals, so 1022024 by
// 00/00/0000 reads 01/02/2024. A comma groups only after a digit place; in front it is a literal.
TEST(NumberFormat, FillsThePlaces) {
  ExpectTexts({
      {1234567, "#,##0", "1,234,567"},
      {-1234.5, "#,##0.00", "-1,234.50"},
      {7, "000", "007"},
      {0.5, ".00", ".50"},
      {12.5, ".00", "12.50"},
      {0.5, "#.##", "0.5"},
      {5, "0.##", "5."},
      {1234567, "#,##.#", "1,234,567."},
      {1234567, ",0", ",1234567"},
      {5.1, "??0.0??", "  5.1  "},
      {5551234567, R"(\(###\)\ ###\-####)", "(555) 123-4567"},
      {1022024, "00/00/0000", "01/02/2024"},
  });
}

// Rounding must work on decimal digits: the double nearest to 1.005 lies slightly below it, and
// plain binary rounding would give 1.00. Digits past the fifteenth print as zeros, and a value
// that rounds to zero loses its sign.
TEST(NumberFormat, RoundsDecimalDigitsAtEveryMagnitude) {
  ExpectTexts({
      {2.5, "0", "3"},
      {1.005, "0.00", "1.01"},
      {-999.995, "#,##0.00", "-1,000.00"},
      {0.005, "0.00", "0.01"},
      {0.0005, "0.00", "0.00"},
      {-0.001, "0.00", "0.00"},
      {0.1234567890123, "0.000000000000", "0.123456789012"},
      {0.1 + 0.2, "0.00000000000000000", "0.30000000000000000"},
      {1e21, "#,##0", "1,000,000,000,000,000,000,000"},
  });
}

// A percent sign scales by 100 only unquoted and only in its own section, so -5 by 0%;\-0 stays 5
// behind its literal minus. Each comma after the last digit place divides by 1000: two of them
// turn 1234567 into 1.2.
TEST(NumberFormat, ScalesByPercentSignsAndCommas) {
  ExpectTexts({
      {0.256, "0.0%", "25.6%"},
      {0.285, "0%", "29%"},
      {5, R"(0"%")", "5%"},
      {5, "0%;0", "500%"},
      {-5, R"(0%;\-0)", "-5"},
      {1234567, "#,##0,", "1,235"},
      {1234567, R"(0.0,,"M")", "1.2M"},
      {1234, R"(0", in all")", "1234, in all"},
  });
}

// Semicolons and digit places inside quotes are plain text, a letter m after number places is not
// a month, and _) leaves one space.
TEST(NumberFormat, KeepsLiteralsAndUnits) {
  ExpectTexts({
      {1234.5, R"(#,##0.00\ [$€-407])", "1,234.50 €"},
      {5, R"("No. 0#; "0)", "No. 0#; 5"},
      {5, R"(0\E)", "5E"},
      {5, "0.0 m", "5.0 m"},
      {5, "USD 0.00", "USD 5.00"},
      {5, "Fr. 0.00", "Fr. 5.00"},
      {-5, "[Red]$0_)", "-$5 "},
      {-2.5, R"(General" kg")", "-2.5 kg"},
      {-42, "@", "-42"},
  });
}

// 50 fails [<>50] and goes on to the second section. When no condition holds, a code with two
// conditional sections shows the bare number, whereas a single conditional section shows nothing.
TEST(NumberFormat, ChoosesTheSectionByTheValue) {
  ExpectTexts({
      {-5, "0;(0)", "(5)"},
      {0, R"(0;-0;"zero")", "zero"},
      {0, "0;-0;;@", ""},
      {-5, "0;;0", ""},
      {5, ";;;", ""},
      {-5, "0;@", "-5"},
      {1500, R"([>=1000]0.0,"K";0)", "1.5K"},
      {5, R"([>=1000]0.0,"K";0)", "5"},
      {50, "[<>50]0.0;000", "050"},
      {3, R"([=1]"one";[=2]"two")", "3"},
      {0, "[>0]0", ""},
  });
}

// A section that takes negative numbers alone shows the magnitude, so 0;0 turns -5 into 5. A
// section that could also take positive ones gets a minus in front: -5 falls through [=1] and
// reads -(5). A minus already in the code is not doubled.
TEST(NumberFormat, ShowsTheSignOnce) {
  ExpectTexts({
      {-5, R"([>=1000]0.0,"K";0)", "-5"},
      {-1500, R"([<=-1000]0.0,"K";0)", "-1.5K"},
      {-1500, R"([<=-1000]-0.0,"K";0)", "-1.5K"},
      {-5, "[>=0]0;(0)", "(5)"},
      {-5, R"([=1]"one";(0))", "-(5)"},
      {-5, "$0_);[Red]$0", "-$5"},
      {-5, R"(0;[Red]"▼"0)", "▼5"},
      {-5, "0;0", "5"},
  });
}

// The whole part goes into the numerator, and fractions are reduced even where the code fixes the
// denominator: 0.3 by ?/100 is 3/10. Whole numbers leave blanks in place of the fraction. The
// numerator 5000000000.25 * 4 = 20000000001 needs more than 32 bits.
TEST(NumberFormat, WritesImproperFractions) {
  ExpectTexts({
      {1.5, "# ?/?", "3/2"},
      {-1.5, "# ?/?", "-3/2"},
      {3, "# ?/?", "3     "},
      {2.999, "# ?/?", "3     "},
      {0.005, "# ?\?\?/???", "1/200"},
      {0.5, R"(# ?/16\")", "1/2\""},
      {0.3, "# ?/100", "3/10"},
      {5000000000.25, "# ?/?", "20000000001/4"},
  });
}

// The mantissa gets two decimals whatever places the code gives. Only negative exponents are
// padded to two digits, hence E+4 beside E-04. Rounding may carry into the exponent: 99999 becomes
// 1.00E+5.
TEST(NumberFormat, WritesExponents) {
  ExpectTexts({
      {12345, "0.00E+00", "1.23E+4"},
      {-0.00012345, "0.00E+00", "-1.23E-04"},
      {0, "0.00E+00", "0.00E+0"},
      {99999, "0.00E+00", "1.00E+5"},
      {12345, R"(0.0000E+00" Hz")", "1.23E+4 Hz"},
      {0.012345, "##0.0E+0", "1.23E-02"},
      {9.994, "0E+0", "9.99E+0"},
      {12345, ".000E+0", "1.23E+4"},
  });
}

// The year letter b counts in the Buddhist era, 2024 + 543 = 2567. A literal T between date and
// time keeps the 00:00 after it as digits, and a value past the end of the calendar falls back to
// the plain number.
TEST(NumberFormat, WritesDates) {
  ExpectTexts({
      {45352.75, "d-mmm-yy h:mm AM/PM", "1-Mar-24 6:00 PM"},
      {60, "d-mmm-yyyy", "29-Feb-1900"},
      {45352, "[$-409]mmmm d, yyyy;@", "March 1, 2024"},
      {45352, "ddd DD.MM.yyy mmmmm", "Fri 01.03.2024 M"},
      {45352, "yyyy年m月d日", "2024年3月1日"},
      {45352, "[$-411]ge/m/d aaa", "2024/3/1 Fri"},
      {45352, "[$-41E]d/m/bbbb", "1/3/2567"},
      {45352, R"([$-F800]dddd\,\ mmmm\ dd\,\ yyyy)", "Friday, March 1, 2024"},
      {45352.5, "dddd d mmmm yyyy, h:mm", "Friday 1 March 2024, 12:00"},
      {45352, "yyyy-mm-ddT00:00", "2024-03-01T00:00"},
      {-1, "m/d/yyyy;@", "12/30/1899"},
      {1e10, "m/d/yyyy", "10000000000"},
  });
  EXPECT_EQ(NumberFormat(u"ddd m/d/yyyy").Format(0, DateSystem::From1904), u"Fri 1/1/1904");
}

// Bracketed units do not wrap: 1.25 days are 30 hours or 1800 minutes. Rounding comes before the
// split into fields, so 59.97 seconds carry into the minute and 86399.7 seconds into the next day.
TEST(NumberFormat, WritesTimes) {
  ExpectTexts({
      {0.5, "h:mm AM/PM", "12:00 PM"},
      {0, "h:mm am/pm", "12:00 am"},
      {0.75, "h A/P", "6 P"},
      {0.75, R"(上午/下午h"时"mm"分")", "下午6时00分"},
      {1.25, "[h]:mm:ss", "30:00:00"},
      {-1.25, "[h]:mm", "-30:00"},
      {1.25, "[mm]:ss", "1800:00"},
      {90.25 * kSecond, "[s].00", "90.25"},
      {61.55 * kSecond, "mm:ss.0", "01:01.5"},
      {59.97 * kSecond, "mm:ss.0", "01:00.0"},
      {45352 + 86399.7 * kSecond, "m/d h:mm:ss", "3/2 0:00:00"},
      {0.25, R"(d" days "h:mm)", "0 days 6:00"},
  });
}

// A section of mere literals tells nothing, so "-";0% takes its kind from the second one. Quoted
// or escaped letters and percent signs do not count either.
TEST(NumberFormat, HasTheKindOfItsFirstTellingSection) {
  const std::pair<std::u16string_view, FormatKind> cases[] = {
      {u"", FormatKind::General},
      {u"[$-804]GENERAL", FormatKind::General},
      {u"General\" kg\"", FormatKind::Number},
      {u"[Red]0\"e%\"\\d", FormatKind::Number},
      {u"\"-\";0%", FormatKind::Percent},
      {u"[h]", FormatKind::DateTime},
      {u"# ?/8", FormatKind::Fraction},
      {u"0e-0", FormatKind::Scientific},
  };
  for (const auto& [code, kind] : cases) EXPECT_EQ(NumberFormat(code).Kind(), kind) << ToUtf8(code);
}

// An empty result hides the text, as the empty fourth section of ;;; asks, whereas nullopt means
// that the code gives no text of its own.
TEST(NumberFormat, AppliesTheTextSectionToTexts) {
  EXPECT_EQ(NumberFormat(u";;;").FormatText(u"secret"), u"");
  EXPECT_EQ(NumberFormat(u"0;0;0;\"Dr. \"@").FormatText(u"Who"), u"Dr. Who");
  EXPECT_EQ(NumberFormat(u"m/d;@").FormatText(u"soon"), std::nullopt);
  EXPECT_EQ(NumberFormat(u"0;;").FormatText(u"shown"), std::nullopt);
}

TEST(NumberFormat, SurvivesBrokenCodesAndValues) {
  ExpectTexts({
      {5, R"(0" open)", "5 open"},
      {5, "0[open", "5"},
      {5, "0\\", "5"},
      {std::numeric_limits<double>::quiet_NaN(), "0.0", "0.0"},
      {std::numeric_limits<double>::infinity(), "# ?/?", "#NUM!"},
  });
  // Each 0 prints one digit, so the length of the result shows how much of the code was kept.
  EXPECT_EQ(NumberFormat(std::u16string(1 << 20, u'0')).Format(1).size(), limits::kMaxFormatCode);
}

TEST(BuiltinFormatCode, ShowsAmountsAndDates) {
  const struct {
    std::uint32_t id;
    double value;
    std::string_view text;
  } cases[] = {
      {5, 1234, "$1,234 "},        {7, -5, "($5.00)"},
      {14, 45352, "3/1/2024"},     {22, 45352.75, "3/1/2024 18:00"},
      {31, 45352, "3/1/2024"},     {43, 0, " -   "},
      {44, -1234, " $(1,234.00)"},
  };
  // The trailing space in "$1,234 " keeps positive amounts in line with negative ones, which end
  // in a parenthesis.
  for (const auto& [id, value, text] : cases) {
    EXPECT_EQ(ToUtf8(NumberFormat(BuiltinFormatCode(id).value_or(u"")).Format(value)), text) << id;
  }
  EXPECT_EQ(BuiltinFormatCode(23), std::nullopt);
}

}  // namespace
}  // namespace XlsxMultiplatform
