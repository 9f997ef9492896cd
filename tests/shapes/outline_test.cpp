#include "shapes/outline.h"

#include <gmock/gmock.h>

#include "package/package.h"
#include "support/trace_engine.h"

namespace XlsxMultiplatform::shapes {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::StartsWith;
using testing::TraceEngine;
using Lines = std::vector<std::string>;

Lines Preset(std::string_view name, const Frame& frame, const std::vector<AdjustValue>& adjustValues = {},
             const _MyBrush& brush = SolidFill(FromRgb(0x4060C0))) {
  TraceEngine engine;
  DrawMLShape(engine, {frame, {}, brush}, name, adjustValues);
  return engine.Lines();
}

Lines Custom(std::string markup) {
  TraceEngine engine;
  DrawCustomGeometry(engine, {{{10, 20, 50, 40}}, SolidPen(kBlack), SolidFill(kWhite)},
                     XmlDocument(std::move(markup)).Top(), {48, 48});
  return engine.Lines();
}

TEST(Guides, EvaluateTheirFormulas) {
  const std::pair<std::string, double> cases[] = {
      {"*/ w adj 100000", 100}, {"+- hc  vc -5", 155}, {"+/ ss ls 3", 100},
      {"?: 0 5 7", 7},          {"abs -4", 4},         {"at2 0 1", 5'400'000},
      {"cat2 10 3 4", 6},       {"sat2 10 3 4", 8},    {"cos 10 cd2", -10},
      {"sin 10 3cd4", -10},     {"tan 10 cd8", 10},    {"MAX wd8 HD5", 25},
      {"min ssd4 r", 25},       {"mod 3 4 0", 5},      {"pin 0 -5 10", 0},
      {"pin 0 15 10", 10},      {"sqrt b", 10},        {"val 7x", 0},
      {"+- g 1 0", 42},         {"unknown 1", 0},
  };
  for (const auto& [formula, expected] : cases) {
    const XmlDocument geometry(R"(<a:avLst><a:gd name="adj" fmla="val 50000"/></a:avLst>
        <a:gdLst><a:gd name="g" fmla="val 41"/><a:gd name="g" fmla=")" +
                               formula + R"("/></a:gdLst>)");
    const Guides guides(geometry.Top());
    EXPECT_NEAR(guides.Resolve("g").In(guides.Evaluate({200, 100}, {})), expected, 1e-6) << formula;
  }
}

TEST(Preset, IsMirroredAndThenTurnedInItsBox) {
  const Z_RECTD box{10, 20, 100, 40};
  const std::pair<Frame, const char*> cases[] = {
      {{box}, "path [M 10,60 L 10,20 L 110,60 Z]"},
      {{box, 0, true}, "path [M 110,60 L 110,20 L 10,60 Z]"},
      {{box, 90, false, true}, "path [M 80,-10 L 40,-10 L 80,90 Z]"},
  };
  for (const auto& [frame, path] : cases) {
    EXPECT_THAT(Preset("rtTriangle", frame), ElementsAre(StartsWith(path)));
  }
  EXPECT_THAT(Preset("Rect", {box}), ElementsAre());
}

TEST(Preset, TurnsItsArcsIntoOneClosedOutline) {
  EXPECT_THAT(
      Preset("ellipse", {{0, 0, 200, 100}, 90}),
      ElementsAre(StartsWith("path [M 100,-50 C 127.61,-50 150,-5.23 150,50 C 150,105.23 127.61,150 100,150 "
                             "C 72.39,150 50,105.23 50,50 C 50,-5.23 72.39,-50 100,-50 Z]")));
}

TEST(Preset, TakesEachAdjustValueByItsName) {
  const Frame frame{{0, 0, 100, 100}};
  EXPECT_THAT(Preset("triangle", frame, {{"adj1", 25'000}}),
              ElementsAre(StartsWith("path [M 0,100 L 25,0 L")));
  EXPECT_THAT(Preset("wedgeRectCallout", frame, {{"adj1", -20'000}, {"adj2", 300'000}}),
              ElementsAre(::testing::HasSubstr("L 30,350")));
  EXPECT_THAT(Preset("pie", frame, {{"adj2", 5'400'000}}),
              ElementsAre(StartsWith("path [M 100,50 C 100,77.61 77.61,100 50,100 L 50,50 Z]")));
}

TEST(Preset, ShadesOnlyASolidFill) {
  const Frame frame{{0, 0, 100, 100}};
  EXPECT_THAT(Preset("bevel", frame),
              ElementsAre(EndsWith("(#4060C0)"), EndsWith("(#6680CC)"), EndsWith("(#334C99)"),
                          EndsWith("(#8DA0D9)"), EndsWith("(#263973)")));
  EXPECT_EQ(Preset("bevel", frame, {}, {BrushKind::Hatched, kBlack}).size(), 1U);
}

TEST(CustomGeometry, FillsClosedPathsAndStrokesThoseThatAskForIt) {
  const std::string corner = R"(w="100" h="100"><a:moveTo><a:pt x="0" y="0"/></a:moveTo>
      <a:lnTo><a:pt x="100" y="0"/></a:lnTo><a:lnTo><a:pt x="100" y="100"/></a:lnTo>)";
  EXPECT_THAT(
      Custom("<a:pathLst><a:path stroke='0' " + corner + "<a:close/></a:path><a:path " + corner +
             "<a:moveTo><a:pt x='50' y='50'/></a:moveTo><a:lnTo><a:pt/></a:lnTo></a:path></a:pathLst>"),
      ElementsAre("path [M 10,20 L 60,20 L 60,60 Z] brush(#FFFFFF)",
                  "path [M 10,20 L 60,20 L 60,60 M 35,40 L 10,20] pen(#000000 1)"));
}

TEST(CustomGeometry, CountsInEmuAndSurvivesADivisionByZero) {
  EXPECT_THAT(Custom(R"(<a:gdLst><a:gd name="bad" fmla="*/ w 1 0"/></a:gdLst><a:pathLst><a:path>
      <a:lnTo><a:pt x="190500" y="vc"/></a:lnTo><a:lnTo><a:pt x="bad" y="0"/></a:lnTo>
      <a:lnTo><a:pt x="r" y="b"/></a:lnTo></a:path></a:pathLst>)"),
              ElementsAre(StartsWith("path [M 10,20 L 20,40 L 20,40 L 60,60]")));
}

}  // namespace
}  // namespace XlsxMultiplatform::shapes
