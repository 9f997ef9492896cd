/*
 * Tests the lookup structures behind a worksheet: the cell table, the offsets of rows or columns
 * along an axis, and the index over cell ranges. Small cases are checked against worked results.
 * The larger ones are filled from random generators with fixed seeds and compared with a plain
 * scan over the same data, so a failure can be repeated. The last test checks that searches are
 * charged to a work meter and stop once it runs out.
 */
#include <gmock/gmock.h>

#include <random>

#include "model/worksheet.h"

namespace XlsxMultiplatform {
namespace {

using ::testing::ElementsAre;

TEST(CellTable, PutsCellsInOrderAndKeepsTheLastOfTwo) {
  // B2 occurs twice and the later value 4 wins. I2 lies outside A1:B9, so the visit gives A2, B2
  // and A3, which hold 3, 4 and 2.
  const CellTable table({{.value = 1, .uRow = 2, .uCol = 2},
                         {.value = 2, .uRow = 3, .uCol = 1},
                         {.value = 3, .uRow = 2, .uCol = 1},
                         {.value = 4, .uRow = 2, .uCol = 2},
                         {.value = 5, .uRow = 2, .uCol = 9}});
  std::vector<double> values;
  table.ForEachRowIn(GetCellBounds("A1:B9"), [&](std::span<const MyXlsxObject> row) {
    for (const MyXlsxObject& cell : row) values.push_back(cell.value);
  });
  EXPECT_THAT(values, ElementsAre(3, 4, 2));
  // Row 2, column 3 falls in the gap between B2 and I2, so the search must not settle for a
  // neighbour.
  EXPECT_FALSE(table.FindCell({2, 3}));
}

TEST(CellTable, VisitsTheRowsOfAnAreaAsAScanFindsThem) {
  std::mt19937 random(3);
  CellList cells;
  for (std::uint32_t row = 1; row <= 300; ++row) {
    // About one row in three gets 0 to 11 cells instead of 6, so some rows are missing from the
    // table altogether and others end before or after the columns of the areas below.
    const auto length = random() % 3 == 0 ? random() % 12 : 6;  // mostly as long as the row before
    for (std::uint16_t col = 1; col <= length; ++col) {
      cells.push_back({.uRow = row, .uCol = col});
    }
  }
  const CellTable table(cells);
  for (const char* area : {"A1:Z400", "C5:F250", "F2:F2"}) {
    const MyCellBounds bounds = GetCellBounds(area);
    std::vector<CellKey> visited;
    table.ForEachRowIn(bounds, [&](std::span<const MyXlsxObject> row) {
      for (const MyXlsxObject& cell : row) {
        // A span handed to the callback must not run on into the next row.
        EXPECT_EQ(cell.uRow, row.front().uRow) << area;
        visited.push_back(cell.Key());
      }
    });
    // The scan keeps the table's order, so the comparison covers the order of the visit as well as
    // its cells.
    std::vector<CellKey> scanned;
    for (const MyXlsxObject& cell : table.All()) {
      if (bounds.Contains(cell.Key())) scanned.push_back(cell.Key());
    }
    EXPECT_TRUE(visited == scanned) << area;
  }
}

TEST(GridAxis, KeepsOffsetsTrueThroughHiddenAndResizedLines) {
  GridAxis axis(5);
  // Each call fills the lines from the last one set up to the given number: 1 and 2 are 20 long, 3
  // and 4 are hidden, 5 to 10 are 20 long again.
  axis.AppendUpTo(2, {20});
  axis.AppendUpTo(4, {0, true});
  axis.AppendUpTo(10, {20});
  axis.Extend(170);
  const LineSize grown[] = {{2, 30}, {6, 25}};
  axis.Resize(grown);

  EXPECT_EQ(axis.Offset(7), 95);
  EXPECT_EQ(axis.Span(2, 6), 75);
  EXPECT_EQ(axis.Total(), 185);
  EXPECT_EQ(axis.Offset(13), 195);
  const std::pair<double, std::uint32_t> lines[] = {{-1, 1}, {49.9, 2}, {50, 5}, {174, 10}, {175, 11}};
  for (const auto& [offset, line] : lines) EXPECT_EQ(axis.LineAt(offset), line) << offset;
}

TEST(RangeIndex, FindsWhatAScanFinds) {
  std::mt19937 random(1);
  const auto randomRange = [&] {
    const auto upTo = [&](std::uint32_t last) { return std::uniform_int_distribution(1U, last)(random); };
    // The braces fix the order of the random draws from left to right, which function arguments
    // would not.
    const CellKey first{upTo(200), upTo(50)};
    return MyCellBounds{first.row, first.row + upTo(20) - 1, first.col, first.col + upTo(5) - 1};
  };
  std::vector<MyCellBounds> ranges(300);
  std::ranges::generate(ranges, randomRange);
  const RangeIndex index(ranges);

  for (int round = 0; round < 200; ++round) {
    const MyCellBounds area = randomRange();
    std::vector<std::size_t> intersecting;
    std::optional<std::size_t> containing;
    for (std::size_t i = 0; i < ranges.size(); ++i) {
      if (ranges[i].Intersects(area)) intersecting.push_back(i);
      // Ranges may overlap, and the index must name the lowest position among those that contain
      // the cell.
      if (!containing && ranges[i].Contains(area.First())) containing = i;
    }
    EXPECT_EQ(index.FindIntersecting(area, {}), intersecting);
    EXPECT_EQ(index.FindFirstContaining(area.First(), {}), containing);
  }
}

// Nested ranges listed from the smallest make each cell's question walk much of the tree.
TEST(RangeIndex, PaysForTheNodesThatAQuestionWalks) {
  std::vector<MyCellBounds> ranges;
  // The 40,000 ranges all end at row 999, column 999, and the one starting at row 200, column 200
  // comes first.
  for (std::uint32_t col = 200; col >= 1; --col) {
    for (std::uint32_t row = 200; row >= 1; --row) ranges.push_back({row, 999, col, 999});
  }
  const RangeIndex index(ranges);
  // 90,000 questions share these steps, so an average of about 22 steps for a question is enough
  // to use them up.
  constexpr std::uint64_t kSteps = 2'000'000;
  WorkMeter meter(kSteps);
  const AbortPoll poll({}, meter);
  const auto askEveryCell = [&] {
    for (std::uint32_t row = 1; row <= 300; ++row) {
      for (std::uint32_t col = 1; col <= 300; ++col) index.FindFirstContaining({row, col}, poll);
    }
  };
  EXPECT_THROW(askEveryCell(), Aborted);
  EXPECT_EQ(meter.verdict, Status::NoMemory);

  // A fresh meter is needed because the first is spent. The cell at 999, 999 lies in every range,
  // so the answer is index 0, and even this one question must cost steps.
  WorkMeter ample(kSteps);
  const std::uint64_t before = ample.stepsLeft;
  EXPECT_EQ(index.FindFirstContaining({999, 999}, AbortPoll({}, ample)), 0U);
  EXPECT_LT(ample.stepsLeft, before);
}

}  // namespace
}  // namespace XlsxMultiplatform
