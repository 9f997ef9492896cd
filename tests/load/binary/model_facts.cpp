/*
 * Flattens a loaded workbook into a map of short texts that can be compared key by key. The Shown
 * overloads turn one model value each into text, the larger ones by way of the smaller. SheetFacts
 * walks one sheet, follows the indexes of its cells into the styles and strings, and files each
 * text under its aspect and place. GetFacts runs it over the sheets in turn, all into the same
 * map.
 */
#include "load/binary/model_facts.h"

#include <fmt/format.h>

#include "base/text.h"

namespace XlsxMultiplatform::testing {
namespace {

std::string Shown(CellKey cell) { return ToUtf8(MakeCellRefText({cell.col, cell.row})); }
std::string Shown(const MyCellBounds& range) { return Shown(range.First()) + ':' + Shown(range.Last()); }

// The character set is not part of the text, so fonts that differ only there count as equal. A
// field added here changes the facts of fonts, text runs and differential formats alike.
std::string Shown(const MyLogFont& font) {
  const _DOC_LOGFONT& lf = font.lf;
  return fmt::format("{} {:.2f} {} {:d}{:d}{:d} {:X}", ToUtf8(lf.lfFaceName), lf.dHeight, lf.lfWeight,
                     lf.lfItalic, lf.lfUnderline, lf.lfStrikeOut, font.color);
}

std::string Shown(const _MyBrush& fill) {
  if (fill.kind == BrushKind::None) return "none";
  // The background of a solid fill is left out, since it never shows and two files may disagree
  // about it.
  if (fill.kind == BrushKind::Solid) return fmt::format("{:X}", fill.foreground);
  return fmt::format("hatch {} {:X} on {:X}", static_cast<int>(fill.hatch), fill.foreground, fill.background);
}

std::string Shown(const MyBorder& border) {
  std::string text = fmt::format("{:d}{:d}", border.diagonalDown, border.diagonalUp);
  for (const BorderFormat& side : {border.left, border.right, border.top, border.bottom, border.diagonal,
                                   border.horizontal, border.vertical}) {
    text += fmt::format(" {}/{:X}", static_cast<int>(side.style), side.color);
  }
  return text;
}

/// A binary format always gives an alignment: for one that XML leaves out, "general" and "bottom".
std::string Shown(const MyAlignment& alignment) {
  // Relies on the order of the enumerators: whatever sorts before General becomes General.
  const HorizontalAlignment horizontal = std::max(alignment.horizontal, HorizontalAlignment::General);
  const VerticalAlignment vertical =
      alignment.vertical == VerticalAlignment::NotGiven ? VerticalAlignment::Bottom : alignment.vertical;
  return fmt::format("{} {} {} {}", static_cast<int>(horizontal), static_cast<int>(vertical),
                     alignment.wrapText, alignment.indent);
}

std::string Shown(const Dxf& dxf) {
  MyLogFont font;
  // The override goes onto a default font, so a format without a font reads the same as one that
  // changes nothing. Its number format does not appear in the text and is therefore not compared.
  if (dxf.font) ApplyFontOverride(*dxf.font, font, true);
  return fmt::format("{}; {}; {}", Shown(font), Shown(dxf.fill.value_or(_MyBrush())),
                     Shown(dxf.border.value_or(MyBorder())));
}

std::string Shown(const TableBase& table) {
  return fmt::format("{} {} {:d}{:d}{:d}", ToUtf8(table.name), ToUtf8(table.styleName),
                     table.showColumnStripes, table.showRowStripes, table.showLastColumn);
}

std::string Shown(const Table& table) {
  // The copy to TableBase picks the overload for the base. Passing the table itself would call
  // this function again without end.
  std::string text = fmt::format("{} {:d}{:d}{:d}", Shown(TableBase(table)), table.hasHeaderRow,
                                 table.hasTotalsRow, table.showFirstColumn);
  for (const TableColumn& column : table.columns) text += ' ' + ToUtf8(column.name);
  return text;
}

std::string Shown(const PivotTable& table) {
  std::string text = fmt::format("{} {:d}{:d} {} {}", Shown(TableBase(table)), table.showRowHeaders,
                                 table.showColHeaders, table.firstDataRow, table.rowFieldCount);
  for (const PivotRowGroup& group : table.rowGroups) {
    // A group at row 0 with two rows and a subtotal at row 2 gives "0+2/2"; one at row 3 with a
    // single row and no subtotal gives "3+1/0".
    text += fmt::format(" {}+{}/{}", group.firstRow, group.rowCount, group.firstSubtotalRow.value_or(0));
  }
  return text;
}

// Keeps references to the workbook, the sheet and the map, so it must not outlive them.
class SheetFacts {
 public:
  SheetFacts(const Xlsx& workbook, const MyWorksheet& sheet, Facts& facts)
      : m_workbook(workbook), m_sheet(sheet), m_facts(facts) {}

