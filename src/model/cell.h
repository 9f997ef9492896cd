#pragma once

#include <cstdint>
#include <limits>
#include <span>

#include "base/cell_ref.h"
#include "base/large_vector.h"
#include "style/styles.h"

namespace XlsxMultiplatform {

enum class CellType : std::uint8_t {
  Blank,
  Boolean,
  Date,
  Error,
  InlineString,
  Number,
  SharedString,
  String
};

inline constexpr std::uint32_t kNoText = std::numeric_limits<std::uint32_t>::max();

/// One cell. A sheet holds millions, so it keeps only what the file says: its rectangle comes from the grid,
/// and the text of a number is made when it is drawn.
struct MyXlsxObject {
  double value = std::numeric_limits<double>::quiet_NaN();  ///< of a number, a date or a boolean; else NaN
  std::uint32_t uRow = 0;
  std::uint16_t uCol = 0;
  CellType type = CellType::Blank;
  bool merged = false;  ///< lies in a merged range
  /// Into the workbook's strings for CellType::SharedString, else into the sheet's own.
  std::uint32_t textIndex = kNoText;
  std::int32_t styleIndex = 0;
  std::int32_t dxfIndex = kNoIndex;  ///< the conditional format, among the styles' differential formats
  std::int32_t tableFormatIndex = kNoIndex;  ///< the table style's format, among the sheet's table formats

  CellKey Key() const { return {uRow, uCol}; }
  bool IsEmpty() const { return type == CellType::Blank; }
  /// Whether it shows its value through a number format.
  bool IsNumeric() const { return type == CellType::Number || type == CellType::Date; }
};

static_assert(sizeof(MyXlsxObject) == 32, "the memory of a large sheet is this times its cells");

/// A cell's place, as the projection of a sort or a search: unlike a pointer to Key, it is always inlined.
inline constexpr auto kKeyOf = [](const MyXlsxObject& cell) { return cell.Key(); };

using CellList = LargeVector<MyXlsxObject>;

/// The cells of a sheet, by row and then by column, each place at most once.
class CellTable {
 public:
  CellTable() = default;
  /// Of cells in one place the last counts. Cells that are in order already cost one pass.
  explicit CellTable(CellList cells);

  std::span<const MyXlsxObject> All() const { return m_cells; }
  /// A cell's place must not be changed.
  std::span<MyXlsxObject> All() { return m_cells; }

  /// Null when the sheet does not store that cell.
  const MyXlsxObject* FindCell(CellKey key) const;
  MyXlsxObject* FindCell(CellKey key);

  /// The cells from `first` to `last` in reading order, whole rows between them included.
  std::span<const MyXlsxObject> Between(CellKey first, CellKey last) const;
  std::span<const MyXlsxObject> Row(std::uint32_t row) const { return Between({row, 0}, {row, kAnyColumn}); }

  /// Calls `visit` with the stored cells of each row of `area` that has any, from the top. It costs a search
  /// for each stored row, not the area's size.
  template <typename Visitor>
  void ForEachRowIn(const MyCellBounds& area, Visitor visit) const {
    std::span<const MyXlsxObject> rest = Between(area.First(), area.Last());
    std::size_t rowLength = 0;  // of the row before, which the next one mostly has too
    while (!rest.empty()) {
      const std::uint32_t row = rest.front().uRow;
      Skip(rest, {row, area.ColFirst});
      const std::span<const MyXlsxObject> cells = Skip(rest, {row, area.ColLast + 1}, rowLength);
      rowLength = cells.size();
      if (!cells.empty()) visit(cells);
      Skip(rest, {row + 1, 0});
    }
  }

  /// Adds cells in places that hold none; of those for one place the last counts. Pointers to cells are no
  /// longer valid afterwards.
  void Insert(CellList cells);

 private:
  static constexpr std::uint32_t kAnyColumn = std::numeric_limits<std::uint16_t>::max();

  /// Takes the cells before `key` off the front of `cells` and gives them; quick when they are few, or as
  /// many as `guess`.
  static std::span<const MyXlsxObject> Skip(std::span<const MyXlsxObject>& cells, CellKey key,
                                            std::size_t guess = 0);

  CellList m_cells;
};

}  // namespace XlsxMultiplatform
