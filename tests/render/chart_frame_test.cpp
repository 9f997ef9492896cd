/*
 * Traces a page of a workbook whose drawing holds chart frames, then checks the pie and clip lines
 * that the page leaves. WithCharts provides the relationships that the frames' ids are looked up
 * in, and TwoCells places each frame on a grid of 70 by 20 pixel cells, from which the expected
 * positions follow.
 */
#include <gmock/gmock.h>

#include "render/drawing_fixture.h"
#include "support/traced_page.h"

namespace XlsxMultiplatform::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

std::string ChartFrame(std::string_view id) { return GraphicFrame(fmt::format("<c:chart r:id='{}'/>", id)); }

/// The drawing knows a pie chart as "pie", and a part that does not exist as "lost".
LoadedWorkbook WithCharts(const std::string& anchors, const std::string& sheet = "",
                          const XlsxOptions& options = {}) {
  constexpr std::string_view kPie = R"(<c:chartSpace><c:chart><c:plotArea><c:pieChart><c:ser><c:val><c:numLit>
      <c:pt idx="0"><c:v>1</c:v></c:pt></c:numLit></c:val></c:ser></c:pieChart></c:plotArea></c:chart></c:chartSpace>)";
  return LoadedWorkbook(WithDrawing(anchors, sheet)
                            .Part("xl/charts/chart1.xml", kPie)
                            .Relate(kDrawingPart, "pie", "chart", "xl/charts/chart1.xml")
                            .Relate(kDrawingPart, "lost", "chart", "xl/charts/chart2.xml"),
                        options);
}

TEST(ChartFrames, AreDrawnInTheirAnchorsAfterOnesThatFail) {
  // The frames that cannot be read stand first, so an error that ended the walk would lose the pie
  // as well.
  LoadedWorkbook loaded =
      WithCharts(TwoCells(0, 0, 2, 5, ChartFrame("unknown")) + TwoCells(0, 0, 2, 5, ChartFrame("lost")) +
                 TwoCells(1, 1, 5, 11, ChartFrame("pie")));
  TraceEngine engine;
  TracePage(loaded, engine);
  // The frame spans 70,20 to 350,220 and the circle shares its centre: 134 + 76 = 210 and 44 + 76
  // = 120.
  EXPECT_THAT(engine.Lines("pie"), ElementsAre(StartsWith("pie 134,44 152x152 from -90 by 360")));
  EXPECT_THAT(engine.Lines("clip"), ElementsAre("clip 70,20 280x200"));
  EXPECT_EQ(engine.Lines("unclip").size(), 1U);
}

TEST(ChartFrames, FollowThePrintScaleAndKeepOutOfTheMargins) {
  const XlsxOptions paged{
      .dPageWidth = 120, .dPageHeight = 1000, .uFlags = PageLayout::Paged, .dLeftMargin = 10};
  LoadedWorkbook loaded =
      WithCharts(TwoCells(0, 0, 4, 10, ChartFrame("pie")), "<pageSetup scale='50'/>", paged);
  TraceEngine engine;
  TracePage(loaded, engine);
  EXPECT_THAT(engine.Lines("pie"), ElementsAre(StartsWith("pie 42,12 76x76")));
  const std::vector<std::string> clips = engine.Lines("clip");
  // Halved, the frame is 140 by 100 and starts at the margin of 10; the page ends at 120, which
  // leaves a clip 110 wide. The clips around it need only equal each other.
  EXPECT_THAT(clips, ElementsAre(clips.at(0), "clip 10,0 110x100", clips.at(0)));
}

}  // namespace
}  // namespace XlsxMultiplatform::testing
