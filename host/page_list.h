#pragma once

#include <cstdint>
#include <vector>

namespace zfx {

struct PageRange {
  std::int32_t first;
  std::int32_t last;
};

/// Page numbers, rising and each once. Only their ranges are kept: a workbook may have millions of pages.
class PageList {
 public:
  /// The ranges may overlap and come in any order; there is at least one.
  explicit PageList(std::vector<PageRange> ranges);

  std::int32_t Count() const { return m_count; }
  std::int32_t Last() const { return m_ranges.back().last; }
  /// `index` counts from 0 and is below Count().
  std::int32_t operator[](std::int32_t index) const;

 private:
  std::vector<PageRange> m_ranges;
  std::int32_t m_count = 0;
};

}  // namespace zfx
