#include "load/used_range.h"

#include <algorithm>
#include <vector>

namespace XlsxMultiplatform {
namespace {

/// How many rows or columns a used range may run past the print area before it is trimmed.
constexpr std::uint32_t kPrintAreaSlack = 2000;

/// Of a cell that caches no value.
enum class EmptyFormula {
  None,
  Unmarked,
  Marked,  ///< to be recalculated, which counts as giving it a value
};

/// What a cell of the file means for its sheet.
enum class CellUse {
  Dropped,
  Stored,   ///< formulas, rules and its neighbours see it
  Counted,  ///< and it widens the used range
};

/// Weighs the cells of one sheet in the file's order, and keeps the bounds of those that count.
class CellSelector {
 public:
  CellSelector(const Xlsx& workbook, const MyWorksheet& sheet, std::optional<CellKey> printAreaEnd)
      : m_styles(workbook.styles),
        m_sheet(sheet),
        m_printAreaEnd(printAreaEnd),
        m_isBinary(workbook.format == FileFormat::Xlsb),
        m_hasPicture(sheet.relationships.FindRelationshipById(sheet.backgroundPictureId) != nullptr) {}

  bool Keeps(const MyXlsxObject& cell, EmptyFormula formula) {
    const CellKey key = cell.Key();
    // In XML the first cell of a visible column opens the bounds, whatever it holds.
    if (!m_bounds && !m_isBinary && !m_sheet.grid.columns.Data(key.col).bHidden) {
      m_bounds = MyCellBounds::Of(key);
    }
    if (!cell.IsEmpty() && IsInsideBounds(key)) return true;

    const CellUse use = cell.IsEmpty() ? UseOfEmpty(cell, formula) : UseByVisibility(key);
    if (use == CellUse::Counted && !IsFarPastPrintArea(key)) Count(key);
    return use != CellUse::Dropped;
  }

  MyCellBounds Bounds() const { return m_bounds.value_or(MyCellBounds{1, 1, 1, 1}); }

 private:
  CellUse UseByVisibility(CellKey key) const {
    return m_sheet.grid.IsHidden(key) ? CellUse::Stored : CellUse::Counted;
  }

  CellUse UseOfEmpty(const MyXlsxObject& cell, EmptyFormula formula) const {
    if (formula == EmptyFormula::Marked) return UseByVisibility(cell.Key());
    if (m_styles.IsInvisibleStyle(cell.styleIndex, m_hasPicture, m_sheet.clBackColor)) {
      return MattersUnseen(cell) ? CellUse::Stored : CellUse::Dropped;
    }
    if (formula == EmptyFormula::Unmarked) {
      return m_isBinary || IsInsideBounds(cell.Key()) ? CellUse::Stored : CellUse::Dropped;
    }
    return m_isBinary ? UseByVisibility(cell.Key()) : CellUse::Counted;
  }

  /// Whether a cell that draws nothing is part of a merged range, carries on a text centred across cells, or
  /// keeps its row's format off its place.
  bool MattersUnseen(const MyXlsxObject& cell) const {
    if (cell.merged) return true;
    if (m_styles.GetCellXF(cell.styleIndex).alignment.horizontal == HorizontalAlignment::CenterContinuous) {
      return true;
    }
    const std::int32_t rowStyle = m_sheet.grid.rows.Data(cell.uRow).styleIndex;
    return rowStyle != kNoIndex && !m_styles.IsInvisibleStyle(rowStyle, false, m_sheet.clBackColor);
  }

  bool IsInsideBounds(CellKey key) const { return m_bounds && m_bounds->Contains(key); }

  bool IsFarPastPrintArea(CellKey key) const {
    return !m_isBinary && m_printAreaEnd &&
           (key.row > m_printAreaEnd->row + kPrintAreaSlack ||
            key.col > m_printAreaEnd->col + kPrintAreaSlack);
  }

  void Count(CellKey key) {
    if (!m_bounds) m_bounds = MyCellBounds::Of(key);
    m_bounds->Widen(MyCellBounds::Of(key));
  }

