/*
 * These tests feed small chart XML fragments, wrapped by ChartFixture, to the parser and check the
 * chart space that comes back: chart kind, points, axes, pens, automatic colours and titles. Most
 * are tables of cases in which a piece of XML stands beside the expected result. Describe flattens
 * the points of a series into one string, so that a whole series is compared at once and a failure
 * shows all of it.
 */
#include <gmock/gmock.h>

#include "chart/chart_markup.h"
#include "style/hsl.h"

namespace XlsxMultiplatform::testing {
namespace {

using namespace chart;

/// Each point as "x:y", with "-" for what is missing.
std::string Describe(const Series& series) {
  // A missing point still takes its place in the string. Its x and y are tested apart, because a
  // point can have an x without a value, as in "2:-", or lack both, as in "-:-".
  Texts points;
  for (const _DataPoints& point : series.points) {
    points.push_back((point.x ? fmt::to_string(*point.x) : "-") + ":" +
                     (point.missing ? "-" : fmt::to_string(point.y)));
  }
  return fmt::to_string(fmt::join(points, " "));
}

TEST(ChartParser, TakesOneKindOfChart) {
  const ChartFixture fixture;
  // An unsupported kind gives a false result instead of a chart. In the lines below, the fixture's
  // own bar chart wins over an added line chart but gives way to an area chart or a 3-D pie.
  EXPECT_FALSE(fixture.Parse({.type = "doughnutChart"}));
  EXPECT_EQ(fixture.Parse({.plotArea = "<c:lineChart/>"})->plotArea.chartType, _CHARTTYPE::Bar);
  EXPECT_EQ(fixture.Parse({.plotArea = "<c:areaChart/>"})->plotArea.chartType, _CHARTTYPE::Area);
  EXPECT_EQ(fixture.Parse({.plotArea = "<c:pie3DChart/>"})->plotArea.chartType, _CHARTTYPE::Pie3D);
}

TEST(ChartParser, PlacesPointsByTheirIndex) {
  const std::string third = R"(<c:pt idx="2"><c:v>7</c:v></c:pt>)";
  // Without categories, x is idx + 1, so idx 2 becomes "3:7" wherever it stands in the XML, and
  // skipped indexes are filled with missing points. Empty text, an error and a number too large
  // for a double also count as missing. The point count can come from the formula, as B2:B5 gives
  // four, and a ptCount of 1 drops idx 2. Without a cache there are no points at all, whatever the
  // formula spans.
  const std::pair<std::string, std::string_view> cases[] = {
      {Element("numLit", Points({"1", "", "#N/A", "1e999", "-2.5"})), "1:1 2:- 3:- 4:- 5:-2.5"},
      {Element("numLit", third + R"(<c:pt idx="0"><c:v>4</c:v></c:pt>)"), "1:4 2:- 3:7"},
      {Element("numRef", Element("f", "Data!$B$2:$B$5") + Element("numCache", third)), "1:- 2:- 3:7 4:-"},
      {Element("numLit", Set("ptCount", "1") + third), "1:-"},
      {Element("numRef", Element("f", "Data!$B$2:$B$5")), ""},
  };
  for (const auto& [source, points] : cases) {
    const auto space = ChartFixture().Parse({.content = Element("ser", Element("val", source))});
    EXPECT_EQ(Describe(space->plotArea.series[0]), points) << source;
  }
}

// The declared axis does not settle the kind. A dateAx with text categories falls back to
// Category, while a catAx becomes Date when its categories have a day format and ascend: 10, 30,
// 20 does not qualify. A declared dateAx keeps unordered dates.
TEST(ChartParser, GivesTheXAxisTheKindOfItsData) {
  const struct {
    std::string axis;
    std::string code;
    std::string categories;
    AxisKind kind;
    std::string_view points;  ///< of a second series, which has no categories
  } cases[] = {
      {"dateAx", "General", Numbers("cat", {"10", "", "7"}), AxisKind::Date, "10:1 -:- 7:3"},
      {"dateAx", "d-m", Names({"a", "b", "c"}), AxisKind::Category, "1:1 2:2 3:3"},
      {"catAx", "d-m", Numbers("cat", {"10.5", "11", "20"}), AxisKind::Date, "10:1 11:2 20:3"},
      {"catAx", "d-m", Numbers("cat", {"10", "30", "20"}), AxisKind::Category, "1:1 2:2 3:3"},
      {"catAx", "h:mm", Numbers("cat", {"0.25", "0.5", "0.75"}), AxisKind::Category, "1:1 2:2 3:3"},
      {"catAx", "0", Numbers("cat", {"10", "11", "20"}), AxisKind::Category, "1:1 2:2 3:3"},
  };
  for (const auto& [axis, code, categories, kind, points] : cases) {
    // Only the first series has categories, so checking the second shows that x values are shared.
    // Dates lose their time of day, so 10.5 gives x 10, and the blank category makes the second
    // point missing although its value is 2.
    const auto space =
        ChartFixture().Parse({.content = Ser(0, {"1", "1", "1"}, categories) + Ser(1, {"1", "2", "3"}),
                              .xKind = axis,
                              .xAxis = Format(code)});
    EXPECT_EQ(space->plotArea.xAxis.kind, kind) << categories;
    EXPECT_EQ(Describe(space->plotArea.series[1]), points) << categories;
  }
}

TEST(ChartParser, TurnsAnAxisTheWayItsChartRuns) {
  // The x axis of a column chart runs horizontally, so a position of "l" cannot hold and becomes
  // Bottom. With barDir "bar" the axes swap, and a "t" that suits the y axis is kept.
  const auto columns = ChartFixture().Parse({.xAxis = Set("axPos", "l")});
  EXPECT_EQ(columns->plotArea.xAxis.axPos, Side::Bottom);
  const auto bars = ChartFixture().Parse({.content = Set("barDir", "bar"), .yAxis = Set("axPos", "t")});
  EXPECT_EQ(bars->plotArea.xAxis.axPos, Side::Left);
  EXPECT_EQ(bars->plotArea.yAxis.axPos, Side::Top);
}

TEST(ChartParser, ResolvesTheLookOfASeries) {
  const Color automatic = FromRgb(0x71588F);
  const std::string red = R"(<a:solidFill><a:prstClr val="red"/></a:solidFill>)";
  // Widths are in EMU, 9525 to a pixel at 96 dpi, so 19050 gives 2. Without a fill of its own the
  // line stays automatic and its w is ignored: 12700 still gives width 4. An alpha of 50000 is
  // 50%, and 127.5 is cut to 0x7F.
  const std::pair<std::string, tagLOGPEN> cases[] = {
      {"", SolidPen(automatic, 4)},
      {R"(<a:ln w="12700"/>)", SolidPen(automatic, 4)},
      {"<a:ln><a:noFill/></a:ln>", {.width = 4}},
      {"<a:ln>" + red + "</a:ln>", SolidPen(FromRgb(0xFF0000), 4)},
      {R"(<a:ln w="19050">)" + red + R"(<a:prstDash val="sysDot"/></a:ln>)",
       {PenStyle::Dot, 2, FromRgb(0xFF0000)}},
      {R"(<a:ln w="9525"><a:solidFill><a:srgbClr val="0000FF"><a:alpha val="50000"/></a:srgbClr></a:solidFill></a:ln>)",
       SolidPen(MakeColor(0, 0, 0xFF, 0x7F))},
  };
  for (const auto& [line, pen] : cases) {
    // Index 3 selects the fourth automatic colour, which is the one expected above.
    const auto space =
        ChartFixture().Parse({.type = "lineChart", .content = Ser(3, {"1"}, Element("spPr", line))});
    EXPECT_EQ(space->plotArea.series[0].shapePr.pen, pen) << line;
  }
}

TEST(AutoColors, GoRoundInTintsAndNeverFadeAway) {
  // Six base colours repeat in rounds, so index 6 and index 24 both start from the first one, with
  // stronger tints in the later round. The pie variant applies a different second tint.
  Theme theme;
  const Color first = FromRgb(0x4572A7);
  EXPECT_EQ(GetAutoColors(theme, 6)[0], first);
  EXPECT_EQ(GetAutoColors(theme, 7)[6], ApplyColorTint(ApplyColorTint(first, -0.07), 0.15));
  EXPECT_EQ(GetAutoColors(theme, 25)[24], ApplyColorTint(ApplyColorTint(first, -0.176), 0.32));
  EXPECT_EQ(PIE3DGetAutoColors(8)[6], ApplyColorTint(ApplyColorTint(first, -0.07), -0.07));
  // Tints that kept growing with each round would end in white or black, where series can no
  // longer be told apart or seen.
  for (std::size_t i = 0; i < 1000; ++i) {
    EXPECT_THAT(GetAutoColors(theme, 1000)[i], ::testing::Not(::testing::AnyOf(kWhite, kBlack))) << i;
  }
  // Only Dark2 is set here, yet the second automatic colour changes, so this slot decides which
  // palette is used.
  theme.colorScheme.emplace().colors[static_cast<std::size_t>(SchemeSlot::Dark2)] = FromRgb(0x44546A);
  EXPECT_EQ(GetAutoColors(theme, 2)[1], FromRgb(0xED7D31));
}

TEST(ChartParser, GivesATitleWithoutTextTheNameOfItsOnlySeries) {
  const std::string named = Ser(0, {"1"}, Element("tx", Element("v", "Sales")));
  const std::string ofCell = Element("tx", Element("strRef", Element("strCache", Points({"From a cell"}))));
  // The series name stands in only when there is exactly one series and it has a name; otherwise
  // the placeholder appears. Text of the title's own comes before both. Each expected text ends
  // with the line break that closes its paragraph.
  const struct {
    std::string series;
    std::string title;
    std::u16string_view text;
  } cases[] = {{named, "", u"Sales\n"},
               {named + Ser(1, {"1"}), "", u"Chart Title\n"},
               {Ser(0, {"1"}), "", u"Chart Title\n"},
               {named, ofCell, u"From a cell\n"}};
  for (const auto& [series, title, text] : cases) {
    const auto space = ChartFixture().Parse({.content = series, .chart = Element("title", title)});
    EXPECT_EQ(space->title->runs.at(0).text, text);
  }
}

TEST(ChartParser, LetsARunInheritFromItsParagraph) {
  ChartFixture fixture;
  fixture.theme.minorFont = u"Cambria";
  // With sizes in hundredths of a point, 1200 is 12 pt, or 16 pixels at 96 dpi, and the scale
  // halves that to 8. In the same way 2400 gives 16.
  fixture.context.scale = 0.5;
  const auto space = fixture.Parse({.chart = RichTitle(R"(
      <a:p><a:pPr><a:defRPr sz="1200" i="1"><a:latin typeface="+mn-lt"/></a:defRPr></a:pPr>
        <a:r><a:t>a</a:t></a:r><a:r><a:rPr sz="2400" b="1" i="0" u="sng"/><a:t>b</a:t></a:r></a:p>
      <a:p><a:r><a:t>c</a:t></a:r></a:p>)")});
  const std::vector<Title::_Run>& runs = space->title->runs;
  ASSERT_EQ(runs.size(), 3U);
  // The paragraph's defRPr does not mention bold, and the run is not bold although the default
  // title font is. The typeface "+mn-lt" resolves to the theme's minor font.
  EXPECT_EQ(runs[0].runPr.font, (_DOC_LOGFONT{.dHeight = 8, .lfItalic = true, .lfFaceName = u"Cambria"}));
  EXPECT_EQ(
      runs[1].runPr.font,
      (_DOC_LOGFONT{.dHeight = 16, .lfWeight = kBoldWeight, .lfUnderline = true, .lfFaceName = u"Cambria"}));
  // The second paragraph takes nothing from the first: it has the default title font, bold
  // Calibri, whose 12 pixels at half scale stand for 18 pt.
  EXPECT_EQ(runs[2].runPr.font,
            (_DOC_LOGFONT{.dHeight = 12, .lfWeight = kBoldWeight, .lfFaceName = u"Calibri"}));
}

}  // namespace
}  // namespace XlsxMultiplatform::testing
