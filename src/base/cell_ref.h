// A1-style references. Columns and rows count from 1; 0 stands for "absent".
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/limits.h"

namespace XlsxMultiplatform {

/// The place of a cell. Keys are ordered as a sheet is read: by row, then by column.
struct CellKey {
  std::uint32_t row = 0;
  std::uint32_t col = 0;

  auto operator<=>(const CellKey&) const = default;
};

/// A rectangle of cells; both ends belong to it.
struct MyCellBounds {
  std::uint32_t RowFirst = 0;
  std::uint32_t RowLast = 0;
  std::uint32_t ColFirst = 0;
  std::uint32_t ColLast = 0;

  static MyCellBounds Of(CellKey cell) { return {cell.row, cell.row, cell.col, cell.col}; }

  CellKey First() const { return {RowFirst, ColFirst}; }
  CellKey Last() const { return {RowLast, ColLast}; }
  /// Whether a first row or column lies past its last.
  bool IsEmpty() const { return RowFirst > RowLast || ColFirst > ColLast; }
  bool Contains(CellKey cell) const { return Intersects(Of(cell)); }

  bool Intersects(const MyCellBounds& other) const {
    return RowFirst <= other.RowLast && other.RowFirst <= RowLast && ColFirst <= other.ColLast &&
           other.ColFirst <= ColLast;
  }

  /// Grows to hold `other` too.
  void Widen(const MyCellBounds& other) {
    *this = {std::min(RowFirst, other.RowFirst), std::max(RowLast, other.RowLast),
             std::min(ColFirst, other.ColFirst), std::max(ColLast, other.ColLast)};
  }

  bool operator==(const MyCellBounds&) const = default;
};

/// The cells that the two have in common; empty when there are none.
inline MyCellBounds Intersection(const MyCellBounds& a, const MyCellBounds& b) {
  return {std::max(a.RowFirst, b.RowFirst), std::min(a.RowLast, b.RowLast), std::max(a.ColFirst, b.ColFirst),
          std::min(a.ColLast, b.ColLast)};
}

/// A reference such as A1, $A$1 or, without a row, B.
struct CellRef {
  std::uint32_t col = 0;
  std::uint32_t row = 0;  ///< at most limits::kMaxRow
  bool absCol = false;
  bool absRow = false;

  /// A text that is no reference gives one that is not valid.
  static CellRef Parse(std::string_view text);
  static CellRef Parse(std::u16string_view text);

  bool IsValid() const { return col >= 1 && col <= limits::kMaxColumn; }
  bool operator==(const CellRef&) const = default;
};

/// A reference such as A1, A1:B2, A:C or 'My sheet'!A1.
struct CellRange {
  std::u16string sheetName;  ///< without quotes; empty when the text names no sheet
  CellRef first;
  CellRef second;  ///< the same as `first` for a single cell

  static CellRange Parse(std::u16string_view text);

  bool IsValid() const { return first.IsValid() && second.IsValid(); }
  bool IsWholeColumn() const { return first.row == 0 && second.row == 0; }
  bool IsSingleCell() const { return first == second && !IsWholeColumn(); }
  /// The cells between the corners, in whichever order they are given; every row for whole columns.
  MyCellBounds Bounds() const;
};

/// The column of a reference that ends with a zero, 0 without letters. Columns past the grid's last are given
/// as they are, up to 65535.
std::uint32_t GetColIndex(const char* reference);

/// The bounds of "A1" or "A1:B2". The first reference gives the first row and column, and the last ones are
/// never below them.
MyCellBounds GetCellBounds(std::string_view text);

/// The cells of "A1", "A1:B2" or "A:C"; nothing for a text that names none.
std::optional<MyCellBounds> ParseArea(std::string_view text);

/// The A1 text of a cell, with "$" before each absolute part.
std::u16string MakeCellRefText(const CellRef& cell);

}  // namespace XlsxMultiplatform
