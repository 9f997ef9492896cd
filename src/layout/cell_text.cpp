/*
 * Turns a cell into a measured text with a place in its rectangle. FillTextBox picks the font,
 * fills the box with a formatted number or with the runs of a string, makes the lines and lets
 * Align place them. The steps share m_text, which the next cell overwrites, and their order
 * matters because each reads what the earlier ones have set there. FitNumber and GetHeightOfLines
 * reuse the same steps for a row of "#" and for the height alone.
 */
#include "layout/cell_text.h"

#include <algorithm>
#include <cmath>

#include "base/limits.h"
#include "base/text.h"
#include "layout/cell_format.h"

namespace XlsxMultiplatform {

Z_POINTD CellText::ApplyTextBoxAlignment(const _TEXTLINE& line) const {
  // Negative for a line wider than the cell, which then runs out on both sides if centred and on
  // the left if at the right. With a width of 96 and a line of 116, a line at the right starts 20
  // before padded.x.
  const double slack = padded.width - line.width;
  const double y = top + line.yOffset;
  if (side == TextSide::Left) return {padded.x + indent, y};
  return {padded.x + (side == TextSide::Center ? slack / 2 : slack) - indent, y};
}

bool CellTextLayout::HasContent(const MyXlsxObject& cell) const {
  return cell.IsNumeric() ||
         (!cell.IsEmpty() && !GetCellString(cell, m_sheet, m_workbook.sharedStrings).text.empty());
}

Z_RECTD CellTextLayout::GetContinuousCellDimensions(const MyXlsxObject& cell, Z_RECTD rect) const {
  const auto continues = [this](const MyXlsxObject& some) {
    return !some.merged && m_workbook.styles.GetCellXF(some.styleIndex).alignment.horizontal ==
                               HorizontalAlignment::CenterContinuous;
  };
  if (!continues(cell)) return rect;
  std::uint32_t col = cell.uCol + 1;
  for (const MyXlsxObject& next :
       m_sheet.cellTable.Between({cell.uRow, col}, {cell.uRow, limits::kMaxColumn})) {
    // A column without a stored cell ends the range just as one with content does. If columns 3
    // and 4 are empty and continue column 2, and 5 holds a text, the width is that of 2 to 4.
    if (next.uCol != col || HasContent(next) || !continues(next)) break;
    rect.width += m_sheet.grid.columns.Size(col++);
  }
  return rect;
}

const CellText& CellTextLayout::FillTextBox(const MyXlsxObject& cell, const Z_RECTD& rect) {
  const MyAlignment& alignment = m_workbook.styles.GetCellXF(cell.styleIndex).alignment;
  m_text.font = &m_fonts.Get(GetOwnFont(cell).lf, m_sheet.dPrintScale);
  // Has to be set before AppendString, since CutToLimit chooses its limit by it.
  m_text.isWrapped = alignment.wrapText;
  m_text.indent = alignment.indent * m_text.font->indentStep;
  if (cell.IsNumeric()) {
    SetSingleLine(cell, ParseCellFormat(cell, rect.width));
  } else {
    m_text.box.Reset(m_text.isWrapped);
    AppendString(cell);
    if (m_text.isWrapped) {
      // Half a zero is about what the padding takes on both sides together: with digits 7 wide it
      // is 14 / 8 = 1.75 on each side, 3.5 in all. A cell of 64 without indent thus wraps at 60.
      m_text.box.Wrap(std::trunc(rect.width - m_text.font->widths.zero / 2 - m_text.indent), rect.height);
    } else {
      m_text.box.PlaceOnOneLine();
    }
  }
  Align(cell, rect);
  return m_text;
}

const CellText& CellTextLayout::FitNumber(const MyXlsxObject& cell, const Z_RECTD& rect) {
  // Needed for the font and its widths; the text that it lays out is replaced below.
  FillTextBox(cell, rect);
  const double room = rect.width - m_text.font->padding;
  // A width of 64 with a padding of 1.75 and a "#" of 7 gives 62.25 / 7, so 8 signs. Even the
  // narrowest cell gets one.
  const auto count = Truncate<std::size_t>(room / m_text.font->widths.hash);
  SetSingleLine(cell, std::u16string(std::clamp<std::size_t>(count, 1, limits::kMaxGeneralLength), u'#'));
  m_text.indent = 0;
  Align(cell, rect);
  return m_text;
}

double CellTextLayout::GetHeightOfLines(const MyXlsxObject& cell, const Z_RECTD& rect) {
  if (cell.IsNumeric()) {
    // The height of a line depends on its font and not on its characters, so any digit will do.
    // Only the box is renewed here; font, side and top stay those of an earlier cell.
    SetSingleLine(cell, u"0");
  } else {
    FillTextBox(cell, rect);
  }
  double height = 0;
  for (const _TEXTLINE& line : m_text.box.Lines()) height += line.height;
  return height;
}

const MyLogFont& CellTextLayout::GetOwnFont(const MyXlsxObject& cell) const {
  return m_workbook.styles.GetFont(m_workbook.styles.GetCellXF(cell.styleIndex).fontId);
}

std::u16string CellTextLayout::ParseCellFormat(const MyXlsxObject& cell, double cellWidth) {
  if (cell.value == 0 && !m_sheet.bShowZeros) return {};
  const NumberFormat& format = GetCellFormatString(m_workbook.styles, m_sheet, cell);
  if (format.Kind() != FormatKind::General) return format.Format(cell.value, m_workbook.dateSystem);
  // Fitted at full size, so that the print scale changes no digit.
  return FitGeneralText(cell.value, cellWidth / m_sheet.dPrintScale,
                        m_fonts.Get(GetOwnFont(cell).lf, 1).widths);
}

void CellTextLayout::AppendRun(const MyXlsxObject& cell, std::u16string_view text, const MyLogFont& font) {
  const std::optional<MyLogFont> overridden = GetOverriddenFont(m_workbook.styles, m_sheet, cell, font);
  const MyLogFont& shown = overridden ? *overridden : font;
  // The box keeps a pointer to the CellFont. It stays valid because m_fonts lives as long as this
  // object and its map does not move its elements.
  m_text.box.Append(text, m_fonts.Get(shown.lf, m_sheet.dPrintScale), shown.color);
}

std::u16string_view CellTextLayout::CutToLimit(std::u16string_view text) {
  // The total runs over all cells laid out by this object. Once it is past its limit, each further
  // text is cut to the short length, which bounds the work for a whole sheet.
  if (text.size() <= limits::kShortText || m_longTextTotal > limits::kMaxLongTextTotal) {
    return Head(text, limits::kShortText);
  }
  text = Head(text, m_text.isWrapped ? limits::kMaxWrappedText : limits::kMaxUnwrappedText);
  m_longTextTotal += text.size();
  return text;
}

void CellTextLayout::AppendString(const MyXlsxObject& cell) {
  const SharedStringItem item = GetCellString(cell, m_sheet, m_workbook.sharedStrings);
  std::u16string_view rest = CutToLimit(item.text);
  const MyLogFont& ownFont = GetOwnFont(cell);
  if (cell.type != CellType::Error) {
    const auto formatted = GetCellFormatString(m_workbook.styles, m_sheet, cell).FormatText(rest);
    // Formatting can lengthen a text, so the result is cut again. It no longer matches the runs
    // and is shown whole in the cell's own font.
    if (formatted) return AppendRun(cell, CutToLimit(*formatted), ownFont);
  }
  for (const TextRun& run : item.runs) {
    if (rest.empty()) return;
    // The runs may cover more or less than the text: substr stops at its end, and what is left
    // after the last run gets the cell's own font.
    const std::u16string_view text = rest.substr(0, run.length);
    AppendRun(cell, text, run.font ? *run.font : ownFont);
    rest.remove_prefix(text.size());
  }
  if (!rest.empty()) AppendRun(cell, rest, ownFont);
}

void CellTextLayout::SetSingleLine(const MyXlsxObject& cell, std::u16string_view text) {
  m_text.box.Reset(false);
  AppendRun(cell, text, GetOwnFont(cell));
  m_text.box.PlaceOnOneLine();
}

void CellTextLayout::Align(const MyXlsxObject& cell, const Z_RECTD& rect) {
  const CellXf& format = m_workbook.styles.GetCellXF(cell.styleIndex);
  // The side depends on the characters in the box and the top on its total height, so this comes
  // after the lines are made and again whenever they change.
  m_text.side = GetTextSide(format, cell.type, m_text.box.Text(), m_text.font->lf);
  m_text.padded = Inflated(rect, -m_text.font->padding, 0);
  m_text.top = GetTextTop(format, m_workbook.format, m_text.box, rect);
}

}  // namespace XlsxMultiplatform
