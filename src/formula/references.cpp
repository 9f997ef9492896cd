/*
 * A written reference goes through two steps here: ParseReference splits it into corners without
 * looking at a cell, and ResolveRange turns those corners into bounds for the cell that asks.
 * Relative parts are shifted only in the second step, so one parsed range can serve many cells.
 * Table references take their own path, which pays for its searches from the work budget.
 */
#include "formula/references.h"

#include <algorithm>

#include "base/text.h"

namespace XlsxMultiplatform::formula {
namespace {

constexpr std::size_t kNotFound = std::u16string_view::npos;

constexpr std::uint32_t kLetterCount = 26;

/// A corner exactly as it is written, as in "$AB$12" or, without a row, "AB": capital letters, and a row
/// without leading zeros. Nothing for any other text.
std::optional<CellRef> ParseCorner(std::u16string_view text) {
  CellRef corner;
  std::size_t at = 0;
  const auto takeDollar = [&] {
    const bool found = at < text.size() && text[at] == u'$';
    at += found ? 1 : 0;
    return found;
  };
  corner.absCol = takeDollar();
  // Letters count in base 26 without a zero, so "AB" is 1 * 26 + 2 = 28. Passing the limit ends
  // the loop, so a long run of letters cannot overflow the number.
  for (; at < text.size() && text[at] >= u'A' && text[at] <= u'Z' && corner.col <= limits::kMaxColumn; ++at) {
    corner.col = corner.col * kLetterCount + (text[at] - u'A' + 1);
  }
  corner.absRow = takeDollar();
  // Row 0 stands for a corner without a row, so a written "0" must not produce it.
  if (at < text.size() && text[at] == u'0') return std::nullopt;
  for (; at < text.size() && IsDigit(text[at]) && corner.row <= limits::kMaxRow; ++at) {
    corner.row = corner.row * 10 + (text[at] - u'0');
  }
  if (at != text.size() || !corner.IsValid() || corner.row > limits::kMaxRow) return std::nullopt;
  return corner;
}

std::uint32_t Shift(std::uint32_t line, std::uint32_t from, std::uint32_t to, std::int64_t lineCount) {
  const std::int64_t offset = (std::int64_t{line} - 1 + to - from) % lineCount;
  return static_cast<std::uint32_t>((offset + lineCount) % lineCount + 1);
}

CellRef ResolveRefCorner(CellRef corner, CellKey origin, CellKey cell) {
  if (!corner.absCol) corner.col = Shift(corner.col, origin.col, cell.col, limits::kMaxColumn);
  if (!corner.absRow && corner.row != 0) {
    corner.row = Shift(corner.row, origin.row, cell.row, limits::kMaxRow);
  }
  return corner;
}

}  // namespace

std::optional<CellRange> ParseReference(std::u16string_view text) {
  const std::size_t mark = text.rfind(u'!');
  const std::u16string_view corners = mark == kNotFound ? text : text.substr(mark + 1);
  const std::size_t colon = corners.find(u':');
  const auto first = ParseCorner(corners.substr(0, colon));
  const auto second = colon == kNotFound ? first : ParseCorner(corners.substr(colon + 1));
  if (!first || !second || (first->row == 0) != (second->row == 0)) return std::nullopt;
  if (colon == kNotFound && first->row == 0) return std::nullopt;  // a lone column is no reference
  CellRange range{{}, *first, *second};
  if (mark == kNotFound) return range;
  // The sheet's name ends at the first "!" after its quotes, and the corners must be the rest.
  CellRange written = CellRange::Parse(text);
  if (written.first != range.first || written.second != range.second) return std::nullopt;
  return written;
}

MyCellBounds ResolveRange(const CellRange& range, CellKey origin, CellKey cell) {
  return CellRange{
      {}, ResolveRefCorner(range.first, origin, cell), ResolveRefCorner(range.second, origin, cell)}
      .Bounds();
}

std::optional<TableRef> TableRef::Parse(std::u16string_view text) {
  const std::size_t bracket = text.find(u'[');
  // The first "]" must also be the last character, which turns away nested brackets as in
  // "T[[a]]".
  if (bracket == kNotFound || text.find(u']') != text.size() - 1) return std::nullopt;
  text.remove_suffix(1);
  return TableRef{std::u16string(text.substr(0, bracket)), std::u16string(text.substr(bracket + 1))};
}

std::optional<MyCellBounds> ResolveTableRef(const TableRef& ref, std::span<const Table> tables,
                                            WorkBudget& budget) {
  // Paid before the search, for the worst case: 3 tables and a name of 5 characters cost 3 * 6 =
  // 18 steps.
  if (!budget.Spend(tables.size() * (1 + ref.table.size()))) return std::nullopt;
  const auto table = std::ranges::find(tables, ref.table, &Table::name);
  if (table == tables.end() || !budget.Spend(table->columns.size() * (1 + ref.column.size()))) {
    return std::nullopt;
  }
  const auto column = std::ranges::find(table->columns, ref.column, &TableColumn::name);
  if (column == table->columns.end()) return std::nullopt;

  MyCellBounds data = table->ref;
  // In a table at D1:F10 with header and totals, the third column gives F2:F9.
  data.ColFirst = data.ColLast = data.ColFirst + static_cast<std::uint32_t>(column - table->columns.begin());
  if (table->hasHeaderRow) ++data.RowFirst;
  if (table->hasTotalsRow) --data.RowLast;
  // With nothing but a header, the first row ends up after the last. A column list longer than the
  // table is wide can lead outside it.
  if (!table->ref.Contains(data.First()) || data.IsEmpty()) return std::nullopt;
  return data;
}

}  // namespace XlsxMultiplatform::formula
