/*
 * Draws VML path strings through a recording engine and checks the figures that result. Most tests
 * go through a helper that keeps just the bracketed outline of each recorded line. The others call
 * the path drawing directly, because they look at pens, brushes and line ends.
 */
#include "vml/path.h"

#include <gmock/gmock.h>

#include "support/trace_engine.h"
#include "vml/engine_kind.h"

namespace XlsxMultiplatform::vml {
namespace {

using Case = std::pair<std::string_view, std::string_view>;
using ::testing::ElementsAre;
using testing::TraceEngine;

/// The figures of a path whose units are pixels, and where @0 is 7.
std::string Figures(std::string_view path, const Z_RECTD& box = {0, 0, 128, 128}) {
  // The default box has as many pixels as the path has units, so coordinates come out unscaled.
  // Each recorded line must contain a bracket: without one, find returns npos and substr throws.
  TraceEngine engine;
  _VMLSHAPEDEF shape{path, {128, 128}};
  shape.formulas.AddVmlFormula("val 7");
  DrawVmlPath(engine, box, shape, {SetDrawPen(engine, SolidPen(kBlack))});
  std::string figures;
  for (const std::string& line : engine.Lines()) {
    figures += line.substr(line.find('['), line.find(']') - line.find('[') + 1);
  }
  return figures;
}

// An omitted coordinate is 0, and so is a reference to a formula that does not exist. The commands
// r, t and v count from the current point, so t3,3 after 2,2 moves to 5,5. What follows the last e
// is dropped, but a path with no e at all is drawn.
TEST(VmlPath, FollowsLinesAndCurves) {
  const Case cases[] = {
      {"m,l,9r9,,1,1xe", "[M 0,0 L 0,9 L 9,9 L 10,10 Z]"},
      {"m1,2,3,4l@0@0@1,5.9pt", "[M 1,2 L 7,7 L 0,5]"},
      {"m1,1l2,2t3,3 l9,9 e", "[M 1,1 L 2,2 M 5,5 L 9,9]"},
      {"m1,1c2,2,3,3,4,4v1,0,2,0,3,0,4,0,5,0,6,0e", "[M 1,1 C 2,2 3,3 4,4 C 5,4 6,4 7,4 C 8,4 9,4 10,4]"},
      {"m,l1,1em2,2l3,3em4,4l5,5", "[M 0,0 L 1,1][M 2,2 L 3,3]"},
      {"ae1,1,2,2,3,3l4,4m,qb5,5,6,6 l7,7", "[M 3,3 L 4,4 M 6,6 L 7,7]"},
  };
  for (const auto& [path, figures] : cases) EXPECT_EQ(Figures(path), figures) << path;
}

// Angles grow clockwise from the right, so at runs from 0 by -90 where wr takes the long way, 270.
// Further points of one qx alternate between starting across and starting down. An arc without
// height or with equal ends draws nothing, yet the next line starts at its end point.
TEST(VmlPath, TurnsArcsAndQuadrantsTheWayTheyAreMeant) {
  const Case cases[] = {
      {"m5,qx,4,5,8,10,4,5,xe",
       "[A 0,0 10x8 from 270 by -90 A 0,0 10x8 from 180 by -90 A 0,0 10x8 from 90 by -90 A 0,0 10x8 from 0 "
       "by -90 Z]"},
      {"m,4qy5,e", "[A 0,0 10x8 from 180 by 90]"},
      {"m,qx5,e", "[M 0,0 L 5,0]"},
      {"at,,8,8,8,4,4,e", "[A 0,0 8x8 from 0 by -90]"},
      {"wr,,8,8,8,4,4,e", "[A 0,0 8x8 from 0 by 270]"},
      {"wa,,8,8,8,4,8,4,,,8,,,,8,l9,9e", "[M 8,0 L 9,9]"},
  };
  for (const auto& [path, figures] : cases) EXPECT_EQ(Figures(path), figures) << path;
}

// Origin and offset are cut separately: 63 of 128 units is 49.2 pixels, and 10 + 49 gives 59,
// where cutting the sum of 10.9 and 49.2 would give 60.
TEST(VmlPath, PutsPointsOnWholePixels) {
  EXPECT_EQ(Figures("m64,64l63,128", {10.9, 20.9, 100, 50}), "[M 60,45 L 59,70]");
}

TEST(VmlPath, BeginsFiguresWithALineForEnginesThatNeedOne) {
  // Must be alive while the figure is drawn. Its destructor puts the former default back for the
  // tests that follow.
  const testing::EngineKindScope kind(1);
  EXPECT_EQ(Figures("m,4qy5,xat,,8,8,8,4,4,e"),
            "[M 0,4 L 0,4 A 0,0 10x8 from 180 by 90 Z M 8,4 L 8,4 A 0,0 8x8 from 0 by -90]");
}

TEST(VmlPath, LeavesOutTheFillOrTheStrokeOfOneSubPath) {
  TraceEngine engine;
  // The leading nf meets an e with nothing drawn yet, so it carries over to the first line. Of nf
  // and ns together the later one wins, and the last sub path gets both pen and brush again.
  DrawVmlPath(engine, {0, 0, 1, 1}, {"nfem,l1,1em,l1,1nsem,l1,1nfnsem,l1,1e", {1, 1}},
              {SetDrawPen(engine, SolidPen(kBlack)), SetDrawBrush(engine, SolidFill(kWhite))});
  EXPECT_THAT(
      engine.Lines(),
      ElementsAre("path [M 0,0 L 1,1] pen(#000000 1)", "path [M 0,0 L 1,1] brush(#FFFFFF)",
                  "path [M 0,0 L 1,1] brush(#FFFFFF)", "path [M 0,0 L 1,1] pen(#000000 1) brush(#FFFFFF)"));
  EXPECT_EQ(engine.LiveObjects(), 0U);
}

TEST(VmlPath, PointsLineEndsAwayFromTheLine) {
  using Size = _VMLLINEEND::Size;
  using Type = _VMLLINEEND::Type;
  TraceEngine engine;
  const auto draw = [&](_VMLLINEEND start, _VMLLINEEND end) {
    DrawVmlPath(engine, {0, 0, 100, 100}, {"m,l1,,1,1e", {1, 1}},
                {SetDrawPen(engine, SolidPen(kWhite)), {}, start, end});
  };
  // The path runs right and then down. The arrow therefore has its tip at 0,0 and its base towards
  // the line, and the oval is centred on 100,100, with 19.8 along the line and 7.33 across. Both
  // are filled in the pen's colour, as no brush is given.
  draw({Type::BlockArrow}, {Type::Oval, Size::Large, Size::Small});
  draw({}, {Type::OpenArrow});
  EXPECT_THAT(engine.Lines("polygon"),
              ElementsAre("polygon 9.97,4.65 0,0 9.97,-4.65 pen(#FFFFFF 1) brush(#FFFFFF)"));
  EXPECT_THAT(engine.Lines("ellipse"),
              ElementsAre("ellipse 96.33,90.1 7.33x19.8 pen(#FFFFFF 1) brush(#FFFFFF)"));
  EXPECT_THAT(engine.Lines("line"), ElementsAre("line 100,100 107.61,83.69 pen(#FFFFFF 1)",
                                                "line 100,100 92.39,83.69 pen(#FFFFFF 1)"));
}

}  // namespace
}  // namespace XlsxMultiplatform::vml
