/*
 * Evaluates formulas against one small sheet and compares the results in written form, where texts
 * stand in apostrophes. The fixture loads the sheet drawn below; a test may add names, a table or
 * another date system before it evaluates. Refusals matter as much as values: where the evaluator
 * cannot be sure of a result it has to answer "not computed", and that answer must not turn into a
 * value on its way through an outer formula.
 */
#include "formula/evaluator.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>

#include "formula/shown.h"
#include "support/loaded_workbook.h"

namespace XlsxMultiplatform::testing {
namespace {

///      A        B       C        D
/// 1    1        abc     #N/A     ""  (a formula's result)
/// 2    2        "5"     #DIV/0!  a formula without a cached value
/// 3    4        TRUE
/// 4    (blank)  FALSE
constexpr std::string_view kCells = R"(<sheetData>
  <row r="1"><c r="A1"><v>1</v></c><c r="B1" t="s"><v>0</v></c><c r="C1" t="e"><v>#N/A</v></c>
    <c r="D1" t="str"><f>""</f><v></v></c></row>
  <row r="2"><c r="A2"><v>2</v></c><c r="B2" t="inlineStr"><is><t>5</t></is></c>
    <c r="C2" t="e"><v>#DIV/0!</v></c><c r="D2"><f>1+1</f></c></row>
  <row r="3"><c r="A3"><v>4</v></c><c r="B3" t="b"><v>1</v></c></row>
  <row r="4"><c r="B4" t="b"><v>0</v></c></row>
</sheetData>)";

struct Case {
  std::string_view formula;
  std::string_view result;
};

// Holds the workbook and the defined names that the tests change. GoogleTest builds a new fixture
// for each test, so such changes do not reach the next one.
class Evaluator : public ::testing::Test {
 protected:
  /// In F7, unless another cell is given.
  ExcelValue Evaluate(std::string_view text, CellKey cell = {7, 6}, CellKey origin = {7, 6}) {
    // A new evaluator for each call sees the names and the date system set since the last call.
    // Relative references move by the distance from origin to cell, which is zero by default.
    FormulaEvaluator evaluator(m_loaded.workbook, m_names, {});
    return evaluator.EvaluateTokens(CompiledFormula(ToUtf16(text)), Sheet(), cell, origin);
  }

  void Expect(std::initializer_list<Case> cases) {
    for (const auto& [formula, result] : cases) EXPECT_EQ(Shown(Evaluate(formula)), result) << formula;
  }

  void ExpectNotComputed(std::initializer_list<std::string_view> formulas) {
    for (const std::string_view formula : formulas) {
      EXPECT_EQ(Shown(Evaluate(formula)), kNotComputed) << formula;
    }
  }

  // A name with a sheet index, counted from zero, belongs to that sheet; without one it belongs to
  // the whole workbook.
  void Define(std::string_view name, std::string_view text, std::optional<std::size_t> sheet = {}) {
    m_names.push_back({ToUtf16(name), ToUtf16(text), sheet});
  }

  MyWorksheet& Sheet() { return m_loaded.workbook.mySheets.front(); }

