/*
 * Compares computed chart layouts with expected rectangles, texts and angles, without drawing
 * anything. Charts are written as markup, parsed and laid out by ChartFixture, and the result is
 * reduced to short strings or lists of labels. Some tests leave the plot's place empty, so it is
 * whatever title, legend and labels leave over; the rest keep the usual 400 by 200 plot, which
 * makes the room for each category known.
 */
#include <gmock/gmock.h>

#include "chart/chart_markup.h"

namespace XlsxMultiplatform::testing {
namespace {

using namespace chart;
using ::testing::ElementsAre;

std::string Describe(const Z_RECTD& rect) {
  // Whole pixels are enough here, so edges may be off by a rounding: a left edge of 28.6 reads 29.
  return fmt::format("{:.0f},{:.0f} {:.0f}x{:.0f}", rect.x, rect.y, rect.width, rect.height);
}

std::string Paragraph(std::string_view text) {
  return fmt::format("<a:p><a:r><a:t>{}</a:t></a:r></a:p>", text);
}

std::string Range(std::string_view min, std::string_view max, std::string_view unit) {
  return Element("scaling", Set("min", min) + Set("max", max)) + Set("majorUnit", unit);
}

TEST(ChartLayout, GivesThePlotWhatTitleAndLegendLeave) {
  const auto legend = [](std::string_view position, const std::string& more = "") {
    return Element("legend", Set("legendPos", position) + more);
  };
  const struct {
    std::string type;
    std::string chart;
    std::string_view plot;
  } cases[] = {
      {"barChart", "", "29,14 743x343"},
      {"radarChart", "", "239,39 322x322"},
      {"pieChart", "", "224,24 352x352"},
      {"barChart", RichTitle(Paragraph("Sales")), "29,57 743x300"},
      {"barChart", RichTitle(Paragraph("Sales"), "<c:overlay/>"), "29,14 743x343"},
      {"barChart", RichTitle(Paragraph("Sales"), Place("0.4", "0.9")), "29,14 743x343"},
      {"barChart", legend("r"), "29,14 645x343"},
      {"barChart", legend("l"), "126,14 645x343"},
      {"barChart", legend("b"), "29,14 743x309"},
      {"barChart", legend("tr"), "29,45 645x312"},
      {"barChart", legend("r", Set("overlay", "1")), "29,14 743x343"},
  };
  for (const auto& [type, chart, plot] : cases) {
    const ChartMarkup markup{.type = type, .content = Ser(0, {"7"}), .plotArea = "", .chart = chart};
    EXPECT_EQ(Describe(ChartFixture().LayOut(markup).plot.rect), plot) << type << chart;
  }
}

TEST(ChartLayout, FollowsThePrintScaleOnce) {
  ChartFixture fixture;
  fixture.context.scale = 2;
  fixture.frame = {0, 0, 1600, 800};
  // Twice the first result of the table above, apart from rounding: 743 becomes 1486 and 343
  // becomes 686. Scaling the texts twice would leave a smaller plot.
  EXPECT_EQ(Describe(fixture.LayOut({.content = Ser(0, {"7"}), .plotArea = ""}).plot.rect), "57,29 1486x686");
}

TEST(ChartLayout, KeepsTheLabelsOfAPlacedPlotInTheFrame) {
  const ChartMarkup markup{.content = Ser(0, {"70000"}), .plotArea = Place("0", "0", "1", "1")};
  // The plot asks for the whole frame and gives up 44 pixels on the left, 10 above and 26 below.
  // Its right edge stays at 44 + 756 = 800.
  EXPECT_EQ(Describe(ChartFixture().LayOut(markup).plot.rect), "44,10 756x364");
}

TEST(Title, WrapsAtSpacesAndCutsLongerWords) {
  // A word too long for a line is cut to fill it, 26 letters into 12, 12 and 2. A line feed inside
  // a run breaks like a new paragraph, and the break element leaves an empty piece.
  const std::pair<std::string, Texts> cases[] = {
      {Paragraph("one two three four five"), {"one two three", "four five"}},
      {Paragraph("abcdefghijklmnopqrstuvwxyz"), {"abcdefghijkl", "mnopqrstuvwx", "yz"}},
      {Paragraph("one\ntwo") + Paragraph("three"), {"one", "two", "three"}},
      {"<a:p><a:r><a:t>one</a:t></a:r><a:br/><a:fld><a:t>two</a:t></a:fld></a:p>", {"one", "", "two"}},
  };
  ChartFixture fixture;
  fixture.frame.width = 200;
  for (const auto& [paragraphs, lines] : cases) {
    const ChartLayout layout = fixture.LayOut({.chart = RichTitle(paragraphs)});
    Texts pieces;
    for (const TextBlock::Piece& piece : layout.title->text.pieces) pieces.push_back(ToUtf8(piece.text));
    EXPECT_EQ(pieces, lines);
  }
}

TEST(Title, IsMovedIntoTheFrameUnlessItsPlaceIsOutside) {
  const auto titleAt = [](std::string_view x) {
    return ChartFixture().LayOut({.chart = RichTitle(Paragraph("Sales"), Place(x, "0"))}).title;
  };
  EXPECT_EQ(Describe(titleAt("0")->box), "0,0 72x30");
  // A start at 0.99 * 800 = 792 would put most of the title outside, so it moves back to 800 - 72
  // = 728. A negative start is not moved: the title is left out.
  EXPECT_EQ(Describe(titleAt("0.99")->box), "728,0 72x30");
  EXPECT_FALSE(titleAt("-0.1"));
}

TEST(Legend, ListsSeriesOrPointsInTheColoursOfThePlot) {
  const std::string redSecond = Element("dPt", Set("idx", "1") + Fill("FF0000"));
  // The first level is the innermost. The outer name comes first in the text and only at the point
  // that has it, hence "2024 Q1" and then plain "Q2".
  const std::string levels = Element(
      "cat", Element("multiLvlStrRef", Element("multiLvlStrCache", Element("lvl", Points({"Q1", "Q2"})) +
                                                                       Element("lvl", Points({"2024"})))));
  const struct {
    std::string type;
    std::string series;
    std::string legend;
    Texts entries;
  } cases[] = {
      {"barChart", Ser(0, {"1"}) + Ser(1, {"1"}), "", {"Series1 4572A7", "Series2 AA4643"}},
      {"barChart",
       Ser(0, {"1"}) + Ser(1, {"1"}),
       Element("legendEntry", Set("idx", "0") + Set("delete", "1")),
       {"Series2 AA4643"}},
      {"barChart", Ser(0, {"1", "2", "3"}, redSecond), "", {"1 4572A7", "2 FF0000", "3 4572A7"}},
      {"pieChart", Ser(0, {"1", "2"}, Fill("00FF00") + levels), "", {"2024 Q1 4572A7", "Q2 AA4643"}},
      {"pieChart", Ser(0, {"1"}, Numbers("cat", {"43831"}, "mmm yy")), "", {"Jan 20 4572A7"}},
  };
  for (const auto& [type, series, legend, expected] : cases) {
    const ChartLayout layout =
        ChartFixture().LayOut({.type = type, .content = series, .chart = Element("legend", legend)});
    Texts entries;
    for (const LegendLayout::Entry& entry : layout.legend->entries) {
      const Color color = entry.look.brush.foreground;
      entries.push_back(
          fmt::format("{} {:02X}{:02X}{:02X}", ToUtf8(entry.text), Red(color), Green(color), Blue(color)));
    }
    EXPECT_EQ(entries, expected);
  }
}

TEST(Legend, ShowsEveryEntryWholeAndApart) {
  std::string series;
  for (int i = 0; i < 9; ++i) series += Ser(i, {"1"});
  // The last place is only 40 by 40 pixels, too little for nine entries, so the legend has to
  // outgrow what the file asks for.
  const std::string settings[] = {Set("legendPos", "b"), Set("legendPos", "r"), Place("0.1", "0.1"),
                                  Place("0.1", "0.8", "0.8", "0.1"), Place("0.9", "0.4", "0.05", "0.1")};
  for (const std::string& setting : settings) {
    SCOPED_TRACE(setting);
    const ChartLayout layout =
        ChartFixture().LayOut({.type = "lineChart", .content = series, .chart = Element("legend", setting)});
    ASSERT_EQ(layout.legend->entries.size(), 9U);
    std::vector<Z_RECTD> taken;
    for (const LegendLayout::Entry& entry : layout.legend->entries) {
      // The full length shows that no name was shortened or broken.
      EXPECT_EQ(entry.text.size(), std::string_view("Series1").size());
      // The area of an entry is 12 pixels high around its key and reaches 49 pixels past the start
      // of its text, for seven characters.
      const Z_RECTD area =
          RectFromEdges(entry.key.x, entry.key.y - 6, entry.textOrigin.x + 49, entry.key.y + 6);
      // Cutting the area by the legend's box changes nothing only if it lies wholly inside.
      EXPECT_EQ(Describe(Intersection(area, layout.legend->box)), Describe(area));
      for (const Z_RECTD& other : taken) EXPECT_FALSE(Touches(area, other));
      taken.push_back(area);
    }
  }
}

TEST(AxisLabels, ShowTrueValues) {
  const struct {
    std::string content;
    std::string axis;
    Texts labels;
  } cases[] = {
      {"", Range("-0.3", "0.1", "0.1"), {"-0.3", "-0.2", "-0.1", "0", "0.1"}},
      {"", Range("0", "2e-8", "1e-8"), {"0", "0.00000001", "0.00000002"}},
      {"", Range("0", "25", "10"), {"0", "10", "20"}},
      {"", Range("0", "0.5", "0.25") + Format("0%"), {"0%", "25%", "50%"}},
      {"", Range("-2000", "0", "2000") + Format("0,;(0,)"), {"(2)", "0"}},
      {"",
       Range("0", "2e12", "1e12") + Element("dispUnits", Set("builtInUnit", "trillions")),
       {"0", "1", "2"}},
      {Set("grouping", "percentStacked"), Set("majorUnit", "0.5"), {"0", "50", "100"}},
      {Set("grouping", "percentStacked"), Set("majorUnit", "0.5") + Format("0%"), {"0%", "50%", "100%"}},
  };
  for (const auto& [content, axis, labels] : cases) {
    const ChartLayout layout =
        ChartFixture().LayOut({.content = content + Ser(0, {"1", "2"}), .yAxis = axis});
    EXPECT_EQ(LabelsOf(layout.plot.y), labels);
    EXPECT_THAT(LabelsOf(layout.plot.x), ElementsAre("1", "2"));
  }
}

TEST(AxisLabels, OfCategoriesAreWrappedThenTurnedThenLeftOut) {
  const struct {
    std::size_t count;
    std::string name;
    std::string shown;
    double angle;
    std::size_t labels;
  } cases[] = {
      {4, "North West", "North West", 0, 4},
      {8, "North West", "North\nWest", 0, 8},
      {8, "Northwest", "Northwest", -45, 8},
      {20, "North West", "North West", -90, 20},
      {90, "Northwest", "Northwest", -90, 30},
      {20, std::string(40, 'x'), std::string(25, 'x') + "...", -90, 20},
  };
  for (const auto& [count, name, shown, angle, labels] : cases) {
    const ChartLayout layout =
        ChartFixture().LayOut({.content = Ser(0, Texts(count, "1"), Names(Texts(count, name)))});
    EXPECT_EQ(LabelsOf(layout.plot.x), Texts(labels, shown));
    EXPECT_EQ(layout.plot.x.scale.labelAngle, angle) << count << name;
  }
}

TEST(ChartLayout, WrapsLongTextsBesideThePlot) {
  const std::string name = "Sales and marketing in the northern territories";
  // The same text serves as series name and as category, and the bars lie, so both the legend and
  // the axis labels compete with the plot for width.
  const ChartLayout layout = ChartFixture().LayOut(
      {.content = Set("barDir", "bar") + Ser(0, {"1"}, Element("tx", Element("v", name)) + Names({name})),
       .plotArea = "",
       .chart = "<c:legend/>"});
  EXPECT_THAT(LabelsOf(layout.plot.x), ElementsAre("Sales and marketing in the northern\nterritories"));
  EXPECT_EQ(layout.legend->entries.at(0).text, u"Sales and marketing in the northern\nterritories");
  EXPECT_GT(layout.plot.rect.width, 150);
}

TEST(AxisLabels, OfDatesStandAtTheirDates) {
  const struct {
    Texts dates;
    std::string chartSpace;
    Texts labels;
  } cases[] = {
      {{"43831", "43832", "43835"}, "", {"1/1/20", "2/1/20", "3/1/20", "4/1/20", "5/1/20"}},
      {{"43861", "43890", "43921"}, "", {"31/1/20", "29/2/20", "31/3/20"}},
      {{"43831", "44197"}, "", {"1/1/20", "1/1/21"}},
      {{"0", "7"}, Set("date1904", "1"), {"1/1/04", "8/1/04"}},
      {{"43831"}, "", {"1/1/20"}},
  };
  for (const auto& [dates, chartSpace, labels] : cases) {
    const ChartLayout layout =
        ChartFixture().LayOut({.content = Ser(0, Texts(dates.size(), "1"), Numbers("cat", dates)),
                               .xKind = "dateAx",
                               .xAxis = Format("d/m/yy"),
                               .chartSpace = chartSpace});
    EXPECT_EQ(LabelsOf(layout.plot.x), labels);
    // Point takes the number as the file has it, in either date system, so a label and its data
    // point share one x.
    EXPECT_EQ(layout.plot.PlaceLabels(layout.plot.x).back().origin.x,
              layout.plot.Point(std::stod(dates.back()), 0).x);
  }
}

}  // namespace
}  // namespace XlsxMultiplatform::testing
