/*
 * Answers what fill, border, number format and font a cell ends up with when several sources
 * speak. A conditional format comes first in each answer; a table's format is asked only for the
 * number format and the font, and the cell's own format comes last. The fill, border and number
 * format are returned by reference, and a changed font as a copy.
 */
#include "layout/cell_format.h"

namespace XlsxMultiplatform {
namespace {

// The functions below return references, so what stands for "nothing" has to outlive the call.
constexpr _MyBrush kNoFill;
constexpr MyBorder kNoBorder;
const Dxf kNoChange;

const Dxf& GetConditionalFormat(const XlsxStyles& styles, const MyXlsxObject& cell) {
  // A negative index means that there is no such format. The empty one returned instead lets
  // callers test its members without asking about the index.
  return cell.dxfIndex < 0 ? kNoChange : styles.GetDxf(cell.dxfIndex);
}

const Dxf& GetTableFormat(const MyWorksheet& sheet, const MyXlsxObject& cell) {
  return cell.tableFormatIndex < 0 ? kNoChange : sheet.tableFormats[cell.tableFormatIndex];
}

/// Whether the author gave the cell a font that sets it off from its row. A table's style leaves its colour.
bool HasFontOfItsOwn(const XlsxStyles& styles, const MyWorksheet& sheet, const MyXlsxObject& cell,
                     const MyLogFont& font) {
  const std::int32_t rowFontId = styles.GetCellXF(sheet.grid.rows.Data(cell.uRow).styleIndex).fontId;
  // The same font id as the row's settles it without comparing the fonts. Otherwise only colour,
  // size and face count, so a font that is merely bold is not one of the cell's own.
  if (cell.styleIndex < 1 || styles.GetCellXF(cell.styleIndex).fontId == rowFontId) return false;
  const MyLogFont& rowFont = styles.GetFont(rowFontId);
  return font.color != rowFont.color || font.lf.dHeight != rowFont.lf.dHeight ||
         font.lf.lfFaceName != rowFont.lf.lfFaceName;
}

}  // namespace

const _MyBrush& GetCellFill(const XlsxStyles& styles, const MyXlsxObject& cell) {
  if (const auto& fill = GetConditionalFormat(styles, cell).fill) return *fill;
  const CellXf& format = styles.GetCellXF(cell.styleIndex);
  return format.applyFill && format.fillId >= 0 ? styles.GetFill(format.fillId) : kNoFill;
}

const MyBorder& GetCellBorder(const XlsxStyles& styles, const MyXlsxObject& cell) {
  // A conditional border replaces the cell's border as a whole; sides that it leaves out are not
  // filled in from the cell.
  if (const auto& border = GetConditionalFormat(styles, cell).border) return *border;
  const CellXf& format = styles.GetCellXF(cell.styleIndex);
  return format.applyBorder && format.borderId >= 0 ? styles.GetBorder(format.borderId) : kNoBorder;
}

const NumberFormat& GetCellFormatString(const XlsxStyles& styles, const MyWorksheet& sheet,
                                        const MyXlsxObject& cell) {
  if (const auto& format = GetConditionalFormat(styles, cell).numberFormat) return *format;
  if (const auto& format = GetTableFormat(sheet, cell).numberFormat) return *format;
  return styles.GetNumberFormat(styles.GetCellXF(cell.styleIndex).numFmtId);
}

std::optional<MyLogFont> GetOverriddenFont(const XlsxStyles& styles, const MyWorksheet& sheet,
                                           const MyXlsxObject& cell, const MyLogFont& font) {
  const auto& conditional = GetConditionalFormat(styles, cell).font;
  const auto& change = conditional ? conditional : GetTableFormat(sheet, cell).font;
  if (!change) return std::nullopt;
  MyLogFont changed = font;
  // The last argument is true for a conditional font, but for a table's font only if the cell has
  // none that sets it off from its row.
  ApplyFontOverride(*change, changed, conditional || !HasFontOfItsOwn(styles, sheet, cell, font));
  return changed;
}

}  // namespace XlsxMultiplatform
