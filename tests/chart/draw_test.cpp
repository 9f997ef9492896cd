/*
 * Draws small charts into a trace engine and compares the lines it records with positions worked
 * out by hand. Most charts use the usual plot of 400 by 200 pixels at 100,50, so an expected
 * number follows from the axis limits and the number of categories. Shapes reduces a trace to the
 * geometry of the series, while other tests look at whole lines for text, gridlines, colours and
 * clips. The last test swaps in an engine that fails part of the way, to see what state a broken
 * drawing leaves behind.
 */
#include <gmock/gmock.h>

#include "chart/chart_markup.h"
#include "support/status_of.h"

namespace XlsxMultiplatform::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::StartsWith;

const std::string kReversed = Element("scaling", Set("orientation", "maxMin"));

/// From -10 to 10: on the upright side of the usual plot a unit is 10 pixels, and zero lies at y = 150.
std::string TenEachWay(std::string_view orientation = "minMax") {
  return Element("scaling", Set("min", "-10") + Set("max", "10") + Set("orientation", orientation)) +
         Set("majorUnit", "10");
}

/// The shapes of the series, without their pens and brushes.
Texts Shapes(const ChartMarkup& markup) {
  Texts shapes;
  for (const std::string& line : ChartFixture().Draw(markup)) {
    // These are the colours of the first two series. Axes, gridlines and texts in other colours
    // drop out, and so would a third series with its usual colour.
    if (line.find("(#4572A7") == std::string::npos && line.find("(#AA4643") == std::string::npos) continue;
    // A missing mark gives npos, the largest value, so the minimum picks the one that is there, or
    // the whole line if neither is.
    shapes.push_back(line.substr(0, std::min(line.find(" pen("), line.find(" brush("))));
  }
  return shapes;
}

TEST(Bars, StandWhereTheirAxesSay) {
  const std::string two = Ser(0, {"3"}) + Ser(1, {"-2"});
  // With full overlap the two bars share one width, and with a gap of 100 that is 400 / (1 + 1) =
  // 200 pixels.
  const std::string stacked = Set("overlap", "100") + Set("gapWidth", "100");
  // Four categories get 100 pixels each; a bar of 40 with a gap of 60 starts 30 in, at 130. The
  // value 99 would reach y = -840 but is held at -150, one plot height above the plot. Two series
  // with gap 200 are 400 / (2 + 2) = 100 wide. Lying bars have 20 pixels a unit, zero at x = 300
  // and the first series at the bottom. Shares of 1 and 3 split the height into 50 and 150.
  // Stacked 3D bars share a column without any overlap being set.
  const std::pair<ChartMarkup, Texts> cases[] = {
      {{.content = Ser(0, {"5", "", "-5", "99"}), .yAxis = TenEachWay()},
       {"rect 130,100 40x50", "rect 330,150 40x50", "rect 430,-150 40x300"}},
      {{.content = two + Set("gapWidth", "200"), .yAxis = TenEachWay()},
       {"rect 200,120 100x30", "rect 300,150 100x20"}},
      {{.content = two + Set("gapWidth", "200"), .xAxis = kReversed, .yAxis = TenEachWay("maxMin")},
       {"rect 300,150 100x30", "rect 200,130 100x20"}},
      {{.content = two + Set("gapWidth", "200") + Set("barDir", "bar"), .yAxis = TenEachWay()},
       {"rect 300,150 60x50", "rect 260,100 40x50"}},
      {{.content = two + stacked + Set("grouping", "stacked"), .yAxis = TenEachWay()},
       {"rect 200,120 200x30", "rect 200,150 200x20"}},
      {{.content = Ser(0, {"1"}) + Ser(1, {"3"}) + stacked + Set("grouping", "percentStacked")},
       {"rect 200,200 200x50", "rect 200,50 200x150"}},
      {{.type = "bar3DChart", .content = Ser(0, {"4"}) + Ser(1, {"5"}) + Set("grouping", "stacked")},
       {"rect 220,170 160x80", "rect 220,70 160x100"}},
  };
  for (const auto& [markup, shapes] : cases) EXPECT_EQ(Shapes(markup), shapes) << markup.content;
}

