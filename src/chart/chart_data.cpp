/*
 * Reads the points that a chart caches in its XML, as numbers or as category texts. The
 * constructor picks the source once and keeps the node that holds the points; the other methods
 * walk that node anew at each call. Counts and indices come from the file, so ParseNumbers bounds
 * the size of its result by the number of elements it has found.
 */
#include "chart/chart_data.h"

#include "base/cell_ref.h"
#include "chart/parse_look.h"
#include "chart/settings.h"

namespace XlsxMultiplatform::chart {
namespace {

struct Source {
  std::string_view name;
  std::string_view cache;  ///< empty for a literal, which holds its points itself
  bool isNumeric;
};

constexpr Source kSources[] = {{"c:numRef", "c:numCache", true},
                               {"c:numLit", "", true},
                               {"c:strRef", "c:strCache", false},
                               {"c:strLit", "", false},
                               {"c:multiLvlStrRef", "c:multiLvlStrCache", false}};

// A negative index turns into a huge one, -1 into 4294967295, so that it fails the test against
// the size in ParseNumbers.
std::size_t IndexOf(XmlNode point) { return static_cast<std::uint32_t>(XmlInt(point, "idx")); }

std::optional<double> NumberOf(XmlNode point) { return ReadChartNumber(XmlContent(XmlChild(point, "c:v"))); }

CategoryLevel ParseLevel(XmlNode level, const std::optional<NumberFormat>& format, DateSystem dateSystem) {
  CategoryLevel texts;
  for (const XmlNode point : XmlChildren(level, "c:pt")) {
    // Content that cannot be read as a number stays as written, even under a format.
    const std::optional<double> number = format ? NumberOf(point) : std::nullopt;
    texts.emplace_hint(
        texts.end(), IndexOf(point),
        number ? format->Format(*number, dateSystem) : ParseText(XmlContent(XmlChild(point, "c:v"))));
  }
  return texts;
}

}  // namespace

ChartData::ChartData(XmlNode element) {
  for (const Source& source : kSources) {
    if (const XmlNode found = XmlChild(element, source.name)) {
      m_cache = source.cache.empty() ? found : XmlChild(found, source.cache);
      m_isNumeric = source.isNumeric;
      return;
    }
  }
}

std::size_t ChartData::StatedCount() const {
  if (XmlChild(m_cache, "c:ptCount")) return CountSetting(m_cache, "c:ptCount");
  // Without a stated count the longer side of the range decides: B2:B11 gives 1 + 9 = 10.
  const CellRange range = CellRange::Parse(ParseText(XmlContent(XmlChild(m_cache.parent(), "c:f"))));
  if (!range.IsValid() || range.IsWholeColumn()) return 0;
  const MyCellBounds cells = range.Bounds();
  return 1 + std::max(cells.ColLast - cells.ColFirst, cells.RowLast - cells.RowFirst);
}

ChartData::Numbers ChartData::ParseNumbers(std::size_t maxBlanks) const {
  std::size_t pointsRead = 0;
  std::size_t end = 0;
  for (const XmlNode point : XmlChildren(m_cache, "c:pt")) {
    ++pointsRead;
    end = std::max(end, IndexOf(point) + 1);
  }
  const std::size_t stated = StatedCount();
  // Three elements, a stated count of 1000000 and a `maxBlanks` of 100 make 103 entries; points
  // with an index beyond them are dropped below.
  Numbers numbers(std::min(stated > 0 ? stated : end, pointsRead + maxBlanks));
  if (!m_isNumeric) return numbers;
  for (const XmlNode point : XmlChildren(m_cache, "c:pt")) {
    if (const std::size_t index = IndexOf(point); index < numbers.size()) numbers[index] = NumberOf(point);
  }
  return numbers;
}

std::vector<CategoryLevel> ChartData::ParseTexts(DateSystem dateSystem) const {
  std::optional<NumberFormat> format;
  if (m_isNumeric) format.emplace(ParseText(XmlContent(XmlChild(m_cache, "c:formatCode"))));
  std::vector<CategoryLevel> levels;
  for (const XmlNode level : XmlChildren(m_cache, "c:lvl")) {
    if (levels.size() < limits::kMaxCategoryLevels) levels.push_back(ParseLevel(level, format, dateSystem));
  }
  // A cache without levels is itself the only level, so the result is never empty.
  if (levels.empty()) levels.push_back(ParseLevel(m_cache, format, dateSystem));
  return levels;
}

}  // namespace XlsxMultiplatform::chart
