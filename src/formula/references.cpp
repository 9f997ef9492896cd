#include "formula/references.h"

#include <algorithm>

namespace XlsxMultiplatform::formula {
namespace {

constexpr std::size_t kNotFound = std::u16string_view::npos;

/// CellRef::Parse reads what it can, so a text is a corner only if it is how that corner is written.
bool Spells(std::u16string_view text, const CellRef& corner) {
  std::u16string spelling = MakeCellRefText(corner);
  if (corner.row == 0) spelling.pop_back();
  return text == spelling;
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
  CellRange range = CellRange::Parse(text);
  if (!range.IsValid() || (range.first.row == 0) != (range.second.row == 0)) return std::nullopt;
  if (const std::size_t mark = text.rfind(u'!'); mark != kNotFound) text.remove_prefix(mark + 1);
  const std::size_t colon = text.find(u':');
  const bool isWhole =
      Spells(text.substr(0, colon), range.first) &&
      (colon == kNotFound ? range.IsSingleCell() : Spells(text.substr(colon + 1), range.second));
  if (!isWhole) return std::nullopt;
  return range;
}

MyCellBounds ResolveRange(const CellRange& range, CellKey origin, CellKey cell) {
  return CellRange{
      {}, ResolveRefCorner(range.first, origin, cell), ResolveRefCorner(range.second, origin, cell)}
      .Bounds();
}

std::optional<TableRef> TableRef::Parse(std::u16string_view text) {
  const std::size_t bracket = text.find(u'[');
  if (bracket == kNotFound || text.find(u']') != text.size() - 1) return std::nullopt;
  text.remove_suffix(1);
  return TableRef{std::u16string(text.substr(0, bracket)), std::u16string(text.substr(bracket + 1))};
}

std::optional<MyCellBounds> ResolveTableRef(const TableRef& ref, std::span<const Table> tables,
                                            WorkBudget& budget) {
  if (!budget.Spend(tables.size() * (1 + ref.table.size()))) return std::nullopt;
  const auto table = std::ranges::find(tables, ref.table, &Table::name);
  if (table == tables.end() || !budget.Spend(table->columns.size() * (1 + ref.column.size()))) {
    return std::nullopt;
  }
  const auto column = std::ranges::find(table->columns, ref.column, &TableColumn::name);
  if (column == table->columns.end()) return std::nullopt;

  MyCellBounds data = table->ref;
  data.ColFirst = data.ColLast = data.ColFirst + static_cast<std::uint32_t>(column - table->columns.begin());
  if (table->hasHeaderRow) ++data.RowFirst;
  if (table->hasTotalsRow) --data.RowLast;
  if (!table->ref.Contains(data.First()) || data.IsEmpty()) return std::nullopt;
  return data;
}

}  // namespace XlsxMultiplatform::formula
