#pragma once

#include <optional>
#include <vector>

#include "base/xml.h"
#include "chart/model.h"

namespace XlsxMultiplatform::chart {

/// What a `c:cat`, `c:val`, `c:xVal` or `c:yVal` caches of its cells. The cells themselves are never read.
class ChartData {
 public:
  using Numbers = std::vector<std::optional<double>>;

  explicit ChartData(XmlNode element);

  bool HasPoints() const { return XmlChild(m_cache, "c:pt") || XmlChild(m_cache, "c:lvl"); }
  bool HasNumbers() const { return m_isNumeric && HasPoints(); }

  /// One for each point, of which at most `maxBlanks` have no element; none of them is set in a cache of
  /// texts.
  Numbers ParseNumbers(std::size_t maxBlanks) const;

  /// Numbers are written by the format of their cells.
  std::vector<CategoryLevel> ParseTexts(DateSystem dateSystem) const;

 private:
  std::size_t StatedCount() const;

  XmlNode m_cache;
  bool m_isNumeric = false;
};

}  // namespace XlsxMultiplatform::chart
