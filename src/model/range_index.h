#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "base/abort_poll.h"
#include "base/cell_ref.h"

namespace XlsxMultiplatform {

/// Finds the rectangles of a list that hold a cell or reach a page, without a scan. Answers are places in the
/// list. Rectangles that overlap can make one question walk the whole tree, so each pays for what it walks.
class RangeIndex {
 public:
  RangeIndex() = default;
  explicit RangeIndex(std::span<const MyCellBounds> ranges);

  std::optional<std::size_t> FindFirstContaining(CellKey cell, const AbortPoll& poll) const;
  /// In the order of the list.
  std::vector<std::size_t> FindIntersecting(const MyCellBounds& area, const AbortPoll& poll) const;

 private:
  /// A binary tree, each node followed by its two halves.
  struct Node {
    MyCellBounds bounds;     ///< of all ranges below
    std::size_t first = 0;   ///< the lowest place among them
    std::size_t finish = 0;  ///< the node after the last one below
  };

  void AddTree(std::span<Node> leaves);
  template <typename Filter, typename Visitor>
  void Walk(Filter enters, Visitor visit, const AbortPoll& poll) const;

  std::vector<Node> m_nodes;
};

}  // namespace XlsxMultiplatform