TEST(Bars, OfBothSignsStackInsideTheAxis) {
  // The signs add up apart: 6 + 3 = 9 above and -7 - 2 = -9 below, hence -10 to 10. Running sums
  // would only span -1 to 6.
  const std::string series = Ser(0, {"6"}) + Ser(1, {"-7"}) + Ser(2, {"3"}) + Ser(3, {"-2"});
  const chart::AxisScale scale =
      ChartFixture().LayOut({.content = series + Set("grouping", "stacked")}).plot.y.scale;
  EXPECT_EQ(scale.computedMin, -10);
  EXPECT_EQ(scale.computedMax, 10);
}

TEST(AreasAndLines, JoinTheirPointsAndLeaveGaps) {
  // With midCat the first and last points lie on the edges of the plot, so three categories stand
  // at x = 100, 300 and 500.
  const std::string midCat = TenEachWay() + Set("crossBetween", "midCat");
  // A size of 3 points is 4 pixels, so a marker starts 2 pixels left of and above its point.
  const std::string squares = Element("marker", Set("symbol", "square") + Set("size", "3"));
  const std::string scattered =
      Element("ser", squares + Numbers("xVal", {"-10", "5", "11"}) + Numbers("yVal", {"10", "0", "0"}));
  // A blank falls to zero in an area, breaks a line, and adds nothing to a stack. Stacked areas
  // all reach down to the base, so the upper sum is drawn first and the lower covers it. A lone
  // point has no line, only its marker, and line markers need the chart's own marker setting. A
  // value without a date is dropped. In the scatter chart x = 11 lies past the maximum: the line
  // runs on to 520 but gets no marker. The radar path joins the last point to the first around
  // 200,150, where value 0 is half the radius, 50 pixels.
  const std::pair<ChartMarkup, Texts> cases[] = {
      {{.type = "areaChart", .content = Ser(0, {"1", "", "3"}), .yAxis = midCat},
       {"polygon 100,150 100,140 300,150 500,120 500,150"}},
      {{.type = "areaChart",
        .content = Set("grouping", "stacked") + Ser(0, {"1", "2"}) + Ser(1, {"3", ""}),
        .yAxis = midCat},
       {"polygon 100,150 100,110 500,130 500,150", "polygon 100,150 100,140 500,130 500,150"}},
      {{.type = "lineChart", .content = Ser(0, {"1", "2", "", "4", "5"}, squares), .yAxis = midCat},
       {"path [M 100,140 L 200,130]", "path [M 400,110 L 500,100]"}},
      {{.type = "lineChart",
        .content = Set("marker", "1") + Ser(0, {"7", ""}, squares),
        .yAxis = TenEachWay()},
       {"rect 198,78 4x4"}},
      {{.type = "lineChart",
        .content = Ser(0, {"1", "9", "3"}, Numbers("cat", {"10", "", "14"})),
        .xKind = "dateAx",
        .yAxis = midCat},
       {"path [M 100,140 L 500,120]"}},
      {{.type = "scatterChart",
        .content = Set("scatterStyle", "lineMarker") + scattered,
        .xKind = "valAx",
        .xAxis = TenEachWay(),
        .yAxis = TenEachWay()},
       {"path [M 100,50 L 400,150 L 520,150]", "rect 98,48 4x4", "rect 398,148 4x4"}},
      {{.type = "radarChart", .content = Ser(0, {"10", "", "0", "10"}), .yAxis = TenEachWay()},
       {"path [M 200,200 L 100,150 L 200,50]"}},
  };
  for (const auto& [markup, shapes] : cases) {
    EXPECT_EQ(Shapes(markup), shapes) << markup.type << markup.content;
  }
}