  const XlsxStyles& m_styles;
  const MyWorksheet& m_sheet;
  std::optional<CellKey> m_printAreaEnd;
  bool m_isBinary;
  bool m_hasPicture;
  std::optional<MyCellBounds> m_bounds;
};

/// The cells of the formulas that are to be recalculated, in order; none when no formula lacks a value.
std::vector<CellKey> FindMarkedCells(const LoadContext& context, const SheetContent& content,
                                     const MyWorksheet& sheet) {
  std::vector<CellKey> cells;
  if (sheet.emptyFormulaCells.All().empty()) return cells;
  cells.reserve(content.formulas.marked.size());
  for (const CellFormula& formula : content.formulas.marked) cells.push_back(formula.cell);
  context.ChargeSort(cells.size());
  std::ranges::sort(cells);
  return cells;
}

/// Takes the cells that are not kept out of the content, and gives the bounds of those that count.
MyCellBounds SelectCells(const LoadContext& context, std::optional<CellKey> printAreaEnd,
                         SheetContent& content, const MyWorksheet& sheet) {
  CellSelector selector(context.workbook, sheet, printAreaEnd);
  const std::vector<CellKey> markedCells = FindMarkedCells(context, content, sheet);
  const auto formulaOf = [&](const MyXlsxObject& cell) {
    if (!cell.IsEmpty() || !sheet.emptyFormulaCells.FindCell(cell.Key())) return EmptyFormula::None;
    return std::ranges::binary_search(markedCells, cell.Key()) ? EmptyFormula::Marked
                                                               : EmptyFormula::Unmarked;
  };
  const bool hasMergedCells = !sheet.mergedCells.All().empty();
  std::size_t keptCount = 0;
  for (std::size_t i = 0; i < content.cells.size(); ++i) {
    context.poll.CheckTimeoutAt(i);
    MyXlsxObject& cell = content.cells[i];
    cell.merged = hasMergedCells && sheet.mergedCells.Find(cell.Key(), context.poll) != nullptr;
    if (selector.Keeps(cell, formulaOf(cell))) content.cells[keptCount++] = cell;
  }
  content.cells.resize(keptCount);
  return selector.Bounds();
}

MyCellBounds Trimmed(MyCellBounds bounds, std::optional<CellKey> printAreaEnd) {
  if (!printAreaEnd) return bounds;
  if (bounds.RowLast > printAreaEnd->row + kPrintAreaSlack) bounds.RowLast = printAreaEnd->row;
  if (bounds.ColLast > printAreaEnd->col + kPrintAreaSlack) bounds.ColLast = printAreaEnd->col;
  return bounds;
}

MyCellBounds WidenedByObjects(MyCellBounds bounds, const MyWorksheet& sheet) {
  const auto widen = [&](const CellMarker& marker) { bounds.Widen(MyCellBounds::Of(marker.cell)); };
  for (const DrawingAnchor& anchor : sheet.anchors) {
    widen(anchor.from);
    widen(anchor.to.value_or(anchor.from));
  }
  for (const EmbeddedObject& object : sheet.embeddedObjs) {
    widen(object.from);
    widen(object.to);
  }
  for (const TableBase& table : sheet.pivotTables) bounds.Widen(table.ref);
  for (const TableBase& table : sheet.tables) bounds.Widen(table.ref);
  return bounds;
}

}  // namespace

PrintAreas::PrintAreas(std::span<const DefinedName> names) {
  for (const DefinedName& name : names) {
    if (name.name == u"_xlnm.Print_Area" || (name.name == u"Print_Area" && name.sheetPosition)) {
      m_textBySheet.emplace(name.sheetPosition.value_or(0), name.text);
    }
  }
}

std::optional<CellKey> PrintAreas::GetPrintAreaRef(const MyWorksheet& sheet) const {
  const auto found = m_textBySheet.find(sheet.position);
  if (found == m_textBySheet.end()) return std::nullopt;
  const std::u16string& text = found->second;
  const bool hasSeveralAreas = text.find(u',', text.find(u'!') + 1) != std::u16string::npos;
  const CellRange area = CellRange::Parse(text);
  const bool isOnSheet = area.sheetName.empty() || area.sheetName == sheet.sheetName;
  if (hasSeveralAreas || !area.IsValid() || area.IsWholeColumn() || !isOnSheet) return std::nullopt;
  return area.Bounds().Last();
}

void SetSheetRange(const LoadContext& context, std::optional<CellKey> printAreaEnd, SheetContent& content,
                   MyWorksheet& sheet) {
  sheet.emptyFormulaCells = CellTable(std::move(content.emptyFormulaCells));
  MyCellBounds bounds = SelectCells(context, printAreaEnd, content, sheet);
  if (!std::ranges::is_sorted(content.cells, {}, kKeyOf)) {
    context.ChargeSort(content.cells.size());
  }
  sheet.cellTable = CellTable(std::move(content.cells));
  if (!printAreaEnd) {
    for (const MyCellBounds& range : sheet.mergedCells.All()) bounds.Widen(range);
  }
  sheet.TotalSheetBounds = Trimmed(WidenedByObjects(bounds, sheet), printAreaEnd);
}

}  // namespace XlsxMultiplatform
