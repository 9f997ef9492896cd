/*
 * Answers which ranges of a list hold a cell or meet an area by way of a tree of bounding boxes,
 * kept in one vector. AddTree halves the ranges down to single leaves and writes each node ahead
 * of its two halves, so that a subtree is the stretch from its node up to `finish`. Walk passes
 * over the vector once and jumps across the subtrees that its filter refuses; both queries are a
 * filter and a visitor for it.
 */
#include "model/range_index.h"

#include <algorithm>
#include <tuple>

namespace XlsxMultiplatform {
namespace {

using Edge = std::uint32_t MyCellBounds::*;

/// The edge in which the leaves differ most. Halving by it keeps long and short, wide and narrow ranges
/// apart.
template <typename Leaves>
Edge MostSpreadEdge(const Leaves& leaves) {
  const auto spread = [&](Edge edge) {
    const auto edgeOf = [&](const auto& leaf) { return leaf.bounds.*edge; };
    const auto [low, high] = std::ranges::minmax_element(leaves, {}, edgeOf);
    return edgeOf(*high) - edgeOf(*low);
  };
  constexpr Edge kEdges[] = {&MyCellBounds::RowFirst, &MyCellBounds::RowLast, &MyCellBounds::ColFirst,
                             &MyCellBounds::ColLast};
  return *std::ranges::max_element(kEdges, {}, spread);
}

}  // namespace

RangeIndex::RangeIndex(std::span<const MyCellBounds> ranges) {
  std::vector<Node> leaves;
  for (const MyCellBounds& range : ranges) leaves.push_back({range, leaves.size()});
  if (!leaves.empty()) AddTree(leaves);
}

void RangeIndex::AddTree(std::span<Node> leaves) {
  // Kept as an index, since the nodes pushed below may move the whole vector.
  const std::size_t root = m_nodes.size();
  m_nodes.push_back(leaves.front());
  if (leaves.size() > 1) {
    const Edge edge = MostSpreadEdge(leaves);
    const std::size_t half = leaves.size() / 2;
    // Equal edges are split by place in the list, which puts the lower places in the half that is
    // walked first.
    std::ranges::nth_element(leaves, leaves.begin() + half, {},
                             [&](const Node& leaf) { return std::tuple(leaf.bounds.*edge, leaf.first); });
    for (const std::span<Node> part : {leaves.first(half), leaves.subspan(half)}) {
      const std::size_t child = m_nodes.size();
      AddTree(part);
      m_nodes[root].bounds.Widen(m_nodes[child].bounds);
      m_nodes[root].first = std::min(m_nodes[root].first, m_nodes[child].first);
    }
  }
  m_nodes[root].finish = m_nodes.size();
}

/// Visits the leaves that `enters` admits together with all nodes above them, and pays for the nodes that it
/// looks at.
template <typename Filter, typename Visitor>
void RangeIndex::Walk(Filter enters, Visitor visit, const AbortPoll& poll) const {
  constexpr std::uint64_t kNodesPerStep = 4;  // a node takes some 3 ns
  std::uint64_t looked = 0;
  for (std::size_t at = 0; at < m_nodes.size(); ++looked) {
    const Node& node = m_nodes[at];
    // Entering an inner node leads to its first half, which is the next element. Only a leaf has
    // its `finish` directly behind it.
    if (!enters(node)) {
      at = node.finish;
    } else if (++at == node.finish) {
      visit(node.first);
    }
  }
  poll.Charge(looked / kNodesPerStep);
}

std::optional<std::size_t> RangeIndex::FindFirstContaining(CellKey cell, const AbortPoll& poll) const {
  std::optional<std::size_t> best;
  // The filter reads what the visitor writes: after a hit at place 5, subtrees whose lowest place
  // is 5 or more are passed over, so the last hit is the lowest.
  Walk([&](const Node& node) { return node.bounds.Contains(cell) && (!best || node.first < *best); },
       [&](std::size_t place) { best = place; }, poll);
  return best;
}

std::vector<std::size_t> RangeIndex::FindIntersecting(const MyCellBounds& area, const AbortPoll& poll) const {
  std::vector<std::size_t> places;
  Walk([&](const Node& node) { return node.bounds.Intersects(area); },
       [&](std::size_t place) { places.push_back(place); }, poll);
  std::ranges::sort(places);
  return places;
}

}  // namespace XlsxMultiplatform