TEST(AreasAndLines, LoseNoSegmentOfALongLine) {
  for (const std::size_t count : {2, 64, 65, 126, 127, 1000}) {
    const Texts pieces = Shapes({.type = "lineChart", .content = Ser(0, Texts(count, "1"))});
    std::size_t segments = 0;
    for (const std::string& piece : pieces) segments += std::ranges::count(piece, 'L');
    // A long line comes in several paths, each repeating one segment of the path before. Taking
    // those repeats off must leave one segment fewer than there are points.
    EXPECT_EQ(segments - (pieces.size() - 1), count - 1);
  }
}

TEST(Axes, PutGridlinesTicksAndLabelsAtTheSameValues) {
  const std::string axis =
      Element("scaling", Set("min", "0") + Set("max", "25") + Set("orientation", "maxMin")) +
      Set("majorUnit", "10") + "<c:majorGridlines/>" + Set("majorTickMark", "out");
  // The reversed axis has 200 / 25 = 8 pixels a unit, so 20 lies at 50 + 160 = 210. Gridline,
  // tick, label and bar end must all meet there.
  const Texts lines = ChartFixture().Draw({.content = Ser(0, {"20"}), .yAxis = axis});
  EXPECT_THAT(lines, Contains(StartsWith("line 100,210 500,210")));
  EXPECT_THAT(lines, Contains(StartsWith("line 100,210 95,210")));
  EXPECT_THAT(lines, Contains(StartsWith(R"(text "20" at 93,210 align(far center))")));
  EXPECT_THAT(lines, Contains(StartsWith("rect 220,50 160x160")));
}

TEST(Axes, CrossAtZeroOrWhereTheFileSays) {
  // Labels stand 8 pixels off their line. Crossing at 0 means y = 150 and label 158; crossing at 5
  // means 100 and 108. The value -99 is held at the minimum, y = 250. "low" and "high" move only
  // the labels to the plot's edge.
  const std::pair<std::string, std::string_view> cases[] = {
      {"", R"(text "1" at 300,158)"},
      {Set("crossesAt", "5"), R"(text "1" at 300,108)"},
      {Set("crossesAt", "-99"), R"(text "1" at 300,258)"},
      {Set("tickLblPos", "low"), R"(text "1" at 300,258)"},
      {Set("tickLblPos", "high"), R"(text "1" at 300,42 align(center far))"},
  };
  for (const auto& [axis, label] : cases) {
    EXPECT_THAT(
        ChartFixture().Draw({.content = Ser(0, {"1"}), .xAxis = axis, .yAxis = TenEachWay()}, R"("1")"),
        ElementsAre(StartsWith(std::string(label))));
  }
}

TEST(Pie, CutsSlicesByMagnitude) {
  const std::string formats =
      Element("dPt", Set("idx", "3") + Fill("00FF00")) + Element("dPt", Set("idx", "0") + Fill("FF0000"));
  // Of the two series the pie takes the one with order 0, though it comes second. The sizes 1, 1
  // and 2 share 360 degrees as 90, 90 and 180. The blank draws nothing but uses up its colour, so
  // the next slice has the third one. A first angle of 90 counts from the top, which is 0 in the
  // trace.
  const std::string series = Ser(1, {"9"}) + Ser(0, {"1", "", "-1", "2"}, formats);
  EXPECT_THAT(
      ChartFixture().Draw({.type = "pieChart", .content = series + Set("firstSliceAng", "90")}, "pie"),
      ElementsAre("pie 200,50 200x200 from 0 by 90 brush(#FF0000)",
                  "pie 200,50 200x200 from 90 by 90 brush(#89A54E)",
                  "pie 200,50 200x200 from 180 by 180 brush(#00FF00)"));
}

TEST(Pie3D, HasWallsInFrontOnly) {
  ChartFixture fixture;
  fixture.frame = {0, 0, 400, 300};
  const ChartMarkup markup{.type = "pie3DChart",
                           .content = Ser(0, {"1", "3"}, Element("dPt", Set("idx", "1") + Fill("FF0000"))),
                           .chart = Element("view3D", Set("rotX", "30"))};
  EXPECT_THAT(fixture.Draw(markup, "pie"), ElementsAre(StartsWith("pie 20,105.26 248x93 from -90 by 90"),
                                                       StartsWith("pie 20,105.26 248x93 from 0 by 270")));
  // Only the front half, from 0 to 180 degrees, shows a wall. The first slice lies between -90 and
  // 0 at the back and gets none. The wall follows the lower rim at 105.26 + 26.47 and returns
  // along the upper one.
  EXPECT_THAT(fixture.Draw(markup, "path"),
              ElementsAre("path [A 20,131.74 248x93 from 0 by 180 A 20,105.26 248x93 from 180 by -180 Z] "
                          "pen(#FF7878 1) brush(#CD0000)"));
}

