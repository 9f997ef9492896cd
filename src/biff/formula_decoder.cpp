/*
 * Turns a token stream in postfix order into formula text. XlsbFormulaToText cuts the tokens out
 * of a record and feeds them one at a time to a TokenReader, which pushes operands on a
 * FormulaStack or has it join what is there. The reader and the loop share one cursor, so each
 * token must take exactly its own bytes, or the next is read from the wrong place. A token without
 * text ends the work with an empty result, while one that is cut off throws. The count of
 * characters made runs on from formula to formula.
 */
#include "biff/formula_decoder.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "base/status.h"
#include "base/text.h"
#include "biff/formula_stack.h"
#include "biff/function_names.h"
#include "biff/values.h"

namespace XlsxMultiplatform::biff {
namespace {

/// The tokens that can be made text. Those from Func on come in three classes, which read alike.
enum class Ptg : std::uint8_t {
  Add = 0x03,  ///< the first of kBinaryOperators
  Uplus = 0x12,
  Uminus = 0x13,
  Percent = 0x14,
  Paren = 0x15,
  MissArg = 0x16,
  Str = 0x17,
  Attr = 0x19,
  Err = 0x1C,
  Bool = 0x1D,
  Int = 0x1E,
  Num = 0x1F,
  Func = 0x21,
  FuncVar = 0x22,
  Name = 0x23,
  Ref = 0x24,
  Area = 0x25,
  MemArea = 0x26,
  MemErr = 0x27,
  MemNoMem = 0x28,
  MemFunc = 0x29,
  RefErr = 0x2A,
  AreaErr = 0x2B,
  RefN = 0x2C,
  AreaN = 0x2D,
  Ref3d = 0x3A,
  Area3d = 0x3B,
  RefErr3d = 0x3C,
  AreaErr3d = 0x3D,
};

// Codes from 0x20 up carry their class in bits 5 and 6. Folding them onto the first class lets one
// case serve all three: 0x44 and 0x64 both become 0x24, Ref. Codes with neither bit set stay as
// they are.
Ptg WithoutClass(std::uint8_t code) {
  constexpr std::uint8_t kClassBits = 0x60;
  constexpr std::uint8_t kFirstClass = 0x20;
  return static_cast<Ptg>((code & kClassBits) == 0 ? code : (code & ~kClassBits) | kFirstClass);
}

/// The kinds of Ptg::Attr.
constexpr std::uint8_t kChooseAttribute = 0x04;
constexpr std::uint8_t kSumAttribute = 0x10;
/// These hold jumps, white space and hints for the calculation.
constexpr std::uint8_t kSilentAttributes[] = {0x01, 0x02, kChooseAttribute, 0x08, 0x20, 0x21, 0x40,
                                              0x41, 0x80};

struct BinaryOperator {
  std::u16string_view word;
  Precedence precedence;
};

/// By their tokens.
constexpr BinaryOperator kBinaryOperators[] = {
    {u" + ", Precedence::Sum},         {u" - ", Precedence::Sum},         {u" * ", Precedence::Product},
    {u" / ", Precedence::Product},     {u"^", Precedence::Power},         {u" & ", Precedence::Join},
    {u" < ", Precedence::Comparison},  {u" <= ", Precedence::Comparison}, {u" = ", Precedence::Comparison},
    {u" >= ", Precedence::Comparison}, {u" > ", Precedence::Comparison},  {u" <> ", Precedence::Comparison},
    {u" ", Precedence::Intersection},  {u", ", Precedence::Union},        {u":", Precedence::Range},
};

constexpr std::size_t kCellRefSize = 6;
constexpr std::size_t kAreaRefSize = 12;
constexpr std::size_t kMemTokenSize = 6;

// A quote inside the text is doubled, so that it does not end the text: it's in single quotes
// becomes 'it''s'.
std::u16string Quoted(std::u16string_view text, char16_t quote) {
  std::u16string quoted(1, quote);
  for (const char16_t c : text) quoted.append(c == quote ? 2 : 1, c);
  return quoted += quote;
}

/// With as many digits as it takes to read the same number back.
std::u16string NumberText(double value) {
  // Infinity and NaN cannot be written as constants in a formula; the empty text makes ReadToken
  // give false.
  if (!std::isfinite(value)) return {};
  std::array<char, 32> digits{};
  return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr};
}

std::u16string SheetPrefix(const std::u16string& name) {
  const auto isPlain = [](char16_t c) { return IsAsciiLetter(c) || IsDigit(c) || c == u'_'; };
  return (std::ranges::all_of(name, isPlain) ? name : Quoted(name, u'\'')) + u'!';
}

/// With a `base`, the relative parts are distances from it, which wrap around the grid.
CellRef MakeCorner(std::uint32_t row, std::uint16_t columnField, std::optional<CellKey> base) {
  constexpr int kRelativeColumnBit = 14;
  constexpr int kRelativeRowBit = 15;
  // On a grid of 16384 columns the remainder also drops the two flag bits: 0xC002 gives 2, so
  // column 3, with both parts relative.
  CellRef corner{.col = columnField % limits::kMaxColumn + 1,
                 .row = row + 1,
                 .absCol = !HasBit(columnField, kRelativeColumnBit),
                 .absRow = !HasBit(columnField, kRelativeRowBit)};
  // A distance to the left is stored as a large number that wraps: from column 3, 0x7FFF gives
  // (32767 + 3 - 1) % 16384 + 1 = 2. The flag bits are multiples of 16384 and fall out again.
  if (base && !corner.absCol) corner.col = (columnField + base->col - 1) % limits::kMaxColumn + 1;
  if (base && !corner.absRow) corner.row = (row + base->row - 1) % limits::kMaxRow + 1;
  return corner;
}

// Columns need no test, as the remainder keeps them in range. An absolute row is only raised by
// one: it may pass the last row, or wrap from 0xFFFFFFFF to 0.
bool IsOnGrid(const CellRef& corner) { return corner.row >= 1 && corner.row <= limits::kMaxRow; }

std::u16string BrokenReference() { return std::u16string(GetXlsbErrorText(ErrorCode::Ref)); }

/// The tokens of one formula, put on a stack one by one.
class TokenReader {
 public:
  TokenReader(const FormulaScope& scope, Cursor& tokens, CellKey base, FormulaStack& stack)
      : m_scope(scope), m_tokens(tokens), m_base(base), m_stack(stack) {}

