// Chart parts made in memory, and the three steps on them.
#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "base/text.h"
#include "chart/chart.h"
#include "chart/chart_layout.h"
#include "chart/parse_chart_space.h"
#include "package/package.h"
#include "support/trace_engine.h"

namespace XlsxMultiplatform::testing {

using Texts = std::vector<std::string>;

// The value goes in as it is, without escaping, so it must already be valid inside an attribute.
inline std::string Set(std::string_view name, std::string_view value) {
  return fmt::format(R"(<c:{} val="{}"/>)", name, value);
}

// The content is taken as markup, which lets calls nest; plain text with a special character has
// to be escaped by the caller.
inline std::string Element(std::string_view name, std::string_view content) {
  return fmt::format("<c:{0}>{1}</c:{0}>", name, content);
}

/// An empty text leaves its point out.
inline std::string Points(const Texts& values) {
  // The count includes the points left out: {"1", "", "3"} gives ptCount 3 with idx 0 and 2, so a
  // gap keeps its place.
  std::string markup = Set("ptCount", std::to_string(values.size()));
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (!values[i].empty()) markup += fmt::format(R"(<c:pt idx="{}"><c:v>{}</c:v></c:pt>)", i, values[i]);
  }
  return markup;
}

inline std::string Numbers(std::string_view name, const Texts& values, std::string_view code = "General") {
  return Element(name, Element("numLit", Element("formatCode", code) + Points(values)));
}

inline std::string Names(const Texts& names) { return Element("cat", Element("strLit", Points(names))); }

// The index serves as the order too. What is passed in `more`, such as markers, fills or
// categories, stands before the values.
inline std::string Ser(int idx, const Texts& values, const std::string& more = "") {
  const std::string number = std::to_string(idx);
  return Element("ser", Set("idx", number) + Set("order", number) + more + Numbers("val", values));
}

inline std::string Fill(std::string_view rgb) {
  return Element("spPr", fmt::format(R"(<a:solidFill><a:srgbClr val="{}"/></a:solidFill>)", rgb));
}

inline std::string Format(std::string_view code) {
  return fmt::format(R"(<c:numFmt formatCode="{}"/>)", code);
}

// The numbers are fractions of the frame. Titles are placed by x and y alone, so the size may be
// left at 0.
inline std::string Place(std::string_view x, std::string_view y, std::string_view w = "0",
                         std::string_view h = "0") {
  return Element("layout", Element("manualLayout", Set("x", x) + Set("y", y) + Set("w", w) + Set("h", h)));
}

inline std::string RichTitle(std::string_view paragraphs, const std::string& more = "") {
  return Element("title", Element("tx", Element("rich", paragraphs)) + more);
}

/// The first element of a name counts, so what a test gives goes before the usual settings.
struct ChartMarkup {
  std::string type = "barChart";
  std::string content;
  std::string xKind = "catAx";
  std::string xAxis;
  std::string yAxis;
  /// In the frame of ChartFixture this plot is 400 by 200 at 100,50.
  std::string plotArea = Place("0.125", "0.125", "0.5", "0.5");
  std::string chart;
  std::string chartSpace;

  // The chart names axes 1 and 2, and each axis gives its id after the test's own settings. A test
  // can therefore replace even an id, as the first one counts.
  std::string Text() const {
    const std::string labels = Set("tickLblPos", "nextTo");
    const std::string axes =
        Element(xKind, xAxis + Set("axId", "1") + Set("axPos", "b") + labels) +
        Element("valAx", yAxis + Set("axId", "2") + labels + Set("crossBetween", "between"));
    const std::string plot = plotArea + Element(type, content + Set("axId", "1") + Set("axId", "2")) + axes;
    return Element("chartSpace", chartSpace + Element("chart", chart + Element("plotArea", plot)));
  }
};

// The theme and the engine are declared before the context because it is initialized from them;
// members are built in the order of declaration.
struct ChartFixture {
  Theme theme;
  TraceEngine engine;
  chart::GeneralProperties context{theme, engine};
  Z_RECTD frame{0, 0, 800, 400};

  std::optional<chart::_CHARTSPACE> Parse(const ChartMarkup& markup) const {
    // The document is a temporary and is gone once this returns, so the chart must not be tied to
    // its nodes.
    return chart::ParseChartSpace(XmlDocument(markup.Text()).Top().first_child(), context);
  }

  chart::ChartLayout LayOut(const ChartMarkup& markup) const {
    // Markup that yields no chart makes value() throw. The parsed chart ends with this statement,
    // before a caller reads the layout.
    return chart::LayOutChart(Parse(markup).value(), frame, context);
  }

  /// The lines of the trace that hold `part`.
  Texts Draw(const ChartMarkup& markup, std::string_view part = "") {
    // A fixture may draw several times; without this, lines of an earlier drawing would be counted
    // again.
    engine.Clear();
    chart::DrawChart(context, engine, XmlDocument(markup.Text()).Top().first_child(), frame);
    Texts lines = engine.Lines();
    // An empty part is found at position 0 of every line, so by default the whole trace is kept.
    std::erase_if(lines, [&](const std::string& line) { return line.find(part) == std::string::npos; });
    return lines;
  }
};

inline Texts LabelsOf(const chart::AxisLayout& layout) {
  Texts texts;
  for (const chart::AxisLabel& label : layout.scale.labels) texts.push_back(ToUtf8(label.text));
  return texts;
}

}  // namespace XlsxMultiplatform::testing
