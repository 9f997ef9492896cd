// The text that a cell shows, measured and placed.
#pragma once

#include "layout/alignment.h"
#include "layout/text_box.h"
#include "model/workbook.h"

namespace XlsxMultiplatform {

/// A cell's text in the rectangle that it was laid out for.
struct CellText {
  /// The top left corner of a line.
  Z_POINTD ApplyTextBoxAlignment(const _TEXTLINE& line) const;
  /// What the first line takes up, across.
  double Left() const { return ApplyTextBoxAlignment(box.Lines().front()).x; }
  double Right() const { return Left() + box.Lines().front().width; }

  _XLSTEXTBOX box;
  const CellFont* font = nullptr;  ///< of the cell's format, at the print scale
  bool isWrapped = false;          ///< by its format; a number stays on one line even so
  TextSide side = TextSide::Left;
  Z_RECTD padded{};  ///< the rectangle without the padding at its sides
  double indent = 0;
  double top = 0;  ///< of the first line
};

/// Lays out the cells of one sheet, one at a time: each result lasts until the next call.
class CellTextLayout {
 public:
  CellTextLayout(const Xlsx& workbook, const MyWorksheet& sheet, Engine& utilEngine)
      : m_workbook(workbook), m_sheet(sheet), m_fonts(utilEngine) {}

  /// Whether the cell holds a value other than the empty text.
  bool HasContent(const MyXlsxObject& cell) const;

  /// The rectangle for the text of a cell that lies in `rect`: widened over the empty cells across which it
  /// is centred.
  Z_RECTD GetContinuousCellDimensions(const MyXlsxObject& cell, Z_RECTD rect) const;

  const CellText& FillTextBox(const MyXlsxObject& cell, const Z_RECTD& rect);

  /// For a number whose text would be cut off, and so read as another: a row of "#" that fills `rect`.
  const CellText& FitNumber(const MyXlsxObject& cell, const Z_RECTD& rect);

  /// The sum of the heights of the lines that FillTextBox gives; a number is not formatted for it.
  double GetHeightOfLines(const MyXlsxObject& cell, const Z_RECTD& rect);

 private:
  const MyLogFont& GetOwnFont(const MyXlsxObject& cell) const;
  std::u16string ParseCellFormat(const MyXlsxObject& cell, double cellWidth);
  void AppendRun(const MyXlsxObject& cell, std::u16string_view text, const MyLogFont& font);
  std::u16string_view CutToLimit(std::u16string_view text);
  void AppendString(const MyXlsxObject& cell);
  void SetSingleLine(const MyXlsxObject& cell, std::u16string_view text);
  void Align(const MyXlsxObject& cell, const Z_RECTD& rect);

  const Xlsx& m_workbook;
  const MyWorksheet& m_sheet;
  CellFonts m_fonts;
  CellText m_text;
  std::size_t m_longTextTotal = 0;
};

}  // namespace XlsxMultiplatform
