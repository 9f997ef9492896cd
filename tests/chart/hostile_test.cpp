/*
 * Feeds the chart code extreme, contradictory and missing values and requires a limited number of
 * drawn lines without infinite or undefined numbers. Each set of values is drawn as seven chart
 * types at three frame sizes, 12 * 7 * 3 = 252 drawings. A second test gives point counts and
 * indexes far beyond the data and compares what is kept with the limits.
 */
#include <gtest/gtest.h>

#include "base/limits.h"
#include "chart/chart_markup.h"

namespace XlsxMultiplatform::testing {
namespace {

std::string Repeated(std::string_view text, int count) {
  std::string all;
  for (int i = 0; i < count; ++i) all += text;
  return all;
}

void ExpectBoundedAndFinite(const Texts& lines) {
  EXPECT_LT(lines.size(), 10'000U);
  for (const std::string& line : lines) {
    // This searches the text of the trace, so no label in these charts may itself contain "nan" or
    // "inf". The assertion leaves only this helper; the caller goes on with its next drawing.
    ASSERT_TRUE(line.find("nan") == std::string::npos && line.find("inf") == std::string::npos) << line;
  }
}

TEST(HostileChart, DrawsABoundedNumberOfFiniteShapes) {
  const std::string marks =
      "<c:majorGridlines/><c:minorGridlines/>" + Set("majorTickMark", "out") + Set("minorTickMark", "in");
  const std::string huge = R"(<c:txPr><a:p><a:pPr><a:defRPr sz="2147483647"/></a:pPr></a:p></c:txPr>)";
  const std::string plain = Ser(0, {"1", "2"});
  // A unit of 1e-300 would ask for some 1e300 gridlines, three stacked values of 1e308 exceed the
  // largest double, and shares of 0 and 0 would divide by zero.
  const ChartMarkup cases[] = {
      {.content = plain, .yAxis = Set("majorUnit", "1e-300") + Set("minorUnit", "1e-300")},
      {.content = plain, .yAxis = Element("scaling", Set("min", "0") + Set("max", "1e-300"))},
      {.content = plain, .xAxis = Set("tickLblSkip", "1e99") + Set("crossesAt", "1e300")},
      {.content = Set("grouping", "stacked") + Repeated(Ser(0, {"1e300", "-1e300", "1e308", "5e-324"}), 3)},
      {.content = Set("grouping", "percentStacked") + Ser(0, {"0", "0"})},
      {.content = plain + Set("gapWidth", "-100") + Set("overlap", "1e9") + Set("firstSliceAng", "1e300")},
      {.content = Ser(0, {"1", "2", "3", "4"}, Numbers("cat", {"0", "1e-300", "2958465", "1e18"})),
       .xKind = "dateAx"},
      {.content = plain, .plotArea = Place("1e300", "-1e300", "1e300", "1e-300")},
      {.content = plain,
       .plotArea = "",
       .chart = Element("legend", huge) + Element("title", huge),
       .chartSpace = huge},
      {.content = plain,
       .chart = RichTitle(Repeated("<a:p><a:r><a:t>" + Repeated("word ", 99) + "</a:t></a:r></a:p>", 300))},
      {.content = Element("ser", ""),
       .xKind = "serAx",
       .yAxis = Set("axId", "9"),
       .chart = "<c:legend/><c:title/>"},
      {},
  };
  // Taken by copy, because marks are added to it. They come after the case's own settings, which
  // therefore still win.
  for (ChartMarkup markup : cases) {
    markup.content += Set("scatterStyle", "lineMarker");
    markup.xAxis += marks;
    markup.yAxis += marks;
    for (const char* type :
         {"areaChart", "barChart", "lineChart", "radarChart", "scatterChart", "pieChart", "pie3DChart"}) {
      markup.type = type;
      SCOPED_TRACE(markup.Text().substr(0, 1000));
      for (const double size : {0.01, 40.0, 800.0}) {
        ChartFixture fixture;
        fixture.frame = {5, 5, size, size};
        ExpectBoundedAndFinite(fixture.Draw(markup));
      }
    }
  }
}

TEST(HostileChart, TakesNoCountOnTrust) {
  const std::string far = R"(<c:pt idx="0"><c:v>1</c:v></c:pt><c:pt idx="2147483646"><c:v>1</c:v></c:pt>)";
  // The count 2147483648 is one more than a signed 32-bit number holds. Without any count, the
  // highest index implies nearly the same length.
  for (const std::string& cache : {Set("ptCount", "2147483648") + far, far}) {
    const std::string series = Element("ser", Element("val", Element("numLit", cache)));
    const ChartMarkup markup{
        .content = Repeated(series, 2000), .xAxis = "<c:majorGridlines/>", .chart = "<c:legend/>"};
    ChartFixture fixture;
    const auto space = fixture.Parse(markup);
    // The 2000 series must exceed the limit or equal it, or this fails. It also has to hold before
    // series[0] is read.
    ASSERT_EQ(space->plotArea.series.size(), limits::kMaxChartSeries);
    // The allowance for blanks is split evenly among the series; the two real points come on top.
    EXPECT_EQ(space->plotArea.series[0].points.size(),
              2 + limits::kMaxBlankChartPoints / limits::kMaxChartSeries);
    ExpectBoundedAndFinite(fixture.Draw(markup));
  }
}

}  // namespace
}  // namespace XlsxMultiplatform::testing