  // B1 holds index 0 of the shared strings, which is this abc.
  LoadedWorkbook m_loaded{WorkbookBuilder().Sheet(kCells).SharedStrings("<si><t>abc</t></si>")};
  std::vector<DefinedName> m_names;
};

TEST_F(Evaluator, ReadsLiterals) {
  Expect({{"1E-3", "0.001"},
          {"1.5e+2+1", "151"},
          {".5", "0.5"},
          {"#N/A", "#N/A"},
          {"#DIV/0!", "#DIV/0!"},
          {R"("007")", "'007'"},
          {R"("true")", "'true'"},
          {R"("a""b,(")", "'a\"b,('"},
          {R"("")", "''"},
          {"true", "TRUE"},
          {"_xlfn.SUM( 1 ,\n2 )", "3"}});
}

// Powers group from the left, so 2^3^2 is 8^2 = 64. The sign binds tighter than the power, which
// makes -2^2 equal 4, and so does the percent sign: 4^50% is 2. Joining with & comes after
// addition, and comparison comes last.
TEST_F(Evaluator, AppliesOperatorsByTheirPrecedence) {
  Expect({{"1+2*3", "7"},
          {"(1+2)*3", "9"},
          {"2^3^2", "64"},
          {"-2^2", "4"},
          {"2^-1", "0.5"},
          {"8-2-1", "5"},
          {"8/2/2", "2"},
          {"1--+2", "3"},
          {"4^50%", "2"},
          {"50%  - 1", "-0.5"},
          {"1+2&3+4", "'37'"},
          {R"(1&2="12")", "TRUE"},
          {"2*SUM(1+1,(3))-1", "9"},
          {"1 - (2)", "-1"}});
}

// A blank cell counts as 0 in arithmetic and as no text beside &, so -A4&A4 gives '0' without a
// minus. The empty text in D1 is not blank and cannot become a number. Of two errors the left one
// wins.
TEST_F(Evaluator, ConvertsOperands) {
  Expect({{"A4+1", "1"},
          {"A4", "0"},
          {"-A4&A4", "'0'"},
          {"TRUE+1", "2"},
          {"--B3", "1"},
          {"B2*2", "10"},
          {R"(" -1e2 "+0)", "-100"},
          {"B1+1", "#VALUE!"},
          {"D1+1", "#VALUE!"},
          {"B1&1.5&B3", "'abc1.5TRUE'"},
          {"1/0", "#DIV/0!"},
          {"0^0", "#NUM!"},
          {"1E308*10", "#NUM!"},
          {"C1+C2", "#N/A"},
          {"1&C2", "#DIV/0!"},
          {"1000000000000001-1000000000000000", "1"}});
}

// Across types, numbers come before texts and texts before booleans. Numbers are compared at about
// 15 digits: 0.1+0.2 equals 0.3, but a difference in the fifteenth digit still counts. A blank
// equals 0, an empty text and FALSE alike, whereas the empty text of D1 does not equal 0.
TEST_F(Evaluator, ComparesAsSpreadsheetsDo) {
  Expect({{"1<2", "TRUE"},
          {"2<=2", "TRUE"},
          {"1>=2", "FALSE"},
          {"1<>1", "FALSE"},
          {"0.1+0.2=0.3", "TRUE"},
          {"1.00000000000001>1", "TRUE"},
          {R"(B1="ABC")", "TRUE"},
          {R"(B1<"ABD")", "TRUE"},
          {R"("b"<"aa")", "FALSE"},
          {R"("ab">"a")", "TRUE"},
          {R"("Été Да"="éTÉ дА")", "TRUE"},
          {R"("да"<>"нет")", "TRUE"},
          {R"("Ł"="ł")", "TRUE"},
          {R"("ł"="Ń")", "FALSE"},
          {"B2=5", "FALSE"},
          {"B1>1E9", "TRUE"},
          {"FALSE>B1", "TRUE"},
          {"TRUE=1", "FALSE"},
          {"A4=0", "TRUE"},
          {R"(A4="")", "TRUE"},
          {"A4=FALSE", "TRUE"},
          {R"(D1="")", "TRUE"},
          {"D1=0", "FALSE"}});
}

// A space between two references takes the cells they share: A1:A3 and A2:B2 meet in A2, which
// holds 2. References that share no cell give #NULL!.
TEST_F(Evaluator, ResolvesReferences) {
  Sheet().sheetName = u"Bob's (1)";
  Expect({{"'Bob''s (1)'!$A$3", "4"},
          {"SUM(A3:A1)", "7"},
          {"SUM(A:A)", "7"},
          {"SUM($A:B)", "7"},
          {"A1:A3 A2:B2", "2"},
          {"SUM(A1:A3 (A2:B9))", "6"},
          {"A1 B1", "#NULL!"},
          {"SUM(A1 , A2)", "3"}});
}

// The formula moves one row down and one column right, from E5 to F6, so A1 means B2 and $A1 means
// A2. Moves past the edge of the sheet wrap around: XFD becomes column A, and row 1048576 becomes
// row 1.
TEST_F(Evaluator, CountsRelativeReferencesFromTheOrigin) {
  const Case cases[] = {{"A1", "'5'"},         {"$A1", "2"},          {"A$1", "'abc'"},   {"$A$1", "1"},
                        {"SUM($A$1:A2)", "7"}, {"SUM(XFD:XFD)", "7"}, {"$A1048576", "1"}, {"ROW(A8)", "9"}};
  for (const auto& [formula, result] : cases) {
    EXPECT_EQ(Shown(Evaluate(formula, {6, 6}, {5, 5})), result) << formula;
  }
}

// AND and OR skip texts in cells, and AND of a lone blank cell has nothing to judge and gives
// #VALUE!. An error wins even where the outcome seems settled, as in AND(0,C1). An omitted third
// argument of IF gives FALSE, an empty one gives 0. IF can also hand on a whole range, which SUM
// then adds up.
TEST_F(Evaluator, ComputesLogicalFunctions) {
  Expect({{"AND(1,TRUE)", "TRUE"},        {"AND(1,0)", "FALSE"},     {"AND(A1:B3,A4)", "TRUE"},
          {"AND(B1:B4)", "FALSE"},        {"AND(0,C1)", "#N/A"},     {"AND(A4)", "#VALUE!"},
          {"AND()", "#VALUE!"},           {"OR(0,B4)", "FALSE"},     {"OR(B1:B4)", "TRUE"},
          {R"(OR("TRUE"))", "TRUE"},      {"NOT(A4)", "TRUE"},       {"NOT(2)", "FALSE"},
          {"NOT(B1)", "#VALUE!"},         {"TRUE()", "TRUE"},        {"FALSE()", "FALSE"},
          {"IF(A1,B1,1/0)", "'abc'"},     {"IF(A4,1)", "FALSE"},     {"IF(0,1,)", "0"},
          {"IF(1,C1)", "#N/A"},           {"IF(C2,1,2)", "#DIV/0!"}, {"SUM(IF(1,A1:A3))", "7"},
          {"IFERROR(C1,5)", "5"},         {"IFERROR(A2,5)", "2"},    {"IFERROR(C1,C2)", "#DIV/0!"},
          {"ISERR(C1)", "FALSE"},         {"ISERR(C2)", "TRUE"},     {"ISERROR(C1)", "TRUE"},
          {R"(ISERROR("#N/A"))", "FALSE"}});
}

// MOD takes the sign of the divisor: -7 - 3 * floor(-7/3) = -7 + 9 = 2. EVEN and ODD round away
// from zero. The values around 1E10 lie beyond 32-bit integers.
TEST_F(Evaluator, ComputesMathFunctions) {
  Expect({{"INT(-2.5)", "-3"},
          {"INT(1E10+0.5)", "10000000000"},
          {"INT(B1)", "#VALUE!"},
          {"MOD(-7,3)", "2"},
          {"MOD(7,-3)", "-2"},
          {"MOD(6,-3)", "0"},
          {"MOD(5.5,2)", "1.5"},
          {"MOD(1E11,3)", "1"},
          {"MOD(5,A4)", "#DIV/0!"},
          {"EVEN(-1.5)", "-2"},
          {"EVEN(0)", "0"},
          {"EVEN(1E10+1)", "10000000002"},
          {"ODD(-0.5)", "-1"},
          {"ODD(A4)", "1"},
          {"ODD(3)", "3"},
          {"ODD(1E10)", "10000000001"}});
}

// Texts and booleans count when written as arguments, so SUM(TRUE,"2") is 3, but are skipped in
// cells, where just 1, 2 and 4 remain. An empty argument counts as 0, which makes AVERAGE(1,) 0.5.
// Without any number SUM, MAX and MIN fall back to 0, AVERAGE divides by zero and MEDIAN gives
// #NUM!. Errors in cells are never skipped.
TEST_F(Evaluator, RangeFunctionsTakeOnlyTheNumbersOfCells) {
  Expect({{"SUM(A1:B4)", "7"},
          {"SUM(B1,B2,B3,A4,D1)", "0"},
          {R"(SUM(TRUE,"2"))", "3"},
          {R"(SUM(1,"x"))", "#VALUE!"},
          {"SUM(A2:C2)", "#DIV/0!"},
          {"MAX(C1:C2)", "#N/A"},
          {"AVERAGE(A2:B4,A4)", "3"},
          {"AVERAGE(1,)", "0.5"},
          {"AVERAGE(B1:B4)", "#DIV/0!"},
          {"MAX(-5,-2)", "-2"},
          {"MIN(A1:A4,A4)", "1"},
          {"MIN(B1:B4)", "0"},
          {"MEDIAN(1,9,3,7)", "5"},
          {"MEDIAN(A1:B4)", "2"},
          {"MEDIAN(A4)", "#NUM!"},
          {"ROW()", "7"},
          {"COLUMN()", "6"},
          {"ROW(C2)", "2"},
          {"COLUMN(D9:C2)", "3"},
          {"ROW(1)", "#VALUE!"}});
}

// Numbers turn into text by the General format with 15 digits before they are cut.
// 12345678901234567 reads 1.23456789012346E+16, whose first four characters are 1.23, and -1E15
// joined with 1 gives -1E+151. The count of LEFT drops its fraction.
TEST_F(Evaluator, ComputesTextFunctions) {
  Expect({{"CONCATENATE(B1,1.5,B3,A4)", "'abc1.5TRUE'"},
          {"CONCATENATE(5)", "'5'"},
          {"CONCATENATE(1,C1)", "#N/A"},
          {"LEFT(B1)", "'a'"},
          {"LEFT(B1,1E99)", "'abc'"},
          {"LEFT(B1,0)", "''"},
          {"LEFT(B1,-1)", "#VALUE!"},
          {"LEFT(12,4)", "'12'"},
          {"LEFT(TRUE,2.9)", "'TR'"},
          {"LEFT(C2)", "#DIV/0!"},
          {R"(2^53&"")", "'9.00719925474099E+15'"},
          {"LEFT(12345678901234567,4)", "'1.23'"},
          {"CONCATENATE(-1E15,1)", "'-1E+151'"}});
}

// From 15 January 2019 to 10 March 2020, "YD" counts from the last anniversary, 15 January 2020:
// 16 + 29 + 10 = 55. "MD" counts from the last 15th: 14 + 10 = 24. From 31 January to 1 March 2021
// that day would be 31 February, which is 3 March, hence -2.
TEST_F(Evaluator, ComputesDatesInTheSystemOfTheWorkbook) {
  // 43480 is 15 January 2019, 43900 10 March 2020, 44227 31 January 2021, and 43831 a Wednesday.
  Expect({{R"(DATEDIF(43480,43900,"y"))", "1"},
          {R"(DATEDIF(43480,43900,"M"))", "13"},
          {R"(DATEDIF(43480.9,43900.1,"D"))", "420"},
          {R"(DATEDIF(43480,43900,"YM"))", "1"},
          {R"(DATEDIF(43480,43900,"YD"))", "55"},
          {R"(DATEDIF(43480,43900,"MD"))", "24"},
          {R"(DATEDIF(44227,44256,"MD"))", "-2"},
          {R"(DATEDIF(2,1,"D"))", "#NUM!"},
          {R"(DATEDIF(1,2,"W"))", "#NUM!"},
          {R"(DATEDIF(1,1E99,"D"))", "#NUM!"},
          {"WEEKDAY(43831.9)", "4"},
          {"WEEKDAY(43831,2)", "3"},
          {"WEEKDAY(43831,3)", "2"},
          {"WEEKDAY(43831,16)", "5"},
          {"WEEKDAY(7)", "7"},
          {"WEEKDAY(43831,4)", "#NUM!"},
          {"WEEKDAY(-1)", "#NUM!"},
          {"WEEKDAY(B1)", "#VALUE!"}});
  // The same serial lies 1462 days later in this system: 43831 is now 2 January 2024, a Tuesday.
  m_loaded.workbook.dateSystem = DateSystem::From1904;
  Expect({{"WEEKDAY(43831)", "3"}, {R"(DATEDIF(0,31,"M"))", "1"}});
}

TEST_F(Evaluator, ReadsTheClock) {
  constexpr double kSerialOf1970 = 25569;
  // The period of days with a double keeps the fraction of the day.
  const std::chrono::duration<double, std::chrono::days::period> days =
      std::chrono::system_clock::now().time_since_epoch();
  // The clock here is in UTC while NOW() may give local time. Fourteen hours are 14/24 = 0.583
  // days, just within the tolerance.
  EXPECT_NEAR(Evaluate("NOW()").number, kSerialOf1970 + days.count(), 0.6);  // time zones reach 14 hours
  Expect({{"AND(MOD(TODAY(),1)=0,TODAY()<=NOW(),NOW()<TODAY()+1)", "TRUE"}});
  m_loaded.workbook.dateSystem = DateSystem::From1904;
  EXPECT_NEAR(Evaluate("NOW()").number, kSerialOf1970 - 1462 + days.count(), 0.6);
}

// One evaluator and one compiled formula serve all the draws, so a result kept for the cell or the
// formula would show up as a duplicate, which the set drops. The set is sorted, so its ends are
// the smallest and largest draw. That a thousand even draws miss the lowest or the highest tenth
// is practically impossible.
TEST_F(Evaluator, DrawsANewRandomNumberEachTime) {
  FormulaEvaluator evaluator(m_loaded.workbook, {}, {});
  const CompiledFormula formula(u"RAND()");
  std::set<double> drawn;
  for (int i = 0; i < 1000; ++i) {
    drawn.insert(evaluator.EvaluateTokens(formula, Sheet(), {1, 1}, {1, 1}).number);
  }
  EXPECT_EQ(drawn.size(), 1000U);
  EXPECT_TRUE(*drawn.begin() >= 0 && *drawn.begin() < 0.1);
  EXPECT_TRUE(*drawn.rbegin() > 0.9 && *drawn.rbegin() < 1);
}

// Covers broken syntax, cells beyond the last one, XFD1048576, and functions or references that
// the evaluator does not support. Names of cells and functions must be in capitals. One unknown
// function spoils the whole formula, even in the branch that IF does not take.
TEST_F(Evaluator, DoesNotComputeWhatItDoesNotUnderstand) {
  ExpectNotComputed({"",
                     "+",
                     "*5",
                     "1+",
                     "(1",
                     "SUM(1+2",
                     "1)",
                     "()",
                     "1,2",
                     "SUM((A1,A2))",
                     "1 2",
                     "1(2)",
                     "\"a",
                     "'Sheet1!A1",
                     "a1",
                     "A0",
                     "A01",
                     "AAAA1",
                     "SUM(A1:B01)",
                     "A",
                     "A1:B",
                     "A1B",
                     "XFE1",
                     "A1048577",
                     "SUM(1:2)",
                     "SUM(A1:A2:A3)",
                     "Sheet2!A1",
                     "[1]Sheet1!A1",
                     "SUM(Sheet1:Sheet2!A1)",
                     "SUM(Table1[Price])",
                     "SUM({1,2})",
                     "#REF!A1",
                     "unknown",
                     "sum(1)",
                     "NOSUCH(1)",
                     "ABS(-5)",
                     "IF(1,2,ABS(3))",
                     "IF(1)",
                     "TRUE(1)",
                     "COUNTIF(A1:A3,1)",
                     "INDEX(A1:A3,1)",
                     "MATCH(1,A1:A3)",
                     "SEARCH(B1,B1)",
                     "FIND(B1,B1)"});
  // Nesting this deep must end in a refusal, as a parser that recursed for each parenthesis would
  // exhaust the stack.
  ExpectNotComputed({std::string(100'000, '(') + "1" + std::string(100'000, ')')});
}

TEST_F(Evaluator, DoesNotGuessAValue) {
  // 0.5-0.4-0.1 is zero in decimals but leaves a tiny remainder in binary, so neither answer is
  // certain. The order of é and f depends on the language, and LEFT would cut the emoji between
  // its two UTF-16 units.
  ExpectNotComputed({"A1:A2", "A1:A2+1", "NOT(A1:A2)", "D2", "SUM(D1:D2)", R"("1/2/2024"+1)", R"("1,000"+1)",
                     R"("é"<"f")", "0.5-0.4-0.1", "SUM(0.5,-0.4,-0.1,0)", "(-8)^(1/3)", R"(LEFT("😀a"))"});
  // 4.35*100 gives 434.99999999999994 in binary, where INT could answer 434 or 435. A step
  // function must refuse an argument so close to its step.
  ExpectNotComputed({"INT(4.35*100)", "EVEN(1.1*100)", "MOD(1,0.1)", "MOD(4.35*100,5)"});
  // "Not computed" is no error value: ISERROR and IFERROR pass it on, IF does so even when both
  // branches are equal, and it outranks the error in C1.
  ExpectNotComputed({"ISERROR(Other!A1)", "ISERR(A1:A2)", "IFERROR(Other!A1,1)", "IF(Other!A1,1,1)",
                     "C1+Other!A1", "-Other!A1", "SUM(C1,Other!A1)", "OR(1,Other!A1)", "Other!A1=1",
                     "LEFT(Other!A1)"});
}

// On the first sheet its own Rate wins over the one of the workbook, and the earlier of its two
// definitions holds: 3. So Größe.2 is 7 * 3 = 21. A name of another sheet is not found, and
// IFERROR must not turn the endless Loop into 1.
TEST_F(Evaluator, EvaluatesDefinedNames) {
  Define("Rate", "1", 1);
  Define("Rate", "2");
  Define("Rate", "3", 0);
  Define("Rate", "4", 0);
  Define("Foreign", "5", 1);
  Define("Data", "Sheet1!$A$1:$A$3");
  Define("Größe.2", "SUM(Data)*Rate");
  Define("Above", "Sheet1!$A1048576");
  Define("Loop", "IFERROR(Loop+Loop,1)");
  Expect({{"Rate", "3"}, {"Größe.2+1", "22"}});
  ExpectNotComputed({"Foreign", "Loop"});
  // References in a name count from row 1, whatever the origin of the calling formula. From row 4
  // the last row moves on by three and wraps to row 3, which holds 4; counted from origin row 2 it
  // would be row 2.
  EXPECT_EQ(Shown(Evaluate("Above", {4, 6}, {2, 6})), "4");
}

// The table spans rows 1 to 3, and its header and totals rows take the first and the last, so only
// row 2 is data. The third column has no place within A1:B3 and must not be read from the cells
// beside it.
TEST_F(Evaluator, TakesTheDataRowsOfATableColumn) {
  Table& table = Sheet().tables.emplace_back();
  table.name = u"Sales";
  table.ref = GetCellBounds("A1:B3");
  table.hasTotalsRow = true;
  table.columns = {{1, u"Unit price"}, {2, u"Note"}, {3, u"Outside"}};
  Define("Prices", "Sales[Unit price]");
  Define("Notes", "Sales[Note]");
  Define("Outside", "Sales[Outside]");
  Define("All", "Sales[#All]");
  Expect({{"SUM(Prices)", "2"}, {"Notes", "'5'"}});
  ExpectNotComputed({"SUM(Outside)", "SUM(All)"});
}

// The text is 10,000 characters long, a 1 followed by blanks. The same text counts again each time
// it is compiled, until the limit is reached exactly; so the limit has to be a multiple of 10,000.
// The bound in the loop ends it if the evaluator never refuses.
TEST_F(Evaluator, KeepsOnlySoManyFormulasCompiled) {
  FormulaEvaluator evaluator(m_loaded.workbook, {}, {});
  const std::u16string text = u"1" + std::u16string(9'999, u' ');
  std::size_t keptLength = 0;
  while (keptLength <= limits::kMaxKeptFormulaLength &&
         Shown(evaluator.EvaluateTokens(evaluator.Compile(text), Sheet(), {1, 1}, {1, 1})) == "1") {
    keptLength += text.size();
  }
  EXPECT_EQ(keptLength, limits::kMaxKeptFormulaLength);
}

TEST_F(Evaluator, EndsNamesThatDoubleAtEachLevel) {
  Define("Text.0", '"' + std::string(8000, 'x') + '"');
  for (int level = 1; level < limits::kMaxNameDepth; ++level) {
    const std::string below = "Text." + std::to_string(level - 1);
    Define("Text." + std::to_string(level), std::string(below).append("&").append(below));
  }
  EXPECT_EQ(Evaluate("Text.2").text.size(), 32'000U);
  ExpectNotComputed({"Text.3", "IF(1,2,Text.19)"});
}

}  // namespace
}  // namespace XlsxMultiplatform::testing