  void AddAll() {
    Add("used range", "", Shown(m_sheet.TotalSheetBounds));
    Add("view", "", fmt::format("{} {:X}", m_sheet.bShowZeros, m_sheet.clBackColor));
    AddLines("column", m_sheet.grid.columns);
    AddLines("row", m_sheet.grid.rows);
    for (const MyCellBounds& range : m_sheet.mergedCells.All()) Add("merge", Shown(range), "merged");
    for (const Table& table : m_sheet.tables) Add("table", Shown(table.ref), Shown(table));
    for (const PivotTable& table : m_sheet.pivotTables) Add("table", Shown(table.ref), Shown(table));
    for (const MyXlsxObject& cell : m_sheet.cellTable.All()) {
      AddFormat(cell);
      // An empty cell can still show a fill, a border or a table format, but has no text,
      // alignment or font to compare.
      if (!cell.IsEmpty()) AddText(cell);
    }
  }

 private:
  void Add(const char* aspect, const std::string& place, std::string fact) {
    // A second fact for the same aspect and place replaces the first. Facts of the whole sheet
    // have an empty place, so their key ends with the "!".
    m_facts[{aspect, ToUtf8(m_sheet.sheetName) + '!' + place}] = std::move(fact);
  }

  /// To a tenth of a pixel, since the formats keep sizes in different units.
  void AddLines(const char* aspect, const GridAxis& axis) {
    for (std::uint32_t line = 1; line <= axis.Count(); ++line) {
      Add(aspect, std::to_string(line), fmt::format("{:.1f}", axis.Size(line)));
    }
  }

  void AddFormat(const MyXlsxObject& cell) {
    const XlsxStyles& styles = m_workbook.styles;
    const CellXf& format = styles.GetCellXF(cell.styleIndex);
    const std::string place = Shown(cell.Key());
    // Fills and borders that show nothing add no fact. A cell that one file leaves out and the
    // other stores without any format thus makes no difference here.
    if (const _MyBrush& fill = styles.GetFill(format.fillId); fill.kind != BrushKind::None) {
      Add("fill", place, Shown(fill));
    }
    if (const MyBorder& border = styles.GetBorder(format.borderId); border.HasSides()) {
      Add("border", place, Shown(border));
    }
    if (cell.dxfIndex != kNoIndex) Add("rule", place, Shown(styles.GetDxf(cell.dxfIndex)));
    if (cell.tableFormatIndex != kNoIndex) {
      // An index beyond the list throws here instead of reading past its end.
      Add("table format", place, Shown(m_sheet.tableFormats.at(cell.tableFormatIndex)));
    }
  }

  void AddText(const MyXlsxObject& cell) {
    const XlsxStyles& styles = m_workbook.styles;
    const CellXf& format = styles.GetCellXF(cell.styleIndex);
    // Fetched for numbers as well, because the runs below come from it; a number takes its text
    // from its format instead.
    const SharedStringItem string = GetCellString(cell, m_sheet, m_workbook.sharedStrings);
    const std::string place = Shown(cell.Key());
    Add("text", place,
        ToUtf8(cell.IsNumeric()
                   ? styles.GetNumberFormat(format.numFmtId).Format(cell.value, m_workbook.dateSystem)
                   : string.text));
    Add("alignment", place, Shown(format.alignment));

    const MyLogFont& font = styles.GetFont(format.fontId);
    std::string fonts = Shown(font);
    for (const TextRun& run : string.runs) {
      // A run without a font of its own is shown in the font of the cell, so naming that font or
      // leaving it out gives the same fact.
      fonts += fmt::format(", {} in {}", run.length, Shown(run.font.value_or(font)));
    }
    Add("font", place, fonts);
  }

  const Xlsx& m_workbook;
  const MyWorksheet& m_sheet;
  Facts& m_facts;
};

}  // namespace

Facts GetFacts(const Xlsx& workbook) {
  Facts facts;
  for (const MyWorksheet& sheet : workbook.mySheets) SheetFacts(workbook, sheet, facts).AddAll();
  return facts;
}

}  // namespace XlsxMultiplatform::testing
