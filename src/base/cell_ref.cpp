/*
 * Reads and writes A1-style references. Each Take function strips its own part off the front of a
 * view, so the order of the calls is the grammar. The parsing itself reports no error: a missing
 * part comes out as 0, which IsValid and ParseArea then turn down.
 */
#include "base/cell_ref.h"

#include <limits>

#include "base/text.h"

namespace XlsxMultiplatform {
namespace {

constexpr std::uint32_t kLetterCount = 26;
constexpr std::uint32_t kLargestColumnNumber = std::numeric_limits<std::uint16_t>::max();

template <typename Char>
bool TakeDollar(std::basic_string_view<Char>& text) {
  const bool found = text.starts_with('$');
  if (found) text.remove_prefix(1);
  return found;
}

template <typename Char>
std::uint32_t TakeColumn(std::basic_string_view<Char>& text) {
  std::uint32_t column = 0;
  for (; !text.empty() && IsAsciiLetter(text.front()); text.remove_prefix(1)) {
    // "AB" gives 1, then 1 * 26 + 2 = 28. The cap keeps a long run of letters from wrapping around
    // to a valid column.
    column = std::min(column * kLetterCount + (ToAsciiUpper(text.front()) - 'A' + 1), kLargestColumnNumber);
  }
  return column;
}

template <typename Char>
std::uint32_t TakeRow(std::basic_string_view<Char>& text) {
  std::uint32_t row = 0;
  for (; !text.empty() && IsDigit(text.front()); text.remove_prefix(1)) {
    row = std::min(row * 10 + (text.front() - '0'), limits::kMaxRow);
  }
  return row;
}

// Whatever follows the row is ignored, so "A1:B2" gives A1 and callers can pass a whole range to
// get its first corner.
template <typename Char>
CellRef ParseCellRef(std::basic_string_view<Char> text) {
  CellRef cell;
  cell.absCol = TakeDollar(text);
  cell.col = TakeColumn(text);
  cell.absRow = TakeDollar(text);
  cell.row = TakeRow(text);
  return cell;
}

/// Takes "Sheet!" or "'Bob''s sheet'!" off the front of a reference and gives the name.
std::u16string TakeSheetName(std::u16string_view& text) {
  std::u16string name;
  std::size_t end = 0;
  if (text.starts_with(u'\'')) {
    for (end = 1; end < text.size(); ++end) {
      // At a quote, `end` moves on by one: a second quote there is added once to the name,
      // anything else ends it.
      if (text[end] == u'\'' && !text.substr(++end).starts_with(u'\'')) break;
      name += text[end];
    }
  }
  const std::size_t mark = text.find(u'!', end);
  // The text is left untouched here, so a reference without a sheet is still parsed from its
  // start.
  if (mark == std::u16string_view::npos) return {};
  if (end == 0) name = text.substr(0, mark);
  text.remove_prefix(mark + 1);
  return name;
}

/// What follows the colon of a range; the whole of a text without one.
template <typename Char>
std::basic_string_view<Char> SecondCorner(std::basic_string_view<Char> text) {
  const std::size_t colon = text.find(':');
  return colon == std::string_view::npos ? text : text.substr(colon + 1);
}

}  // namespace

CellRef CellRef::Parse(std::string_view text) { return ParseCellRef(text); }
CellRef CellRef::Parse(std::u16string_view text) { return ParseCellRef(text); }

CellRange CellRange::Parse(std::u16string_view text) {
  std::u16string sheetName = TakeSheetName(text);
  // The sheet name has to be taken first, because both corners are read from what it leaves of
  // `text`.
  return {std::move(sheetName), CellRef::Parse(text), CellRef::Parse(SecondCorner(text))};
}

MyCellBounds CellRange::Bounds() const {
  const auto [colFirst, colLast] = std::minmax(first.col, second.col);
  // "A:C" has no rows and covers columns 1 to 3 from row 1 down.
  if (IsWholeColumn()) return {1, limits::kMaxRow, colFirst, colLast};
  const auto [rowFirst, rowLast] = std::minmax(first.row, second.row);
  return {rowFirst, rowLast, colFirst, colLast};
}

std::uint32_t GetColIndex(const char* reference) {
  // TakeColumn on a text that ends with a zero, read as it is measured.
  if (reference[0] == '$') ++reference;
  std::uint32_t column = 0;
  for (; IsAsciiLetter(*reference); ++reference) {
    column = std::min(column * kLetterCount + (ToAsciiUpper(*reference) - 'A' + 1), kLargestColumnNumber);
  }
  return column;
}

MyCellBounds GetCellBounds(std::string_view text) {
  const CellRef first = CellRef::Parse(text);
  const CellRef second = CellRef::Parse(SecondCorner(text));
  // Unlike Bounds, this does not swap corners: "B5:A2" gives just row 5 and column 2.
  return {first.row, std::max(first.row, second.row), first.col, std::max(first.col, second.col)};
}

std::optional<MyCellBounds> ParseArea(std::string_view text) {
  const CellRange range{{}, CellRef::Parse(text), CellRef::Parse(SecondCorner(text))};
  // RowFirst is 0 when only one corner has a row, as in "A:C5".
  if (!range.IsValid() || range.Bounds().RowFirst == 0) return std::nullopt;
  return range.Bounds();
}

std::u16string MakeCellRefText(const CellRef& cell) {
  std::u16string text;
  // The letters have no zero digit, hence the 1 taken off each time: 28 gives B, then 27 / 26 = 1
  // gives A in front of it.
  for (std::uint32_t rest = cell.col; rest > 0; rest = (rest - 1) / kLetterCount) {
    text.insert(text.begin(), static_cast<char16_t>(u'A' + (rest - 1) % kLetterCount));
  }
  if (cell.absCol) text.insert(text.begin(), u'$');
  if (cell.absRow) text += u'$';
  AppendUtf8(text, std::to_string(cell.row));
  return text;
}

}  // namespace XlsxMultiplatform
