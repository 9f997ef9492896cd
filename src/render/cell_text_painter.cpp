/*
 * Draws the page's cell texts row by row, then those of the merged ranges, so that merged texts
 * lie on top. A cell goes from DrawRow through DrawCell, which rejects what has nothing to show,
 * to DrawText, which lays out the text, chooses the room it may fill and decides whether to clip;
 * DrawLines and DrawCellTextLine then skip the runs that miss the page. One painter serves the
 * whole page, so its fonts and its poll counter carry over from row to row.
 */
#include "render/cell_text_painter.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "render/rule_graphics.h"
#include "render/text_background.h"

namespace XlsxMultiplatform {
namespace {

// Compares the sides only; DrawText judges the height separately. A text that just touches an edge
// still fits.
bool FitsAcross(const CellText& text, const Z_RECTD& room) {
  return text.Left() >= room.x && text.Right() <= Right(room);
}

class CellTextPainter {
 public:
  CellTextPainter(const PageContext& page, const PageCells& cells, CellTextLayout& layout)
      : m_page(page), m_cells(cells), m_layout(layout), m_background(page), m_icons(page) {}

  /// Of the cells beside the page only the nearest on each side can reach it, and only over empty cells.
  void DrawRow(const PageRow& row) {
    const auto isOpen = [&](std::uint32_t col) { return !StopsText(row.CellAt(col)); };
    // Even when no stored cell is on the page, the empty span still points at the place in
    // `row.cells` where its columns would be, so both searches below start correctly.
    const MyXlsxObject* begin = row.onPage.data();
    // With the page starting at column 5 and a text in column 3, that text is drawn if 4 and 5 are
    // empty. If 5 has content, nothing from the left can get past it.
    if (isOpen(m_page.pageCells.ColFirst)) DrawCell(row, FindStopBefore(row, begin));
    for (const MyXlsxObject& cell : row.onPage) DrawCell(row, &cell);
    if (isOpen(m_page.pageCells.ColLast)) DrawCell(row, FindStopFrom(row, begin + row.onPage.size()));
  }

  void DrawMergedRange(const PlacedCell& placed) {
    if (m_layout.HasContent(placed.cell)) DrawText(placed, nullptr);
  }

 private:
  bool StopsText(const MyXlsxObject& cell) const { return cell.merged || m_layout.HasContent(cell); }

  // Looks before `at` and not at it, while FindStopFrom includes it. Both walk the row's
  // contiguous cells by pointer.
  const MyXlsxObject* FindStopBefore(const PageRow& row, const MyXlsxObject* at) const {
    while (at != row.cells.data()) {
      if (StopsText(*--at)) return at;
    }
    return nullptr;
  }

  const MyXlsxObject* FindStopFrom(const PageRow& row, const MyXlsxObject* at) const {
    for (; at != row.cells.data() + row.cells.size(); ++at) {
      if (StopsText(*at)) return at;
    }
    return nullptr;
  }

  /// The stretch of the row between the neighbours that stop a text, or the ends of the sheet.
  Z_RECTD GetOverflowRoom(const PageRow& row, const PlacedCell& placed) const {
    const MyXlsxObject* previous = FindStopBefore(row, &placed.cell);
    const MyXlsxObject* next = FindStopFrom(row, &placed.cell + 1);
    const Z_RECTD sheet = m_page.ToSheet(m_page.sheet.rcSheetSize);
    const double left = previous ? Right(m_cells.GetRect(row, previous->uCol)) : sheet.x;
    const double right = next ? m_cells.GetRect(row, next->uCol).x : Right(sheet);
    // The room never ends short of the cell's own rectangle, even if the next stop begins before
    // its right edge.
    return RectFromEdges(left, row.y, std::max(right, Right(placed.rect)), Bottom(placed.rect));
  }

  void DrawCell(const PageRow& row, const MyXlsxObject* cell) {
    // The searches give null when they find no stop. A merged cell stops its neighbours' texts,
    // but its own is drawn with its range.
    if (!cell || cell->merged || !m_layout.HasContent(*cell)) return;
    m_page.poll.CheckTimeoutAt(m_cellCount++);
    const Z_RECTD rect = m_cells.GetRect(row, cell->uCol);
    if (rect.width > 0) DrawText({*cell, m_layout.GetContinuousCellDimensions(*cell, rect)}, &row);
  }