  /// False when the token has no text.
  bool ReadToken() {
    const Ptg token = WithoutClass(m_tokens.U8());
    // Unsigned, so a token below Add wraps to a huge place and fails the test. 0x03 gives place 0,
    // the plus, and 0x11 gives 14, the colon.
    const std::size_t place = static_cast<std::size_t>(token) - static_cast<std::size_t>(Ptg::Add);
    if (place < std::size(kBinaryOperators)) {
      m_stack.ApplyBinary(kBinaryOperators[place].word, kBinaryOperators[place].precedence);
      return true;
    }
    switch (token) {
      case Ptg::Uplus: m_stack.ApplySign(u"+"); return true;
      case Ptg::Uminus: m_stack.ApplySign(u"-"); return true;
      case Ptg::Percent: m_stack.ApplyPercent(); return true;
      case Ptg::Paren: m_stack.ApplyParentheses(); return true;
      // An omitted argument is a real operand of no characters, so it must not reach the test
      // below, where empty means without text.
      case Ptg::MissArg: m_stack.Push(u""); return true;
      case Ptg::Attr: return ReadAttribute();
      case Ptg::Func: return ReadFixedCall();
      case Ptg::FuncVar: return ReadVariableCall();
      // These hold what the tokens after them once gave.
      case Ptg::MemArea:
      case Ptg::MemErr:
      case Ptg::MemNoMem: m_tokens.Skip(kMemTokenSize); return true;
      case Ptg::MemFunc: m_tokens.U16(); return true;
      default: break;
    }
    const std::u16string operand = ReadOperand(token);
    m_stack.Push(operand);
    return !operand.empty();
  }

 private:
  std::u16string ReadOperand(Ptg token) {
    switch (token) {
      case Ptg::Str: return Quoted(m_tokens.ReadXlsbShortString(), u'"');
      case Ptg::Err: return std::u16string(GetXlsbErrorText(static_cast<ErrorCode>(m_tokens.U8())));
      case Ptg::Bool: return m_tokens.U8() != 0 ? u"TRUE" : u"FALSE";
      case Ptg::Int: return NumberText(m_tokens.U16());
      case Ptg::Num: return NumberText(m_tokens.F64());
      case Ptg::Name: return ReadName();
      case Ptg::Ref: return ReadCell(std::nullopt);
      case Ptg::Area: return ReadArea(std::nullopt);
      case Ptg::RefN: return ReadCell(m_base);
      case Ptg::AreaN: return ReadArea(m_base);
      case Ptg::RefErr: return SkipBrokenReference(kCellRefSize);
      case Ptg::AreaErr: return SkipBrokenReference(kAreaRefSize);
      case Ptg::Ref3d:
      case Ptg::Area3d:
      case Ptg::RefErr3d:
      case Ptg::AreaErr3d: return ReadSheetReference(token);
      default: return {};
    }
  }

  bool ReadAttribute() {
    const std::uint8_t kind = m_tokens.U8();
    const std::size_t data = m_tokens.U16();
    // The jump table holds one entry more than the field says: 3 skips 4 entries, 8 bytes. Left
    // unskipped, they would be read as tokens.
    if (kind == kChooseAttribute) m_tokens.Skip((data + 1) * sizeof(std::uint16_t));
    if (kind != kSumAttribute) return std::ranges::count(kSilentAttributes, kind) > 0;
    if (!Call("SUM", 1)) throw Failure(Status::InvalidFile);
    return true;
  }