TEST(Pie3D, IsSeenFromHigherAsTheViewRises) {
  ChartFixture fixture;
  fixture.frame = {0, 0, 400, 300};
  // The pie's own rectangle is 248 by 186 pixels; its side shows 26.47 pixels from 30 degrees.
  const std::pair<const char*, const char*> cases[] = {
      {"120", "pie 20,72 248x186 "},   {"90", "pie 20,72 248x186 "},  {"75", "pie 20,72 248x179.66 "},
      {"30", "pie 20,105.26 248x93 "}, {"0", "pie 20,149.72 248x0 "}, {"-20", "pie 20,149.72 248x0 "},
  };
  for (const auto& [elevation, face] : cases) {
    const ChartMarkup markup{
        .type = "pie3DChart", .content = Ser(0, {"1"}), .chart = Element("view3D", Set("rotX", elevation))};
    EXPECT_THAT(fixture.Draw(markup, "pie"), ElementsAre(StartsWith(face))) << elevation;
  }
}

TEST(Pie3D, KeysEverySliceInsideTheFrame) {
  ChartFixture fixture;
  const ChartMarkup markup{.type = "pie3DChart", .content = Ser(0, Texts(40, "1"))};
  EXPECT_EQ(fixture.Draw(markup, "pie").size(), 40U);
  // The markup asks for no legend, yet each of the 40 slices gets a text. The last one must still
  // lie inside the frame, which is 400 high.
  const Texts names = fixture.Draw(markup, "text");
  ASSERT_EQ(names.size(), 40U);
  EXPECT_THAT(names.front(), StartsWith(R"(text "1" at )"));
  EXPECT_THAT(names.back(), ::testing::ContainsRegex(R"("40" at [1-7][0-9][0-9][.0-9]*,379 )"));
}

TEST(Chart, PutsClipAndTransformBackWhenADrawFails) {
  // Measuring and shapes work as usual; the failure comes only with the first text drawn, when
  // clip and transform have already been changed.
  class RefusingEngine : public TraceEngine {
    Result DrawStringAt(std::u16string_view /*text*/, const zbdrw::Font& /*font*/,
                        const zbdrw::Brush& /*brush*/, Z_POINTD /*origin*/,
                        const zbdrw::StringFormat& /*format*/) override {
      return static_cast<Result>(Status::NoMemory);
    }
  } engine;
  ChartFixture fixture;
  fixture.context.clipRect = Z_RECTD{10, 10, 300, 300};
  // Twenty long names do not fit side by side, so they are drawn turned and the failure hits while
  // a transform is set.
  const XmlDocument turnedLabels(
      ChartMarkup{.content = Ser(0, Texts(20, "1"), Names(Texts(20, "Northwest")))}.Text());
  EXPECT_EQ(
      StatusOf([&] { DrawChart(fixture.context, engine, turnedLabels.Top().first_child(), fixture.frame); }),
      Status::NoMemory);
  EXPECT_EQ(engine.Lines("transform").back(), "transform 1 0 0 1 0 0");
  // The second clip is the plot cut by the caller's clip: x from 100 to 310 gives a width of 210.
  // The caller's clip returns after the plot and again at the end.
  EXPECT_THAT(engine.Lines("clip"), ElementsAre("clip 10,10 300x300", "clip 100,50 210x200",
                                                "clip 10,10 300x300", "clip 10,10 300x300"));
  EXPECT_EQ(engine.LiveObjects(), 0U);
}

}  // namespace
}  // namespace XlsxMultiplatform::testing
