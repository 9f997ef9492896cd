/*
 * Checks that formulas written in different cells can share one compiled form. WriteShapeKey turns
 * a formula and its cell into a key, and the first test compares such keys in pairs. The second
 * evaluates what FindShape returns and expects the result of the same formula compiled alone. The
 * last fills one evaluator's shapes up to their limit, so its steps depend on their order.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "formula/evaluator.h"
#include "formula/scanner.h"
#include "formula/shown.h"
#include "support/loaded_workbook.h"

namespace XlsxMultiplatform::testing {
namespace {

// Row first, then column, both counted from 1, so kB1 is {1, 2}.
constexpr CellKey kA1{1, 1};
constexpr CellKey kA2{2, 1};
constexpr CellKey kB1{1, 2};
constexpr CellKey kB2{2, 2};
constexpr CellKey kC3{3, 3};

struct Pair {
  std::string_view first;
  CellKey firstCell;
  std::string_view second;
  CellKey secondCell;
  bool isSameShape;
};

std::u16string ShapeKey(std::string_view text, CellKey cell) {
  std::u16string key;
  formula::WriteShapeKey(ToUtf16(text), cell, key);
  return key;
}

TEST(ShapeKey, IsSharedOnlyByFormulasThatDifferInTheOffsetsOfRelativeReferences) {
  // In the first pair, A1 seen from C3 is two rows up and two columns left, as B2 is from D4, so
  // the keys are equal. The last rows keep apart some formulas whose offsets do match, such as a1
  // in B1 and a2 in B2: two keys for one shape cost a second compilation, while one key for two
  // shapes would give wrong results. The final pair passes lengths because a plain literal would
  // end at its first NUL.
  const Pair pairs[] = {
      {"A1*B1+5", kC3, "B2*C2+5", {4, 4}, true},
      {"$A1+A$1", kB2, "$A2+B$1", kC3, true},
      {"$A$1", kB2, "$A$1", kC3, true},
      {"SUM(A:B)", kA1, "SUM(B:C)", {9, 2}, true},
      {"A1048576", kA1, "A1", kA2, true},  // one row up, around the grid's edge
      {"XFD1", kA1, "A1", kB1, true},
      {"Sheet1!A1", kA1, "Sheet1!B2", kB2, true},
      {"'Sheet1'!A1", kA1, "Sheet1!A1", kA1, true},
      {R"("A1"&A1)", kB1, R"("A1"&A2)", kB2, true},
      {"ROW()+COLUMN()", kA1, "ROW()+COLUMN()", kC3, true},
      {"Rate*2", kA1, "Rate*2", kC3, true},
      {"#REF!+A1", kB1, "#REF!+A2", kB2, true},
      {"1+", kA1, "1+", kB2, true},
      {"A1", kB2, "$A2", kC3, false},
      {"A1", kB2, "A$2", kC3, false},
      {"$A1", kB2, "$A1", kC3, false},
      {"A$1", kB2, "A$1", kC3, false},
      {"A1", kA1, "A1", kA2, false},
      {"SUM(A:A)", kA1, "SUM(A1:A1048576)", kA1, false},
      {"ROW()", kA2, "ROW(A2)", kA2, false},
      {"Total", kA1, "TOT1", kA1, false},
      {"XFE1", kA1, "XFD1", kA1, false},  // beyond the grid, a name
      {"Sheet1!A1", kA1, "A1", kA1, false},
      {"Sheet1!A1", kA1, "Sheet2!A1", kA1, false},
      {R"("A1")", kA1, R"("A2")", kA2, false},
      {R"("a"&A1)", kA1, R"("b"&A1)", kA1, false},
      {"A1 B1", kC3, "A1B1", kC3, false},
      {"A1(2)", kB1, "A2(2)", kB2, false},
      {"a1", kB1, "a2", kB2, false},
      {std::string_view("A1\0B1", 5), kC3, std::string_view("A1\0\0B1", 6), kC3, false},
  };
  for (const auto& [first, firstCell, second, secondCell, isSameShape] : pairs) {
    EXPECT_EQ(ShapeKey(first, firstCell) == ShapeKey(second, secondCell), isSameShape)
        << first << " " << second;
  }
}

TEST(ShapeKey, GivesEachCellOfAShapeWhatItsOwnFormulaGives) {
  ///     A   B   C
  /// 1   1   2   3
  /// 2   4   5   6
  /// 3   7   8   9
  LoadedWorkbook loaded{WorkbookBuilder().Sheet(R"(<sheetData>
    <row r="1"><c r="A1"><v>1</v></c><c r="B1"><v>2</v></c><c r="C1"><v>3</v></c></row>
    <row r="2"><c r="A2"><v>4</v></c><c r="B2"><v>5</v></c><c r="C2"><v>6</v></c></row>
    <row r="3"><c r="A3"><v>7</v></c><c r="B3"><v>8</v></c><c r="C3"><v>9</v></c></row></sheetData>)")};
  const std::vector<DefinedName> names{{u"Rate", u"Sheet1!$B$1"}};
  FormulaEvaluator evaluator(loaded.workbook, names, {});
  const MyWorksheet& sheet = loaded.workbook.mySheets.front();
  const std::string_view texts[] = {"A1*B1+5",          "$A1+A$1",           "SUM(A:B)", "A1048576+1",
                                    "Sheet1!A1&\"A1\"", "ROW()*10+COLUMN()", "Rate*A1",  "SUM($A$1:A1)",
                                    "A1 A1:C3",         "SUM(A1:A2",         "#REF!+A1"};
  for (const std::string_view text : texts) {
    // ROW()*10+COLUMN() has one key for all four cells, yet must give 21, 22, 33 and 23 in this
    // order.
    for (const CellKey cell : {kA2, kB2, kC3, CellKey{2, 3}}) {
      const std::u16string written = ToUtf16(text);
      const auto* shape = evaluator.FindShape(written, cell);
      ASSERT_NE(shape, nullptr);
      // Passing the cell as its own origin leaves the references unshifted. Below, the shape comes
      // with the origin it was compiled for, from which its references are moved to the cell.
      const ExcelValue alone = evaluator.EvaluateTokens(CompiledFormula(written), sheet, cell, cell);
      EXPECT_EQ(Shown(evaluator.EvaluateTokens(shape->formula, sheet, cell, shape->origin)), Shown(alone))
          << text;
    }
  }
}

TEST(ShapeCache, CompilesEachShapeOnceWithinItsRoom) {
  const Xlsx workbook;
  FormulaEvaluator evaluator(workbook, {}, {});
  const auto* first = evaluator.FindShape(u"A1+1", kA2);
  // A2 seen from A3 is one row up, like A1 from A2. The same pointer shows that no second shape
  // was made.
  EXPECT_EQ(evaluator.FindShape(u"A2+1", {3, 1}), first);
  EXPECT_EQ(evaluator.FindShape(std::u16string(limits::kMaxFormulaLength + 1, u'1'), kA1), nullptr);
  // Each of these is a shape of its own, as long as its key.
  const std::u16string padding(limits::kMaxFormulaLength - 4, u' ');
  // Four digits after the padding make a text of exactly kMaxFormulaLength, the longest that is
  // accepted, so the loop ends when the room is spent.
  std::size_t count = 0;
  while (evaluator.FindShape(padding + ToUtf16(fmt::format("{:04}", count)), kA1)) ++count;
  EXPECT_LE(count * limits::kMaxFormulaLength, limits::kMaxFormulaShapesLength);
  // The 2 allows for the shape that was refused and for the short one of A1+1, which also takes
  // some room.
  EXPECT_GT((count + 2) * limits::kMaxFormulaLength, limits::kMaxFormulaShapesLength);
  // A full cache still finds the shapes it has, at the same address.
  EXPECT_EQ(evaluator.FindShape(u"A3+1", {4, 1}), first);
  // The lists that are kept for many cells have a room of their own.
  const MyWorksheet sheet;
  EXPECT_EQ(Shown(evaluator.EvaluateTokens(evaluator.Compile(u"2*3"), sheet, kA1, kA1)), "6");
}

}  // namespace
}  // namespace XlsxMultiplatform::testing
