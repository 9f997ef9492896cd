/*
 * Checks how cell and range texts become numbers, and how a cell becomes text again. Rows and
 * columns count from 1, and a cell lists its column before its row, while bounds list first row,
 * last row, first column and last column. The cases sit at the edges of the grid and on malformed
 * input, where the parsers give an invalid or clamped result.
 */
#include "base/cell_ref.h"

#include <gtest/gtest.h>

namespace XlsxMultiplatform {
namespace {

// The round trip works because the two flags keep the dollar signs of column and row apart:
// Z$70000 has just the second. Letters count in base 26 without a zero, so AB is 1 * 26 + 2 = 28
// and XFD is 24 * 676 + 6 * 26 + 4 = 16384, the last column.
TEST(CellRef, IsReadAndWrittenOverTheWholeGrid) {
  const std::pair<std::u16string_view, CellRef> cases[] = {{u"$AB$12", {28, 12, true, true}},
                                                           {u"Z$70000", {26, 70000, false, true}},
                                                           {u"XFD1048576", {16384, 1048576}}};
  for (const auto& [text, cell] : cases) {
    EXPECT_EQ(CellRef::Parse(text), cell);
    EXPECT_EQ(MakeCellRefText(cell), text);
  }
  // XFE is one column past the end, and the long run of Z would overflow a plain 32-bit sum.
  for (const char* text : {"", "1A", "XFE1", "ZZZZZZZZZZ1"}) {
    EXPECT_FALSE(CellRef::Parse(text).IsValid()) << text;
  }
  // A row too large for the grid is clamped to the last one, unlike a column, which makes the
  // reference invalid.
  EXPECT_EQ(CellRef::Parse("A99999999999").row, limits::kMaxRow);
  // GetColIndex has to agree with Parse on malformed text too, so both must change together.
  for (const char* text : {"A1", "$AB$12", "xfd1", "ZZZZZZZZZZ1", "$$A1", "1A", ""}) {
    EXPECT_EQ(GetColIndex(text), CellRef::Parse(text).col) << text;
  }
}

TEST(CellRange, TellsSheetFromCells) {
  // Corners may come in either order: B9:A2 becomes rows 2 to 9 and columns 1 to 2. Inside quotes
  // a doubled apostrophe stands for one and an exclamation mark belongs to the name. Columns
  // without rows span the full height.
  const std::tuple<std::u16string_view, std::u16string_view, MyCellBounds> cases[] = {
      {u"C3", u"", {3, 3, 3, 3}},
      {u"Data!B9:A2", u"Data", {2, 9, 1, 2}},
      {u"'Bob''s: Q1!'!$A:$C", u"Bob's: Q1!", {1, limits::kMaxRow, 1, 3}},
  };
  for (const auto& [text, sheetName, bounds] : cases) {
    EXPECT_EQ(CellRange::Parse(text).sheetName, sheetName);
    EXPECT_EQ(CellRange::Parse(text).Bounds(), bounds);
  }
  EXPECT_FALSE(CellRange::Parse(u"'unclosed").IsValid());
  // Here the result is B3 alone, row 3 and column 2; the corner after the colon does not widen it.
  EXPECT_EQ(GetCellBounds("B3:A1"), (MyCellBounds{3, 3, 2, 2}));
}

}  // namespace
}  // namespace XlsxMultiplatform
