#include "formula/scanner.h"

#include <algorithm>
#include <array>

#include "base/text.h"
#include "formula/function_table.h"
#include "formula/operators.h"
#include "formula/references.h"

namespace XlsxMultiplatform::formula {
namespace {

constexpr std::u16string_view kErrorWords[] = {kErrorNA,  kErrorValue, kErrorRef, kErrorDivByZero,
                                               kErrorNum, kErrorName,  kErrorNull};

/// Files put it before the functions that came after the first edition of their format.
constexpr std::u16string_view kNewFunctionPrefix = u"_xlfn.";

constexpr char16_t kLastAscii = 0x7F;

bool Take(std::u16string_view& text, std::u16string_view prefix) {
  const bool found = text.starts_with(prefix);
  if (found) text.remove_prefix(prefix.size());
  return found;
}

bool TakeSpaces(std::u16string_view& text) {
  const std::size_t count = std::ranges::find_if_not(text, IsWhiteSpace) - text.begin();
  text.remove_prefix(count);
  return count > 0;
}

/// Takes the quoted text at the front of `text`, to its end when the quote is not closed: false then. A
/// doubled quote stands for one.
bool SkipQuoted(std::u16string_view& text) {
  const char16_t quote = text.front();
  for (std::size_t at = 1; (at = text.find(quote, at)) != std::u16string_view::npos; at += 2) {
    if (at + 1 == text.size() || text[at + 1] != quote) {
      text.remove_prefix(at + 1);
      return true;
    }
  }
  text = {};
  return false;
}

/// What stands between the quote at the front of `text` and its partner; a doubled quote stands for one.
std::optional<std::u16string> TakeQuoted(std::u16string_view& text) {
  const std::u16string_view quote = text.substr(0, 1);
  text.remove_prefix(1);
  std::u16string content;
  while (!text.empty()) {
    if (Take(text, quote) && !text.starts_with(quote)) return content;
    content += text.front();
    text.remove_prefix(1);
  }
  return std::nullopt;
}

Word ScanStringLiteral(std::u16string_view& text) {
  auto content = TakeQuoted(text);
  if (!content) return {};
  return {WordKind::Operand, ExcelValue::Text(std::move(*content))};
}

std::optional<std::u16string_view> TakeErrorWord(std::u16string_view& text) {
  for (const std::u16string_view word : kErrorWords) {
    if (Take(text, word)) return word;
  }
  return std::nullopt;
}

/// By ASCII character.
constexpr auto kIsNameCharacter = [] {
  std::array<bool, kLastAscii + 1> table{};
  for (char16_t c = 0; c <= kLastAscii; ++c) {
    table[c] = IsAsciiLetter(c) || IsDigit(c) ||
               std::u16string_view(u"$:!._\\?").find(c) != std::u16string_view::npos;
  }
  return table;
}();

bool IsNameCharacter(char16_t c) { return c > kLastAscii || kIsNameCharacter[c]; }

/// Whether `name` is a number up to its "E", so that a sign after it belongs to the exponent.
bool AwaitsExponent(std::u16string_view name) {
  return name.size() > 1 && ToAsciiUpper(name.back()) == u'E' &&
         name.find_first_not_of(u"0123456789.") == name.size() - 1;
}

/// A number, a reference or a name, as it is written. Empty when `text` starts with none.
std::u16string_view TakeName(std::u16string_view& text) {
  const std::u16string_view whole = text;
  const auto taken = [&] { return whole.substr(0, whole.size() - text.size()); };
  if (text.starts_with(u'\'') && !SkipQuoted(text)) return {};
  do {
    std::size_t length = 0;
    while (length < text.size() && IsNameCharacter(text[length])) ++length;
    text.remove_prefix(length);
  } while (AwaitsExponent(taken()) && (Take(text, u"-") || Take(text, u"+")));
  return taken();
}

Word ClassifyFunction(std::u16string_view name) {
  Take(name, kNewFunctionPrefix);
  const auto functionId = LookupFunctionId(name);
  if (!functionId) return {};
  return {WordKind::Function, ExcelFunction{*functionId}};
}

ArgSegment ClassifyOperand(std::u16string_view name) {
  if (auto range = ParseReference(name)) return std::move(*range);
  if (const auto number = SpelledNumber(name)) return ExcelValue::Number(*number);
  if (const auto truth = SpelledBoolean(name)) return ExcelValue::Boolean(*truth);
  return NameUse{std::u16string(name)};
}

Word ScanWord(std::u16string_view& text) {
  if (text.empty()) return {WordKind::End};
  if (const std::u16string_view name = TakeName(text); !name.empty()) {
    return Take(text, u"(") ? ClassifyFunction(name) : Word{WordKind::Operand, ClassifyOperand(name)};
  }
  if (Take(text, u"(")) return {WordKind::Opening};
  if (Take(text, u")")) return {WordKind::Closing};
  if (Take(text, u",")) return {WordKind::Comma};
  if (text.starts_with(u'"')) return ScanStringLiteral(text);
  if (const ExcelOperator* found = LookupOperator(text)) {
    text.remove_prefix(found->word.size());
    return {WordKind::Operator, found->id};
  }
  if (const auto word = TakeErrorWord(text)) return {WordKind::Operand, ExcelValue::Error(*word)};
  return {};
}

/// Marks a reference in a shape key. A NUL of the text itself is written twice there.
constexpr char16_t kEscape = 0;
constexpr char16_t kReferenceMark = 1;

void AppendText(std::u16string_view text, std::u16string& key) {
  if (text.find(kEscape) == std::u16string_view::npos) {
    key.append(text);
    return;
  }
  for (const char16_t c : text) {
    key += c;
    if (c == kEscape) key += kEscape;
  }
}

/// The distance from `from` to `line`, forward around a grid of `lineCount` lines, as relative references
/// are shifted.
std::uint32_t Distance(std::uint32_t line, std::uint32_t from, std::uint32_t lineCount) {
  const std::int64_t distance = (std::int64_t{line} - from) % lineCount;
  return static_cast<std::uint32_t>(distance < 0 ? distance + lineCount : distance);
}

/// Flags, column and row, in four units.
void AppendCorner(const CellRef& corner, CellKey cell, std::u16string& key) {
  constexpr std::uint32_t kUnit = 1U << 16U;
  const bool hasRow = corner.row != 0;
  const std::uint32_t col = corner.absCol ? corner.col : Distance(corner.col, cell.col, limits::kMaxColumn);
  const std::uint32_t row =
      corner.absRow || !hasRow ? corner.row : Distance(corner.row, cell.row, limits::kMaxRow);
  const auto bit = [](bool isSet, unsigned place) { return isSet ? 1U << place : 0U; };
  const std::array units{
      static_cast<char16_t>(bit(corner.absCol, 0) | bit(corner.absRow, 1) | bit(hasRow, 2)),
      static_cast<char16_t>(col), static_cast<char16_t>(row / kUnit), static_cast<char16_t>(row % kUnit)};
  key.append(units.data(), units.size());
}

/// The sheet's name goes in after its length, in two units, so that no text can stand for it.
void AppendReference(const CellRange& range, CellKey cell, std::u16string& key) {
  constexpr std::size_t kUnit = 1U << 16U;
  const std::size_t length = range.sheetName.size();
  key += kEscape;
  key += kReferenceMark;
  key += static_cast<char16_t>(length / kUnit % kUnit);
  key += static_cast<char16_t>(length % kUnit);
  key += range.sheetName;
  AppendCorner(range.first, cell, key);
  AppendCorner(range.second, cell, key);
}

/// Takes a word that is neither a name nor a reference, or at least one character. Words of more than one
/// character are taken whole, so that no name is found inside them.
void TakeOtherWord(std::u16string_view& text) {
  if (text.front() == u'"') {
    SkipQuoted(text);
  } else if (text.front() != u'#' || !TakeErrorWord(text)) {
    text.remove_prefix(1);
  }
}

}  // namespace

Word TakeWord(std::u16string_view& text) {
  const bool followsSpace = TakeSpaces(text);
  Word word = ScanWord(text);
  word.followsSpace = followsSpace;
  return word;
}

// The words are found where TakeWord finds them, since a name and a reference are taken by the same means. A
// word that TakeWord does not understand stops the compiling, so what follows it may be cut differently.
void WriteShapeKey(std::u16string_view text, CellKey cell, std::u16string& key) {
  key.clear();
  std::size_t written = 0;  // the characters of `text` that are in the key
  for (std::u16string_view rest = text; !rest.empty();) {
    const std::size_t start = text.size() - rest.size();
    if (!IsNameCharacter(rest.front()) && rest.front() != u'\'') {
      TakeOtherWord(rest);
      continue;
    }
    // A name is taken whole, or, when it opens a quote that is not closed, with the rest of the text.
    const std::u16string_view name = TakeName(rest);
    if (!name.empty() && !rest.starts_with(u'(')) {
      if (const auto range = ParseReference(name)) {
        AppendText(text.substr(written, start - written), key);
        AppendReference(*range, cell, key);
        written = text.size() - rest.size();
      }
    }
  }
  AppendText(text.substr(written), key);
}

}  // namespace XlsxMultiplatform::formula