  bool ReadFixedCall() {
    const std::uint16_t index = m_tokens.U16();
    return Call(GetXlsbFunctionName(index), GetFixedArgumentCount(index));
  }

  bool ReadVariableCall() {
    constexpr std::uint16_t kFirstCommand = 0x8000;
    const std::size_t argumentCount = m_tokens.U8();
    const std::uint16_t index = m_tokens.U16();
    return Call(
        index < kFirstCommand ? GetXlsbFunctionName(index) : GetXlsbMacroFunctionName(index - kFirstCommand),
        argumentCount);
  }

  bool Call(std::string_view name, std::size_t argumentCount) {
    if (name.empty() || argumentCount > m_stack.Depth()) return false;
    m_stack.ApplyFunction(name, argumentCount);
    return true;
  }

  std::u16string ReadName() {
    // Names count from 1; a 0 wraps to 0xFFFFFFFF, which the range test turns away.
    const std::uint32_t place = m_tokens.U32() - 1;
    return place < m_scope.definedNames.size() ? m_scope.definedNames[place] : std::u16string();
  }

  std::u16string ReadCell(std::optional<CellKey> base) {
    // Read in a statement of its own, since C++ does not fix the order in which the arguments of
    // one call are evaluated.
    const std::uint32_t row = m_tokens.U32();
    const CellRef cell = MakeCorner(row, m_tokens.U16(), base);
    return IsOnGrid(cell) ? MakeCellRefText(cell) : BrokenReference();
  }

  std::u16string ReadArea(std::optional<CellKey> base) {
    // Both rows come before both column fields, so the corners can be made only after the second
    // row is read.
    const std::uint32_t firstRow = m_tokens.U32();
    const std::uint32_t lastRow = m_tokens.U32();
    const CellRef first = MakeCorner(firstRow, m_tokens.U16(), base);
    const CellRef last = MakeCorner(lastRow, m_tokens.U16(), base);
    return IsOnGrid(first) && IsOnGrid(last) ? MakeCellRefText(first) + u':' + MakeCellRefText(last)
                                             : BrokenReference();
  }

  std::u16string SkipBrokenReference(std::size_t size) {
    m_tokens.Skip(size);
    return BrokenReference();
  }

  /// These tokens have no form of their own for distances: they hold one wherever a formula has a base.
  std::u16string ReadSheetReference(Ptg token) {
    const std::u16string prefix = ReadSheetPrefix();
    if (token == Ptg::RefErr3d) return prefix + SkipBrokenReference(kCellRefSize);
    if (token == Ptg::AreaErr3d) return prefix + SkipBrokenReference(kAreaRefSize);
    // The reference itself stays unread, which does no harm because the loop stops at a token
    // without text.
    if (prefix.empty()) return {};
    return prefix + (token == Ptg::Ref3d ? ReadCell(m_base) : ReadArea(m_base));
  }

  /// Empty unless it names one sheet of this workbook.
  std::u16string ReadSheetPrefix() {
    const std::size_t entry = m_tokens.U16();
    if (entry >= m_scope.externalSheets.size()) return {};
    const std::optional<std::size_t> position = m_scope.externalSheets[entry];
    if (!position || *position >= m_scope.sheetNames.size()) return {};
    return SheetPrefix(m_scope.sheetNames[*position]);
  }

  const FormulaScope& m_scope;
  Cursor& m_tokens;
  CellKey m_base;
  FormulaStack& m_stack;
};

}  // namespace

std::u16string FormulaDecoder::XlsbFormulaToText(Cursor& fields, CellKey base) {
  Cursor tokens(fields.Take(fields.U32()));
  if (fields.HasOverrun()) throw Failure(Status::InvalidFile);
  // Skipped before the early returns below, so that fields stands behind the formula whatever text
  // results.
  fields.Skip(fields.U32());  // the values of array constants
  if (tokens.Remaining() > limits::kMaxXlsbFormulaSize) return {};

  FormulaStack stack;
  TokenReader reader(m_scope, tokens, base, stack);
  while (!tokens.IsAtEnd()) {
    // Once the limit for the whole workbook is passed, this and later formulas that have tokens
    // give empty texts.
    if (m_charactersMade > limits::kMaxDecodedFormulaText) return {};
    const std::size_t oldLength = stack.Length();
    const bool hasText = reader.ReadToken();
    // The stack's length never falls, so the unsigned difference cannot wrap.
    m_charactersMade += stack.Length() - oldLength;
    // Tested before hasText: a cut-off token was read as zeros, and must throw rather than pass
    // for one without text.
    if (tokens.HasOverrun()) throw Failure(Status::InvalidFile);
    if (!hasText) return {};
  }
  return stack.Text();
}

}  // namespace XlsxMultiplatform::biff
