/*
 * Checks the readers for the small texts inside VML attributes: lengths, colours, lists of numbers
 * and styles. Each test is a table or one long text that mixes well-formed input with odd input,
 * and pins down which default the odd input gives.
 */
#include "vml/syntax.h"

#include <gtest/gtest.h>

#include <array>

namespace XlsxMultiplatform::vml {
namespace {

// At 192 pixels to the inch, the first seven texts are one inch in different units. A percentage
// keeps its number, and f and fd divide by 65536. Of two units the first counts, and what
// overflows or is not a number gives 0.
TEST(VmlSyntax, ConvertsLengthsByTheirUnit) {
  const std::pair<std::string_view, double> cases[] = {
      {"1in", 192},       {"2.54cm", 192}, {"25.4mm", 192}, {"-72pt", -192}, {"6pc", 192}, {"96px", 192},
      {"914400emu", 192}, {"50%", 50},     {"65536f", 1},   {"131072fd", 2}, {"12", 12},   {"", 0},
      {"1inpt", 192},     {"10 pt", 0},    {"word 12", 12}, {"1e999pt", 0},  {"nan", 0}};
  for (const auto& [text, pixels] : cases) EXPECT_DOUBLE_EQ(VmlLengthToPixels(text, 192), pixels) << text;
}

// Three digits are doubled, a digit that is not hexadecimal counts as 0, and a wrong number of
// digits gives white. An unknown name gives black, and "AUTO" in capitals is one.
TEST(VmlSyntax, ReadsColoursByNumberAndName) {
  const std::pair<std::string_view, std::uint32_t> cases[] = {
      {"#12abEF", 0x12ABEF}, {"#ffffe1 [80]", 0xFFFFE1}, {"#f08", 0xFF0088},         {"#f00 [3]", 0xFF0000},
      {"#1z2z3z", 0x102030}, {"#ff00", 0xFFFFFF},        {"auto", 0xFFFFFF},         {"AUTO", 0},
      {"Teal", 0x008080},    {"window [65]", 0xFFFFFF},  {"infoBackground [80]", 0}, {"", 0xFFFFFF}};
  for (const auto& [text, rgb] : cases) EXPECT_EQ(ParseVmlColor(text), FromRgb(rgb)) << text;
}

TEST(VmlSyntax, LeavesTheEmptyItemsOfAListAlone) {
  using Values = std::array<double, 3>;
  const std::pair<std::string_view, Values> cases[] = {{"5400,,10800,7", {5400, -1, 10800}},
                                                       {"21600 -5", {21600, -5, -1}},
                                                       {"1in,72pt,2p", {96, 96, 2}},
                                                       {"10cm,5", {10, -1, -1}},
                                                       {"@3,4", {0, 4, -1}},
                                                       {"1h23,4", {1, 3, 4}}};
  for (const auto& [text, expected] : cases) {
    // The -1 shows which items were left untouched. A fourth number has no place and is ignored.
    Values values{-1, -1, -1};
    VmlParseNumberList(text, 96, values);
    EXPECT_EQ(values, expected) << text;
  }
}

TEST(VmlSyntax, ReadsAStyleAtTheResolutionOfEachAxis) {
  // Left uses 96 pixels to the inch and top 192, so 1.5pt becomes 4. Neither "left :9", with its
  // space before the colon, nor the final "height" without a value changes what was read before.
  const _VMLSTYLE style = ParseVmlStyle(
      "position:absolute;  left:59.25pt;top: 1.5pt;;WIDTH:96PT;height:1in;left :9;"
      "mso-rotate:1966080fd;flip:y x;visibility:hidden;height",
      {96, 192});
  EXPECT_EQ((std::array{style.left, style.top, style.width, style.height}),
            (std::array{79.0, 4.0, 128.0, 192.0}));
  EXPECT_EQ(style.rotation, 30);
  EXPECT_TRUE(style.flipX && style.flipY && style.hidden);
  EXPECT_FALSE(ParseVmlStyle("flip:xy", {96, 96}).flipX);
}

}  // namespace
}  // namespace XlsxMultiplatform::vml
