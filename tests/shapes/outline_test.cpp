/*
 * Checks how preset and custom shapes become paths: the guide formulas, the mirroring and turning,
 * the adjust values, the shades of fills and the box that the ink needs. The helpers Preset and
 * Custom draw one shape on a TraceEngine and return its lines, so most tests compare path texts.
 * The ink box is tested against real drawing: Painted renders into a bitmap and finds the pixels
 * that changed, and these must lie within the box that FindMLShapeInk predicts, without that box
 * being much larger.
 */
#include "shapes/outline.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "draw/engine.h"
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
  // The box of 50 by 40 pixels at 10,20 and the 48 pixels per inch are what the expected
  // coordinates below are worked out from.
  DrawCustomGeometry(engine, {{{10, 20, 50, 40}}, SolidPen(kBlack), SolidFill(kWhite)},
                     XmlDocument(std::move(markup)).Top(), {48, 48});
  return engine.Lines();
}

TEST(Guides, EvaluateTheirFormulas) {
  // The shape is 200 by 100, so w is 200, hc 100, vc 50 and ss, its shorter side, 100. Angles
  // count 60,000 to a degree, which makes a quarter turn 5,400,000. Names are accepted in
  // capitals, while a number with a letter behind it and an unknown operation both give 0.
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
    // The name g is given twice. A formula that uses g sees the earlier value, so "+- g 1 0" is
    // 42, and looking up g afterwards finds the later one.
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
  // The last case shows the order. Mirroring top to bottom takes the corner 10,60 to 10,20, and
  // the quarter turn about the centre 60,40 then takes it to 80,-10; turning first would end
  // elsewhere.
  for (const auto& [frame, path] : cases) {
    EXPECT_THAT(Preset("rtTriangle", frame), ElementsAre(StartsWith(path)));
  }
  // Preset names are case sensitive, and an unknown one draws nothing rather than failing.
  EXPECT_THAT(Preset("Rect", {box}), ElementsAre());
}

TEST(Preset, TurnsItsArcsIntoOneClosedOutline) {
  // The turned ellipse stands 200 high about its centre 100,50, so it begins at y -50. Its four
  // quarter arcs must join in one path that is closed once.
  EXPECT_THAT(
      Preset("ellipse", {{0, 0, 200, 100}, 90}),
      ElementsAre(StartsWith("path [M 100,-50 C 127.61,-50 150,-5.23 150,50 C 150,105.23 127.61,150 100,150 "
                             "C 72.39,150 50,105.23 50,50 C 50,-5.23 72.39,-50 100,-50 Z]")));
}

