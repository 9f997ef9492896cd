#pragma once

#include <utility>
#include <vector>

#include "model/range_index.h"

namespace XlsxMultiplatform {

/// Values that hold in rectangles of cells, which may overlap. They keep the order in which they were given.
template <typename Value>
class RangeMap {
 public:
  using Entry = std::pair<MyCellBounds, Value>;

  RangeMap() = default;
  explicit RangeMap(std::vector<Entry> entries) {
    std::vector<MyCellBounds> ranges;
    for (Entry& entry : entries) {
      ranges.push_back(entry.first);
      m_values.push_back(std::move(entry.second));
    }
    m_index = RangeIndex(ranges);
  }

  bool IsEmpty() const { return m_values.empty(); }

  /// Null when no rectangle holds the cell.
  const Value* FindFirstContaining(CellKey cell, const AbortPoll& poll) const {
    const std::optional<std::size_t> place = m_index.FindFirstContaining(cell, poll);
    return place ? &m_values[*place] : nullptr;
  }

  template <typename Visitor>
  void ForEachIntersecting(const MyCellBounds& area, const AbortPoll& poll, Visitor visit) const {
    for (const std::size_t place : m_index.FindIntersecting(area, poll)) visit(m_values[place]);
  }

 private:
  std::vector<Value> m_values;
  RangeIndex m_index;
};

}  // namespace XlsxMultiplatform