  /// `row` is the one over which the text may run; a merged range has none.
  void DrawText(const PlacedCell& placed, const PageRow* row) {
    const CellText* text = &m_layout.FillTextBox(placed.cell, placed.rect);
    // The order matters: a cell without lines gets no icon, and a false result from the icon step
    // also ends the text.
    if (text->box.Lines().empty() || !m_icons.DrawCellIconSet(placed.cell, *text)) return;
    const bool isConfined = !row || text->isWrapped;
    // A text that fits its own rectangle spares the search for neighbours.
    const Z_RECTD room =
        isConfined || FitsAcross(*text, placed.rect) ? placed.rect : GetOverflowRoom(*row, placed);
    if (placed.cell.IsNumeric() && !FitsAcross(*text, room)) {
      // The number is refitted to its own cell, not to the wider room. `text` is a pointer so that
      // it can be exchanged here.
      text = &m_layout.FitNumber(placed.cell, placed.rect);
    }
    if (!isConfined) {
      m_background.ClearTextBkgnd(*row, std::max(text->Left(), room.x), std::min(text->Right(), Right(room)));
    }
    // An overflowing text that fits its room goes unclipped unless its first line fills the
    // height: in a room 20 high, a line of 15 needs no clip and one of 20 gets it.
    const bool isCutOff =
        isConfined || !FitsAcross(*text, room) || text->box.Lines().front().height >= room.height;
    DrawLines(*text, isCutOff ? std::optional(room) : std::nullopt);
  }

  void DrawLines(const CellText& text, const std::optional<Z_RECTD>& clip) {
    if (clip && !m_page.IsObjectInsidePage(*clip)) return;
    const Z_RECTD shown = clip ? Intersection(*clip, m_page.pageRect) : m_page.pageRect;
    std::optional<ClipScope> scope;
    if (clip) scope.emplace(m_page.engine, m_page.marginsRect, *clip);
    for (const _TEXTLINE& line : text.box.Lines()) DrawCellTextLine(text, line, shown);
  }

  /// Runs of different sizes stand on the line's bottom.
  void DrawCellTextLine(const CellText& text, const _TEXTLINE& line, const Z_RECTD& shown) {
    Z_POINTD at = text.ApplyTextBoxAlignment(line);
    for (const _XLSSTRING& run : text.box.Runs(line)) {
      const double em = run.font->lf.PixelHeight();
      // On a line at 100 that is 20 high, a run of 12 starts at 108.
      const Z_RECTD box{at.x, at.y + line.height - em, run.width, em};
      // Half an em on each side allows for glyphs that reach out of their box. A skipped run still
      // moves `at.x`, or the runs after it would shift.
      if (Touches(Inflated(box, em / 2, em / 2), shown)) {
        GetDrawFont(*run.font).Draw(run.text, Z_POINTD{box.x, box.y}, run.color);
      }
      at.x += run.width;
    }
  }

  const DrawFont& GetDrawFont(const CellFont& font) {
    // Keyed by address, so a CellFont has to stay where it is while the painter lives. The
    // DrawFont is built only on the first use.
    return m_drawFonts.try_emplace(&font, m_page.engine, font.lf).first->second;
  }

  const PageContext& m_page;
  const PageCells& m_cells;
  CellTextLayout& m_layout;
  TextBackground m_background;
  IconPainter m_icons;
  std::unordered_map<const CellFont*, DrawFont> m_drawFonts;
  std::size_t m_cellCount = 0;
};

}  // namespace

void DrawCellTexts(const PageContext& page, const PageCells& cells, CellTextLayout& layout) {
  CellTextPainter painter(page, cells, layout);
  for (const PageRow& row : cells.Rows()) painter.DrawRow(row);
  cells.ForEachMergedRange([&](const PlacedCell& placed) { painter.DrawMergedRange(placed); });
}

}  // namespace XlsxMultiplatform
