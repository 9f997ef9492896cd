/*
 * Turns unsorted, possibly overlapping page ranges into rising, disjoint ones, and finds the page
 * at a position by walking them.
 */
#include "page_list.h"

#include <algorithm>

namespace zfx {
namespace {

std::int32_t Length(PageRange range) { return range.last - range.first + 1; }

}  // namespace

PageList::PageList(std::vector<PageRange> ranges) {
  std::ranges::sort(ranges, {}, &PageRange::first);
  std::int32_t covered = 0;
  for (const PageRange& range : ranges) {
    // 5-8, 1-3 and 7-10 become 1-3, 5-8 and 9-10, nine pages; a range inside the covered ones is
    // dropped.
    if (range.last <= covered) continue;
    m_ranges.push_back({std::max(range.first, covered + 1), range.last});
    m_count += Length(m_ranges.back());
    covered = range.last;
  }
}

std::int32_t PageList::operator[](std::int32_t index) const {
  auto range = m_ranges.begin();
  for (; index >= Length(*range); ++range) index -= Length(*range);
  return range->first + index;
}

}  // namespace zfx