TEST(Preset, TakesEachAdjustValueByItsName) {
  const Frame frame{{0, 0, 100, 100}};
  // 25000 of 100000 puts the tip a quarter of the way along the 100 pixels.
  EXPECT_THAT(Preset("triangle", frame, {{"adj1", 25'000}}),
              ElementsAre(StartsWith("path [M 0,100 L 25,0 L")));
  // The callout's values count from the centre: 50 - 20 = 30 across and 50 + 300 = 350 down.
  EXPECT_THAT(Preset("wedgeRectCallout", frame, {{"adj1", -20'000}, {"adj2", 300'000}}),
              ElementsAre(::testing::HasSubstr("L 30,350")));
  // Only the end angle is given, a quarter turn, and the start keeps its default of 0; an adjust
  // value taken by its place in the list would have changed the start instead.
  EXPECT_THAT(Preset("pie", frame, {{"adj2", 5'400'000}}),
              ElementsAre(StartsWith("path [M 100,50 C 100,77.61 77.61,100 50,100 L 50,50 Z]")));
}

TEST(Preset, ShadesOnlyASolidFill) {
  const Frame frame{{0, 0, 100, 100}};
  // The bevel has a face and four sides. A darker side scales each channel, so 0x40 = 64 becomes
  // 51 = 0x33 at four fifths, and a lighter one moves it towards 255, a fifth of the way giving
  // 102 = 0x66.
  EXPECT_THAT(Preset("bevel", frame),
              ElementsAre(EndsWith("(#4060C0)"), EndsWith("(#6680CC)"), EndsWith("(#334C99)"),
                          EndsWith("(#8DA0D9)"), EndsWith("(#263973)")));
  // A hatched brush has no single colour to shade, so the whole shape is one path.
  EXPECT_EQ(Preset("bevel", frame, {}, {BrushKind::Hatched, kBlack}).size(), 1U);
}

TEST(CustomGeometry, FillsClosedPathsAndStrokesThoseThatAskForIt) {
  const std::string corner = R"(w="100" h="100"><a:moveTo><a:pt x="0" y="0"/></a:moveTo>
      <a:lnTo><a:pt x="100" y="0"/></a:lnTo><a:lnTo><a:pt x="100" y="100"/></a:lnTo>)";
  // The path area of 100 by 100 is scaled to the box, so 100,100 lands on 60,60 and 50,50 on
  // 35,40. The closed path refuses its pen with stroke='0' and is just filled; the open one is
  // just stroked. A point without coordinates counts as 0,0.
  EXPECT_THAT(
      Custom("<a:pathLst><a:path stroke='0' " + corner + "<a:close/></a:path><a:path " + corner +
             "<a:moveTo><a:pt x='50' y='50'/></a:moveTo><a:lnTo><a:pt/></a:lnTo></a:path></a:pathLst>"),
      ElementsAre("path [M 10,20 L 60,20 L 60,60 Z] brush(#FFFFFF)",
                  "path [M 10,20 L 60,20 L 60,60 M 35,40 L 10,20] pen(#000000 1)"));
}

TEST(CustomGeometry, CountsInEmuAndSurvivesADivisionByZero) {
  // Without a size of its own the path counts in EMU: 190500 is 10 pixels at 48 per inch, giving x
  // 20. The guide that divides by zero yields no usable point, so the previous one is repeated. A
  // path without a moveTo starts at the box's corner.
  EXPECT_THAT(Custom(R"(<a:gdLst><a:gd name="bad" fmla="*/ w 1 0"/></a:gdLst><a:pathLst><a:path>
      <a:lnTo><a:pt x="190500" y="vc"/></a:lnTo><a:lnTo><a:pt x="bad" y="0"/></a:lnTo>
      <a:lnTo><a:pt x="r" y="b"/></a:lnTo></a:path></a:pathLst>)"),
              ElementsAre(StartsWith("path [M 10,20 L 20,40 L 20,40 L 60,60]")));
}

bool Contains(const Z_RECTD& outer, const Z_RECTD& inner) {
  return outer.x <= inner.x && outer.y <= inner.y && Right(inner) <= Right(outer) &&
         Bottom(inner) <= Bottom(outer);
}

std::string Describe(const Z_RECTD& rect) {
  return fmt::format("{},{} to {},{}", rect.x, rect.y, Right(rect), Bottom(rect));
}

/// The box around the pixels that the preset paints on a white page of 400 by 400.
std::optional<Z_RECTD> Painted(std::string_view name, const _MYSHAPE& shape,
                               const std::vector<AdjustValue>& adjustValues) {
  Bitmap page;
  Check(Z_AllocBitmapPixels(page.Handle(), 400, 400, 24));
  Check(Z_FillBitmap(page.Handle(), kWhite));
  {
    // The engine is gone before the pixels are read, so that all its drawing has ended by then.
    const OwnedEngine engine = CreateBitmapEngine(page);
    DrawMLShape(*engine, shape, name, adjustValues);
  }
  Bounds painted;
  for (int y = 0; y < page.Height(); ++y) {
    const std::uint8_t* row = Z_GetBitmapRow(page.Handle(), y);
    for (int x = 0; x < page.Width(); ++x) {
      if (std::any_of(row + 3 * x, row + 3 * x + 3, [](std::uint8_t value) { return value != 0xFF; })) {
        // A pixel is added as a unit square, so that the box reaches its right and bottom edges
        // and not just its corner.
        painted.Add(Z_RECTD{static_cast<double>(x), static_cast<double>(y), 1, 1});
      }
    }
  }
  return painted.Box();
}

TEST(Preset, PaintsOnlyWithinItsInkBox) {
  struct Case {
    std::string_view name;
    Frame frame;
    double penWidth;
    std::vector<AdjustValue> adjustValues;
  };
  // The box is centred on the page at 200,200, which leaves room for turned shapes and for adjust
  // values that reach far outside the box, such as the callout's tip at 110,296.
  const Z_RECTD box{150, 170, 100, 60};
  const Case cases[] = {
      {"rect", {box}, 1, {}},
      {"rect", {box, 30}, 9, {}},
      {"ellipse", {box, 200, true}, 4, {}},
      {"triangle", {box, 0, false, true}, 12, {}},
      {"star5", {box, 15}, 6, {}},
      {"chevron", {{150, 170, 100, 20}}, 10, {}},
      {"rightArrow", {box, 90}, 3, {}},
      {"wedgeRectCallout", {box}, 2, {{"adj1", -90'000}, {"adj2", 160'000}}},
      {"bentConnector3", {box, 0, true}, 5, {{"adj1", -60'000}}},
      {"arc", {box}, 8, {}},
      {"line", {{150, 170, 100, 0}}, 7, {}},
  };
  for (const auto& [name, frame, penWidth, adjustValues] : cases) {
    const _MYSHAPE shape{frame, SolidPen(kBlack, penWidth), SolidFill(FromRgb(0x4060C0))};
    const std::optional<Z_RECTD> ink = FindMLShapeInk(shape, name, adjustValues);
    const std::optional<Z_RECTD> painted = Painted(name, shape, adjustValues);
    // Both boxes are optional, so they must be known to exist before they are read below.
    ASSERT_TRUE(ink && painted) << name;
    EXPECT_TRUE(Contains(*ink, *painted))
        << name << " paints outside its ink box: " << Describe(*painted) << " in " << Describe(*ink);
    // Room for the corners of a square end and a pixel of smoothing, and no more.
    const double room = penWidth * 0.71 + 3;
    EXPECT_TRUE(Contains(Inflated(*painted, room, room), *ink))
        << name << " claims too much: " << Describe(*ink) << " for " << Describe(*painted);
  }
}

TEST(Preset, LeavesNoInkWithoutAPenOrAFill) {
  // Neither a shape without pen and fill nor an unknown preset has a box at all, which is not the
  // same as an empty box. A fill alone is enough to give one.
  EXPECT_EQ(FindMLShapeInk({{{0, 0, 10, 10}}, {}, {}}, "rect"), std::nullopt);
  EXPECT_EQ(FindMLShapeInk({{{0, 0, 10, 10}}, SolidPen(kBlack), {}}, "noSuchPreset"), std::nullopt);
  EXPECT_TRUE(FindMLShapeInk({{{0, 0, 10, 10}}, {}, SolidFill(kBlack)}, "rect"));
}

}  // namespace
}  // namespace XlsxMultiplatform::shapes
