/*
 * Builds token streams by hand and compares the formula text that the decoder makes of them.
 * Tokens come in postfix order: operands go onto a stack, and an operator or call replaces its
 * operands with one piece of text. The small helpers write one token each, and Decoded wraps them
 * in the lengths that a stored formula has. Three outcomes are kept apart: text, empty text for
 * what cannot be written out, and an error for damaged bytes.
 */
#include "biff/formula_decoder.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/text.h"
#include "support/record_writer.h"
#include "support/status_of.h"

namespace XlsxMultiplatform::testing {
namespace {

using namespace biff;

// Both flags at once: 0x4000 makes the column relative and 0x8000 the row, while the 14 bits below
// hold the column from 0. So 0x4000 | 16383 in row 9 is XFD$10.
constexpr std::uint16_t kRelative = 0xC000;

const std::string kAdd = "\x03", kSub = "\x04", kMul = "\x05", kPower = "\x07", kUnion = "\x10",
                  kMinus = "\x13", kPercent = "\x14", kParen = "\x15", kMissing = "\x16";

std::string Int(std::uint16_t value) { return "\x1E" + U16(value); }
std::string Num(double value) { return "\x1F" + F64(value); }
// The index counts from 1, so 0 names nothing.
std::string Name(std::uint32_t index) { return U8(0x43) + U32(index); }
std::string Call(std::uint8_t count, std::uint16_t index) { return U8(0x42) + U8(count) + U16(index); }
// Row 0 and column 0, both relative, so the text ends in A1 and a case depends on the sheet alone.
std::string Ref3d(std::uint16_t entry) { return U8(0x5A) + U16(entry) + U32(0) + U16(kRelative); }

// Entry 3 has no sheet and entry 4 points to a fourth sheet although there are three names;
// GivesNoTextRatherThanAFragment relies on both, and on 5 being past the end.
FormulaDecoder MakeDecoder() {
  return FormulaDecoder({.sheetNames = {u"Data", u"Q1-Q2", u"Jo's"},
                         .externalSheets = {0, 1, 2, std::nullopt, 3},
                         .definedNames = {u"Rate"}});
}

// The layout is the token length, the tokens, the length of the extra data and the data itself.
// The exclamation mark behind it shows that the decoder has consumed exactly one formula, even
// when it returns no text; otherwise a caller would read the next field from the wrong place.
std::string Decoded(const std::string& tokens, CellKey base = {1, 1}) {
  const std::string bytes = U32(tokens.size()) + tokens + U32(3) + "xyz" + "!";
  Cursor fields(ViewOf(bytes));
  const std::u16string text = MakeDecoder().XlsbFormulaToText(fields, base);
  EXPECT_EQ(fields.U8(), '!');
  return ToUtf8(text);
}

using Case = std::pair<std::string, std::string_view>;

// Numbers are written with as many digits as it takes to read the same double back. Quotes in a
// string and apostrophes in a sheet name are doubled. Rows count from 0 in the tokens, so kMaxRow
// is one past the last row and becomes #REF!. Token 0x3C is an error whatever its entry is, so
// entry 3 does no harm there.
TEST(FormulaDecoder, WritesOperandsWithoutLoss) {
  const Case cases[] = {
      {Num(0.1 + 0.2), "0.30000000000000004"},
      {Num(1e-300), "1e-300"},
      {"\x17" + ShortString(u"a\"b"), R"("a""b")"},
      {"\x17" + ShortString(u""), R"("")"},
      {"\x1D" + U8(0), "FALSE"},
      {"\x1C" + U8(42), "#N/A"},
      {Name(1), "Rate"},
      {U8(0x24) + U32(0) + U16(0), "$A$1"},
      {U8(0x44) + U32(9) + U16(0x4000 | 16383), "XFD$10"},
      {U8(0x65) + U32(0) + U32(2) + U16(0x8000) + U16(kRelative | 1), "$A1:B3"},
      {U8(0x24) + U32(limits::kMaxRow) + U16(0), "#REF!"},
      {U8(0x2B) + Zeros(12), "#REF!"},
      {Ref3d(0), "Data!A1"},
      {Ref3d(1), "'Q1-Q2'!A1"},
      {Ref3d(2), "'Jo''s'!A1"},
      {U8(0x3C) + U16(3) + Zeros(6), "#REF!"},
  };
  for (const auto& [tokens, text] : cases) EXPECT_EQ(Decoded(tokens), text);
}

// An operator takes the top two operands, so 1 2 3 with two minus signs is 1 - (2 - 3), and the
// parentheses must be added. A stored kParen must not double them. Minus needs them before a power
// because Excel reads -1^2 as (-1)^2, and a union needs them because its comma would otherwise
// separate arguments. Tokens that start with 0x19 mostly steer the evaluation and leave no text,
// but 0x19 0x10 is a SUM of one argument.
TEST(FormulaDecoder, KeepsTheOrderOfOperations) {
  const std::string numbers = Int(1) + Int(2) + Int(3);
  const Case cases[] = {
      {numbers + kMul + kAdd, "1 + 2 * 3"},
      {numbers + kSub + kSub, "1 - (2 - 3)"},
      {numbers + kPower + kPower, "1^(2^3)"},
      {Int(1) + Int(2) + kSub + Int(3) + kSub, "1 - 2 - 3"},
      {Int(1) + Int(2) + kAdd + Int(3) + kMul, "(1 + 2) * 3"},
      {Int(1) + Int(2) + kAdd + kParen + Int(3) + kMul, "(1 + 2) * 3"},
      {Int(1) + Int(2) + kPower + kMinus, "-(1^2)"},
      {Int(1) + kMinus + kPercent, "-1% "},
      {Int(1) + kMissing + Int(3) + Call(3, 1), "IF(1, , 3)"},
      {numbers + kUnion + Call(2, 4), "SUM(1, (2, 3))"},
      {U8(0x41) + U16(19), "PI()"},
      {Int(1) + Int(2) + U8(0x41) + U16(97), "ATAN2(1, 2)"},
      {Call(0, 0x8000), "BEEP()"},
      {"\x19\x01" + U16(0) + U8(0x29) + U16(3) + Int(1) + "\x19\x10" + U16(0), "SUM(1)"},
      {Int(1) + "\x19\x04" + U16(1) + Zeros(4) + Int(2) + "\x19\x08" + U16(3) + Call(2, 100), "CHOOSE(1, 2)"},
  };
  for (const auto& [tokens, text] : cases) EXPECT_EQ(Decoded(tokens), text);
}

// Relative parts are distances that wrap at the edge of the grid: from column 5, 16383 steps come
// to column 4, as 16384 is a full turn. A row distance may also be a negative 32-bit number, so
// 0xFFFFFFFE leads from row 10 to 8. Absolute parts ignore the base, and so does token 0x24, whose
// row and column are positions already.
TEST(FormulaDecoder, CountsDistancesFromTheBaseAroundTheGrid) {
  const CellKey e10{10, 5};
  EXPECT_EQ(Decoded(U8(0x4C) + U32(0) + U16(kRelative | 16383), e10), "D10");
  EXPECT_EQ(Decoded(U8(0x4C) + U32(limits::kMaxRow - 1) + U16(0x8000 | 1), e10), "$B9");
  EXPECT_EQ(Decoded(U8(0x2D) + U32(0xFFFFFFFE) + U32(0) + U16(kRelative) + U16(0), e10), "E8:$A$1");
  EXPECT_EQ(Decoded(U8(0x24) + U32(0) + U16(kRelative), e10), "A1");
}

// Each operand stands between a valid 7 and a SUM of two arguments, so a decoder that just skipped
// it would return something like a shorter formula. Int(1) + Int(2) is valid in itself but leaves
// the 7 over on the stack, and Call(3, 4) wants three arguments where there is one.
TEST(FormulaDecoder, GivesNoTextRatherThanAFragment) {
  const std::string operands[] = {
      "\x01" + U32(0),         // a shared formula
      U8(0x60) + Zeros(14),    // an array constant
      "\x18\x19" + Zeros(12),  // a structured reference
      U8(0x39) + Zeros(6),     // a name of another workbook
      Ref3d(3),
      Ref3d(4),
      Ref3d(5),
      Name(0),
      Name(2),
      Num(NAN),
      "\x1C" + U8(1),
      Call(0, 255),
      Call(3, 4),
      Int(1) + Int(2),
  };
  for (const std::string& operand : operands) EXPECT_EQ(Decoded(Int(7) + operand + Call(2, 4)), "");
}

// The cases are a length beyond the end, an operator with one operand, a SUM with none, an area
// one byte short of its 12, and a string of two characters with two bytes instead of four. These
// throw, whereas a call that lacks arguments gives empty text.
TEST(FormulaDecoder, RefusesBrokenTokensAsADamagedFile) {
  const std::string cases[] = {
      U32(9) + Int(1),
      Formula(Int(1) + kAdd),
      Formula("\x19\x10" + U16(0)),
      Formula(U8(0x25) + Zeros(11)),
      Formula("\x17" + U16(2) + "ab"),
  };
  for (const std::string& bytes : cases) {
    Cursor fields(ViewOf(bytes));
    EXPECT_EQ(StatusOf([&] { MakeDecoder().XlsbFormulaToText(fields); }), Status::InvalidFile);
  }
}

// The decoder is made once, outside the loop, because it adds up the text over all its formulas.
// Each result is a tenth of the limit: ten use it up, the eleventh is still given, and the
// remaining nine come back empty. A new decoder per formula would never reach the limit.
TEST(FormulaDecoder, StopsWhenNamesMultiplyTheText) {
  FormulaDecoder decoder({.definedNames = {std::u16string(limits::kMaxDecodedFormulaText / 10, u'x')}});
  const std::string bytes = Formula(Name(1));
  int decodedCount = 0;
  for (int i = 0; i < 20; ++i) {
    Cursor fields(ViewOf(bytes));
    if (!decoder.XlsbFormulaToText(fields).empty()) ++decodedCount;
  }
  EXPECT_EQ(decodedCount, 11);
}

}  // namespace
}  // namespace XlsxMultiplatform::testing
