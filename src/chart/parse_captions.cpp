/*
 * Reads titles and the legend, with fonts that pass from the outer element to the inner.
 * ParseTitle gathers runs paragraph by paragraph, and if they hold no text it tries the cached
 * text and then the caller's default. ParseLegend reads its own font first, as its entries build
 * on it.
 */
#include "chart/parse_captions.h"

#include "chart/settings.h"
#include "style/drawing_text.h"

namespace XlsxMultiplatform::chart {
namespace {

using Runs = std::vector<Title::_Run>;

// Every other position falls back to the right, "tr" included, which ParseLegend marks with a flag
// of its own.
constexpr Named<Side> kLegendPositions[] = {{"b", Side::Bottom}, {"t", Side::Top}, {"l", Side::Left}};

/// A paragraph with default properties of its own applies them to `plain`; any other takes `ofTitle`.
void ParseParagraph(XmlNode paragraph, const _RunProps& plain, const _RunProps& ofTitle, Runs& runs,
                    const GeneralProperties& context) {
  const XmlNode own = XmlChild(paragraph, "a:pPr", "a:defRPr");
  // An empty `a:defRPr` counts as none.
  const bool hasOwn = own.first_child() || own.first_attribute();
  const _RunProps defaults = hasOwn ? ParseRunProperties(own, plain, context) : ofTitle;
  const std::size_t before = runs.size();
  for (const XmlNode child : paragraph.children()) {
    const std::optional<std::string_view> text = FindRunText(child);
    if (!text || runs.size() == limits::kMaxTitleRuns) continue;
    runs.push_back({ParseText(*text), ParseRunProperties(XmlChild(child, "a:rPr"), defaults, context)});
  }
  // An empty paragraph still gets a run, so its font is kept and `runs.back()` below exists.
  // ParseTitle calls only while there is room, so this run cannot exceed the limit.
  if (runs.size() == before) {
    runs.push_back({u"", ParseRunProperties(XmlChild(paragraph, "a:endParaRPr"), plain, context)});
  }
  runs.back().text += u'\n';
}

// Line feeds alone are no text, as ParseParagraph adds one even to an empty paragraph; a space is.
bool HasText(const Runs& runs) {
  return std::ranges::any_of(
      runs, [](const Title::_Run& run) { return run.text.find_first_not_of(u'\n') != std::u16string::npos; });
}

}  // namespace

std::optional<Title> ParseTitle(XmlNode element, double autoFontSize, std::u16string_view defaultText,
                                const GeneralProperties& context) {
  if (!element) return std::nullopt;
  const _RunProps plain = DefaultRunProperties(autoFontSize, context);
  _RunProps ofTitle = ParseRunProperties(FindTextProperties(element), plain, context);
  // Only `ofTitle` turns bold. A paragraph with defaults of its own starts from `plain` and is
  // bold only if it says so.
  if (!XmlChild(element, "c:txPr")) ofTitle.font.lfWeight = kBoldWeight;

  Runs runs;
  for (const XmlNode paragraph : XmlChildren(XmlChild(element, "c:tx", "c:rich"), "a:p")) {
    if (runs.size() < limits::kMaxTitleRuns) ParseParagraph(paragraph, plain, ofTitle, runs, context);
  }
  if (!HasText(runs)) {
    std::u16string text = ParseCachedText(XmlChild(element, "c:tx"));
    if (text.empty()) text = defaultText;
    if (text.empty()) return std::nullopt;
    // One run replaces whatever empty paragraphs were read, and ends with a line feed like any
    // last run.
    runs = {{text + u'\n', ofTitle}};
  }
  return Title{std::move(runs), ParseShapeProperties(element, {}, context), ParseLayout(element),
               FlagSetting(element, "c:overlay")};
}

std::optional<Legend> ParseLegend(XmlNode element, const GeneralProperties& context) {
  if (!element) return std::nullopt;
  Legend legend;
  legend.position = NamedSetting(element, "c:legendPos", kLegendPositions, Side::Right);
  legend.isInTopCorner = Setting(element, "c:legendPos") == "tr";
  legend.runPr = ParseRunProperties(FindTextProperties(element),
                                    DefaultRunProperties(kDefaultFontSize, context), context);
  legend.shapePr = ParseShapeProperties(element, {}, context);
  legend.layout = ParseLayout(element);
  legend.overlay = FlagSetting(element, "c:overlay");
  // An entry changes only what it names of `legend.runPr`, which must be complete by now. If an
  // index occurs twice, the later entry wins.
  for (const XmlNode entry : XmlChildren(element, "c:legendEntry")) {
    legend.entries[CountSetting(entry, "c:idx")] = {
        FlagSetting(entry, "c:delete"), ParseRunProperties(FindTextProperties(entry), legend.runPr, context)};
  }
  return legend;
}

}  // namespace XlsxMultiplatform::chart
