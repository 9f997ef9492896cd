/*
 * Checks which conditional format each cell ends up with after loading. Small helpers write the
 * rule markup, Matches loads it with a fixed row of sample cells, and the result is one character
 * per cell that can be compared at a glance. The remaining tests cover the order in which rules
 * are tried, the cell from which relative references count, which empty cells get stored, and how
 * the host can stop a long evaluation.
 */
#include <gtest/gtest.h>

#include "support/cell_fixture.h"
#include "support/loaded_workbook.h"
#include "support/status_of.h"

namespace XlsxMultiplatform::testing {
namespace {

// The formula is pasted in as raw markup, so callers must escape it themselves and can close the
// element to add a second one.
std::string Rule(std::string_view attributes, std::string_view formula, int dxfId = 1, int priority = 1) {
  return fmt::format(R"(<cfRule {} dxfId="{}" priority="{}"><formula>{}</formula></cfRule>)", attributes,
                     dxfId, priority, formula);
}

std::string CellIs(std::string_view comparison, std::string_view formula) {
  return Rule(fmt::format(R"(type="cellIs" operator="{}")", comparison), formula);
}

std::string Expression(std::string_view formula, int dxfId = 1, int priority = 1) {
  return Rule(R"(type="expression")", formula, dxfId, priority);
}

std::string Format(std::string_view areas, std::string_view rules) {
  return fmt::format(R"(<conditionalFormatting sqref="{}">{}</conditionalFormatting>)", areas, rules);
}

/// The format of each cell from A1 to G1, "." for none. They hold 0, nearly 2, 15, nothing, two texts and
/// TRUE.
std::string Matches(const std::string& formats) {
  const std::string cells = NumberCell("A1", "0") + NumberCell("B1", "2.0000001") + NumberCell("C1", "15") +
                            TextCell("E1", "Café \"A\"") + TextCell("F1", " ") +
                            R"(<c r="G1" t="b"><v>1</v></c>)";
  const LoadedWorkbook loaded(CellFixture{Row(1, cells), "", formats}.Builder());
  std::string matches;
  for (std::uint32_t col = 1; col <= 7; ++col) {
    // D1 has no markup, so it is only found when a rule has caused it to be stored.
    const MyXlsxObject* cell = loaded.Sheet().cellTable.FindCell({1, col});
    matches += cell && cell->dxfIndex != kNoIndex ? std::to_string(cell->dxfIndex) : ".";
  }
  return matches;
}

TEST(Rules, MatchTheCellsForWhichTheyHold) {
  // The bounds are given high to low, and between must accept them in either order.
  const std::string bounds = "15</formula><formula>2";
  // Equality allows a small difference: B1 counts as equal to 2 and yet also as greater than 2. An
  // empty cell equals both 0 and "", but is not matched by lessThanOrEqual 0. Text is compared
  // without regard to case, numbers by their digits and G1 as TRUE, so notContainsText "1" holds
  // for G1. An operand that is a reference or a calculation matches nothing. In an expression 0.2
  // from B1 is not enough, while 1.5 from C1 is.
  const std::pair<std::string, std::string_view> cases[] = {
      {CellIs("between", bounds), ".11...."},
      {CellIs("notBetween", bounds), "1..1111"},
      {CellIs("notBetween", "1"), "......."},
      {CellIs("equal", "2"), ".1....."},
      {CellIs("notEqual", "2"), "1.11111"},
      {CellIs("notEqual", "0"), ".11.111"},
      {CellIs("greaterThan", "2"), ".11...."},
      {CellIs("lessThanOrEqual", "0"), "1......"},
      {CellIs("equal", R"("CAFÉ ""a""")"), "....1.."},
      {CellIs("notEqual", R"("")"), "111.111"},
      {CellIs("equal", "TRUE"), "......1"},
      {CellIs("notEqual", "$A$1"), "......."},
      {CellIs("notEqual", R"("a"&amp;"b")"), "......."},
      {CellIs("beginsWith", R"("ca")"), "....1.."},
      {CellIs("endsWith", R"("5")"), "..1...."},
      {CellIs("notContains", R"("f")"), "1111.11"},
      {Rule(R"(type="containsText" text="FÉ")", "x"), "....1.."},
      {Rule(R"(type="notContainsText" text="1")", "x"), "1..1111"},
      {Rule(R"(type="beginsWith" operator="beginsWith" text="CA")", R"(LEFT(A1,LEN("CA"))="CA")"), "....1.."},
      {Rule(R"(type="endsWith" text="5")", R"(RIGHT(A1,LEN("5"))="5")"), "..1...."},
      {Rule(R"(type="containsBlanks")", "x"), "...1.1."},
      {Rule(R"(type="notContainsBlanks")", "x"), "111.1.1"},
      {Rule(R"(type="containsBlanks")", " "), "......."},
      {Rule(R"(type="novel")", "1"), "......."},
      {Expression("A1/10"), "..1...."},
      {Expression("$C1=15"), "1111111"},
      {Expression("1/0"), "......."},
  };
  for (const auto& [rule, matches] : cases) EXPECT_EQ(Matches(Format("A1:G1", rule)), matches) << rule;
}

TEST(Rules, AreTriedFormatByFormatInTheOrderOfTheirPriorities) {
  // Priorities are not ranked across formats: B1 takes 5 from a rule of priority 5, although the
  // first format offers 3 at priority 3. Within the second format C1 takes 2 before 5. The rule of
  // priority 1 holds everywhere but has no format, and must not end the search.
  EXPECT_EQ(Matches(Format("A1:G1", Expression("1", 3, 3)) +
                    Format("B1:D1",
                           Expression("1", 5, 5) + Expression("B1=15", 2, 2) + Expression("1", kNoIndex, 1))),
            "3525333");
}

TEST(Rules, CountReferencesFromTheFirstCellOfTheirFirstRange) {
  // The formula is written for A1, so B1 asks whether C1 is 15 and is the only match. The
  // unreadable area is skipped without losing the one after it.
  EXPECT_EQ(Matches(Format("A1  junk B1:D1", Expression("B1=15"))), ".1.....");
  EXPECT_EQ(Matches(Format("", Expression("1"))), ".......");
}

TEST(Rules, StoreOnlyTheEmptyCellsThatTheyFormat) {
  const std::string rows = Row(1, NumberCell("A1", "1")) + Row(2, "", R"(s="1" customFormat="1")") +
                           Row(50, NumberCell("Z50", "1"));
  const LoadedWorkbook loaded(
      CellFixture{rows, R"(<xf fillId="1"/>)",
                  Format("A1:XFD1048576", CellIs("greaterThan", "5")) + Format("B:B", Expression("$A1=0"))}
          .Builder());
  // The first format covers the whole grid but holds for no cell. The second holds wherever A is
  // empty, in rows 2 to 50, which adds 49 cells to the two given.
  EXPECT_EQ(loaded.Sheet().cellTable.All().size(), 2 + 49);
  // A cell stored for its format takes over the style of its row.
  EXPECT_EQ(loaded.Cell("B2")->styleIndex, 1);
}

TEST(Rules, OverTheWholeGridAreStoppedByTheHost) {
  const CellFixture fixture{Row(1048576, NumberCell("XFD1048576", "1")), "",
                            Format("A1:XFD1048576", Expression("0"))};
  int pollsLeft = 200;
  // The 200th poll returns -100, which must end the load and come out unchanged as its status. The
  // load therefore has to keep polling while rules are evaluated.
  const AbortPoll poll([](std::uint32_t, void* left) { return --*static_cast<int*>(left) > 0 ? 1 : -100; },
                       &pollsLeft);
  const XlsxOptions paged{.dPageWidth = 800, .dPageHeight = 1000, .uFlags = PageLayout::Paged};
  EXPECT_EQ(StatusOf([&] { LoadedWorkbook(fixture.Builder(), paged, poll); }), static_cast<Status>(-100));
}

}  // namespace
}  // namespace XlsxMultiplatform::testing
