/*
 * Checks the table of numbered VML shape types, both as data and as drawn outlines. A helper draws
 * a type into a box of one shape frame and returns the recorded text, which is empty for a number
 * without a type. The tests walk over the numbers to compare outlines, read the formulas as text
 * to check their references, and try default, changed and extreme adjust values.
 */
#include "vml/shape_types.h"

#include <gmock/gmock.h>

#include <limits>
#include <set>

#include "support/trace_engine.h"
#include "vml/shape.h"
#include "vml/syntax.h"

namespace XlsxMultiplatform::vml {
namespace {

constexpr std::int32_t kLastType = 189;
// A box as large as the frame keeps shape units and pixels equal, so outlines can be compared with
// the numbers of the table.
constexpr Z_RECTD kFrame{0, 0, kFrameSize, kFrameSize};

AdjustValues AllOf(std::int32_t value) {
  AdjustValues adjust{};
  adjust.fill(value);
  return adjust;
}

std::string Trace(std::int32_t type, const AdjustValues& adjust = AllOf(kDefaultAdjust)) {
  testing::TraceEngine engine;
  DrawVmlShape(engine, kFrame, type, adjust, {SetDrawPen(engine, SolidPen(kBlack))});
  return engine.Text();
}

/// The highest n of the "@n" in a text, or -1.
std::int32_t HighestReference(std::string_view text) {
  std::int32_t highest = -1;
  // The first step drops the text before the first reference, and each later one moves on to the
  // next, so "sum @2 0 @0" gives 2.
  for (TakeUntil(text, '@'); !text.empty(); TakeUntil(text, '@')) {
    highest = std::max(highest, ReadInteger(text).value());
  }
  return highest;
}

TEST(VmlShapeTypes, DrawsExactlyTheDefinedNumbers) {
  const std::pair<int, int> defined[] = {{1, 1},     {4, 13},    {15, 16},  {19, 19}, {21, 23},
                                         {32, 35},   {38, 38},   {44, 74},  {76, 99}, {101, 128},
                                         {130, 135}, {176, 177}, {180, 189}};
  std::set<std::string> outlines;
  // The range goes past both ends of the table, so numbers below and above it are shown to draw
  // nothing.
  for (int type = -5; type <= 202; ++type) {
    const bool isDefined =
        std::ranges::any_of(defined, [&](auto run) { return run.first <= type && type <= run.second; });
    EXPECT_EQ(!Trace(type).empty(), isDefined) << type;
    if (isDefined) outlines.insert(Trace(type));
  }
  // Of the 123, three are other names of a type, and FlowChartExtract is the triangle at its default.
  EXPECT_EQ(outlines.size(), 119U);
}

TEST(VmlShapeTypes, NumbersFormulasInOrderAndRefersOnlyToEarlierOnes) {
  for (std::int32_t number = 1; number <= kLastType; ++number) {
    const ShapeType* type = FindShapeType(number);
    if (!type) continue;
    std::int32_t count = 0;
    // The text has the form "@0=...;@1=...;". The part before the equals sign must hold the
    // current count, and the part after it a lower number. The two checks must stay in this order,
    // as each one takes its part off the rest.
    for (std::string_view rest = type->formulas; !rest.empty(); ++count) {
      EXPECT_EQ(HighestReference(TakeUntil(rest, '=')), count) << number;
      EXPECT_LT(HighestReference(TakeUntil(rest, ';')), count) << number;
    }
    // The count is now the number of formulas, so the outline and the text rectangle may refer to
    // numbers below it.
    EXPECT_LT(std::max(HighestReference(type->path), HighestReference(type->textRect)), count) << number;
  }
}

TEST(VmlShapeTypes, FollowsEveryAdjustValueAndSurvivesAny) {
  for (std::int32_t number = 1; number <= kLastType; ++number) {
    const ShapeType* type = FindShapeType(number);
    for (std::size_t slot = 0; type && slot < type->adjust.size(); ++slot) {
      // Nine tenths of 0 is still 0, so such a slot could not change the outline.
      if (type->adjust[slot] == 0) continue;
      AdjustValues adjust = AllOf(kDefaultAdjust);
      // A default of 5400 becomes 4860, which has to show in the trace, or the shape ignores its
      // adjust value.
      adjust[slot] = type->adjust[slot] * 9 / 10;
      EXPECT_NE(Trace(number, adjust), Trace(number)) << number << " #" << slot;
    }
    // The extremes make the formulas overflow or divide by zero. Numbers without a type pass with
    // an empty trace.
    for (const int value : {0, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
      EXPECT_THAT(Trace(number, AllOf(value)), ::testing::Not(::testing::ContainsRegex("nan|inf"))) << number;
    }
  }
}

TEST(VmlShapeTypes, GivesKnownOutlines) {
  struct Case {
    std::int32_t type;
    AdjustValues adjust;
    std::string_view part;
  };
  // An adjust value of -1 stands for the type's default, as the 5400 in the first case shows,
  // while -2 is used as it is and puts points at -2 and 21602. Slots that a case does not list are
  // 0.
  const Case cases[] = {
      {9, {-1}, "[M 5400,0 L 0,10800 L 5400,21600 L 16200,21600 L 21600,10800 L 16200,0 Z]"},
      {9, {-2}, "[M -2,0 L 0,10800 L -2,21600 L 21602,21600 "},
      {46, AllOf(-1), "L 25200,4050 L 23400,4050] pen(#000000 1)\npath [M 23400,0 L 23400,21600] pen"},
      {61, {30000, 2000}, "L 21600,3600 L 30000,2000 L 21600,9000 "},
      {63, {-1, -1}, " L 1350,25920 Z]"},
      {63, {10800, 10800}, " L 0,10800 Z]"},
      {102, AllOf(-1), "L 14400,21167 L 21600,17280 L 14400,12527 "},
      {187, {-1}, "[M 21600,10800 L 12709,8891 L 10800,0 L 8891,8891 "},
  };
  for (const auto& [type, adjust, part] : cases) {
    EXPECT_THAT(Trace(type, adjust), ::testing::HasSubstr(std::string(part))) << type;
  }
}

TEST(VmlShapeTypes, ScalesTheTextRectangleToTheBox) {
  using Edges = std::array<double, 4>;
  // Type 13 leaves out an eighth of the width and a quarter of the height at top and bottom: 20 +
  // 80 / 4 = 40. Number 2 has no type and gives back the whole box.
  const std::pair<std::int32_t, Edges> cases[] = {
      {13, {10, 40, 140, 40}}, {110, {50, 40, 80, 40}}, {1, {10, 20, 160, 80}}, {2, {10, 20, 160, 80}}};
  for (const auto& [type, expected] : cases) {
    testing::TraceEngine engine;
    const Z_RECTD text = DrawVmlShape(engine, {10, 20, 160, 80}, type, AllOf(kDefaultAdjust), {});
    EXPECT_EQ((Edges{text.x, text.y, text.width, text.height}), expected) << type;
  }
}

}  // namespace
}  // namespace XlsxMultiplatform::vml
