/*
 * Checks how colours from sheets, themes and drawings come out as plain RGB values. Markup wraps a
 * scrap of XML, the parser under test reads it together with the sample theme, and the result is
 * compared with FromRgb of the expected number. Sheet colours and drawing colours have separate
 * tables because their parsers take different markup and change brightness by different rules.
 */
#include "style/color.h"

#include <gtest/gtest.h>

#include "style/drawing_color.h"
#include "style/hsl.h"
#include "style/markup.h"

namespace XlsxMultiplatform::testing {
namespace {

struct Case {
  std::string_view markup;
  std::uint32_t rgb;
};

// A step of 0xFF lowers blue by one and raises green by one, so the channels vary together, and
// 65793 steps end exactly on white.
TEST(Hsl, GivesEveryColourBackAsItWas) {
  for (std::uint32_t rgb = 0; rgb <= 0xFFFFFF; rgb += 0xFF) {
    ASSERT_EQ(FromHSLA(RGB2HSL(FromRgb(rgb))), FromRgb(rgb));
  }
}

TEST(Theme, NamesItsFontsAndMayLackAScheme) {
  const Theme theme = SampleTheme();
  EXPECT_EQ(theme.majorFont, u"Major");
  EXPECT_EQ(theme.minorFont, u"Minor");
  EXPECT_FALSE(ParseTheme({}).colorScheme);
}

TEST(SheetColor, ResolvesEachKindAndItsTint) {
  // Theme indexes 0 to 3 swap the scheme's order: 0 is lt1, 1 is dk1, 2 is lt2 and 3 is dk2. A
  // positive tint moves lightness towards 1, so black with 0.5 gets 0.5 * 255 = 127, or 7F; a
  // negative one scales it down, so red with -0.5 gets 7F0000. Tints beyond 1 or -1 act as those
  // limits, and unknown indexes or unreadable values give black.
  const Case cases[] = {
      {R"(rgb="80FF0000")", 0xFF0000},
      {R"(rgb="123456" indexed="2")", 0x123456},
      {R"(rgb="none")", 0x000000},
      {R"(indexed="22")", 0xC0C0C0},
      {R"(indexed="65")", 0xFFFFFF},
      {R"(indexed="79")", 0x000000},
      {R"(indexed="-1")", 0x000000},
      {R"(theme="0")", 0xFFFFFF},
      {R"(theme="2")", 0xEEEEEE},
      {R"(theme="3")", 0x222222},
      {R"(theme="4")", 0x4F81BD},
      {R"(theme="12")", 0x000000},
      {R"(auto="1")", 0x000000},
      {R"(theme="1" tint="0.5")", 0x7F7F7F},
      {R"(theme="1" tint="-0.5")", 0x000000},
      {R"(theme="4" tint="0.8")", 0xDBE5F1},
      {R"(rgb="FFFF0000" tint="-0.5")", 0x7F0000},
      {R"(rgb="FFFF0000" tint="1e300")", 0xFFFFFF},
      {R"(rgb="FFFF0000" tint="-3")", 0x000000},
  };
  const Theme theme = SampleTheme();
  for (const auto& [attributes, rgb] : cases) {
    const Markup color("<color " + std::string(attributes) + "/>");
    EXPECT_EQ(ParseXlsxColor(color.FirstChild(), {theme, {}}), FromRgb(rgb)) << attributes;
  }
}

TEST(SheetColor, KnowsOnlyPaperAndInkWithoutATheme) {
  const Theme none;
  const auto resolve = [&](std::uint32_t index) {
    // The last argument is the fallback, which index 4 returns here as there is no scheme to look
    // in.
    return ResolveColor({ColorRef::Kind::Theme, index}, {none, {}}, kRed);
  };
  EXPECT_EQ(resolve(0), kWhite);
  EXPECT_EQ(resolve(1), kBlack);
  EXPECT_EQ(resolve(4), kRed);
}

TEST(DrawingColor, ResolvesEachChoice) {
  // Hue counts 60000 to the degree, so 21600000 is a full turn and red again, and 14400000 is 240
  // degrees, blue. Shares come as thousandths of a percent or with a percent sign. Out of range
  // parts are clamped: r of 200000 gives FF and b of -5 gives 0, while g of 20000 is 0.2 * 255 =
  // 51, or 33.
  const Case cases[] = {
      {R"(<a:srgbClr val="FF0000"><a:lumMod val="50000"/></a:srgbClr>)", 0xFF0000},
      {R"(<a:hslClr hue="21600000" sat="100000" lum="50000"/>)", 0xFF0000},
      {R"(<a:hslClr hue="14400000" sat="100%" lum="50%"/>)", 0x0000FF},
      {R"(<a:scrgbClr r="200000" g="20000" b="-5"/>)", 0xFF3300},
      {R"(<a:sysClr val="window" lastClr="ABCDEF"/>)", 0xABCDEF},
      {R"(<a:prstClr val="dkSlateGrey"/>)", 0x2F4F4F},
      {R"(<a:prstClr val="medBlue"/>)", 0x0000CD},
      {R"(<a:prstClr val="mediumBlue"/>)", 0x0000CD},
      {R"(<a:prstClr val="plaid"/>)", 0x000000},
      {R"(<a:schemeClr val="accent2"/>)", 0xFF0000},
      {R"(<a:schemeClr val="tx2"/>)", 0x1F497D},
      {R"(<a:schemeClr val="accent1"><a:lumMod val="75000"/></a:schemeClr>)", 0x366092},
      {R"(<a:schemeClr val="tx1"><a:lumOff val="20%"/></a:schemeClr>)", 0x333333},
      {R"(<a:schemeClr val="bg1"><a:lumOff val="40000"/></a:schemeClr>)", 0xFFFFFF},
      // A shade mixes with black in linear light; the outline of a default shape is half of its accent.
      {R"(<a:schemeClr val="accent3"><a:shade val="50000"/></a:schemeClr>)", 0x2F528F},
      {R"(<a:schemeClr val="accent1"><a:shade val="95000"/></a:schemeClr>)", 0x4D7EB9},
      {R"(<a:schemeClr val="bg1"><a:shade val="50%"/></a:schemeClr>)", 0xBCBCBC},
      {R"(<a:schemeClr val="bg1"><a:shade val="0"/></a:schemeClr>)", 0x000000},
  };
  const Theme theme = SampleTheme();
  for (const auto& [markup, rgb] : cases) {
    EXPECT_EQ(ParseDrawingXlsxColor(Markup(markup).Root(), theme), FromRgb(rgb)) << markup;
  }
  const Markup translucent(R"(<a:schemeClr val="bg1"><a:alpha val="50000"/></a:schemeClr>)");
  // The top byte is alpha: half of 255 is cut to 127, or 7F.
  EXPECT_EQ(ParseDrawingXlsxColor(translucent.Root(), theme), 0x7FFFFFFF);
  EXPECT_FALSE(ParseDrawingXlsxColor({}, theme));
}

}  // namespace
}  // namespace XlsxMultiplatform::testing
