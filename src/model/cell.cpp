/*
 * Keeps the cells of a sheet in one list, strictly rising by row and column, which the binary
 * searches of FindCell, Between and Skip depend on. PutInOrder establishes that order for a new
 * table and for each batch that Insert merges in.
 */
#include "model/cell.h"

#include <algorithm>
#include <utility>

namespace XlsxMultiplatform {
namespace {

void PutInOrder(CellList& cells) {
  // Looks for a neighbour that is not strictly greater, so equal places count as disorder too.
  if (std::ranges::adjacent_find(cells, std::greater_equal(), kKeyOf) == cells.end()) return;
  std::ranges::reverse(cells);  // so that the last of equal places comes first, and stays
  std::ranges::stable_sort(cells, {}, kKeyOf);
  const auto samePlace = [](const MyXlsxObject& a, const MyXlsxObject& b) { return a.Key() == b.Key(); };
  cells.erase(std::unique(cells.begin(), cells.end(), samePlace), cells.end());
}

}  // namespace

CellTable::CellTable(CellList cells) : m_cells(std::move(cells)) { PutInOrder(m_cells); }

const MyXlsxObject* CellTable::FindCell(CellKey key) const {
  const auto found = std::ranges::lower_bound(m_cells, key, {}, kKeyOf);
  return found != m_cells.end() && found->Key() == key ? &*found : nullptr;
}

MyXlsxObject* CellTable::FindCell(CellKey key) {
  return const_cast<MyXlsxObject*>(std::as_const(*this).FindCell(key));
}

std::span<const MyXlsxObject> CellTable::Between(CellKey first, CellKey last) const {
  const auto begin = std::ranges::lower_bound(m_cells, first, {}, kKeyOf);
  // Searching on from begin makes the result empty when last lies before first.
  return {begin, std::ranges::upper_bound(begin, m_cells.end(), last, {}, kKeyOf)};
}

void CellTable::Insert(CellList cells) {
  PutInOrder(cells);
  const auto added = m_cells.insert(m_cells.end(), cells.begin(), cells.end());
  // Both halves are sorted by now, as the merge requires. It drops no duplicates, hence the rule
  // that the places hold no cells yet.
  std::ranges::inplace_merge(m_cells, added, {}, kKeyOf);
}

std::span<const MyXlsxObject> CellTable::Skip(std::span<const MyXlsxObject>& cells, CellKey key,
                                              std::size_t guess) {
  const auto isBefore = [&](std::size_t index) { return cells[index].Key() < key; };
  std::size_t count = 0;
  // Mostly the first cell of a row, or of the columns asked for, is there already, or the guess is right.
  if (cells.empty() || !isBefore(0)) {
    count = 0;
  } else if (guess > 0 && guess < cells.size() && isBefore(guess - 1) && !isBefore(guess)) {
    count = guess;
  } else {
    // Doubles the reach until it passes the key, then searches only that stretch. With 5 of 100
    // cells before the key, reach goes 1, 2, 4, 8, and the search over 8 cells gives 5.
    std::size_t reach = 1;
    while (reach < cells.size() && isBefore(reach - 1)) reach *= 2;
    const auto near = cells.first(std::min(reach, cells.size()));
    count = std::ranges::lower_bound(near, key, {}, kKeyOf) - near.begin();
  }
  const auto skipped = cells.first(count);
  cells = cells.subspan(count);
  return skipped;
}

}  // namespace XlsxMultiplatform
