/*
 * Hides the upright grid lines and borders that a text would cross when it runs over its
 * neighbours. The constructor indexes the tables and pivot tables that meet the page. For the
 * column edges inside the text's span, ClearTextBkgnd asks GetCoverColor for a colour and strokes
 * it over the edge. This paints over what is there, so it has to run after fills and lines are
 * drawn, and before the text.
 */
#include "render/text_background.h"

#include <algorithm>

#include "layout/cell_format.h"
#include "render/grid_lines.h"

namespace XlsxMultiplatform {
namespace {

RangeIndex IndexTables(const PageContext& page) {
  std::vector<MyCellBounds> ranges;
  const auto add = [&](const TableBase& table) {
    if (table.ref.Intersects(page.pageCells)) ranges.push_back(table.ref);
  };
  std::ranges::for_each(page.sheet.tables, add);
  std::ranges::for_each(page.sheet.pivotTables, add);
  return RangeIndex(ranges);
}

}  // namespace

TextBackground::TextBackground(const PageContext& page) : m_page(page), m_tables(IndexTables(page)) {}

void TextBackground::ClearTextBkgnd(const PageRow& row, double left, double right) const {
  constexpr double kPenWidth = 3;
  constexpr double kLineWidth = 1;  // of the line above the row, which is spared
  constexpr double kInset = 0.5;
  constexpr std::size_t kStepsPerEdge = 15;
  const GridAxis& columns = m_page.sheet.grid.columns;
  // The span is cut to the page and shifted by the margin, because the grid measures its edges
  // without it; the margin is added back for drawing.
  const double from = std::max(left + kInset, m_page.pageRect.x - kInset) - m_page.margins.x;
  const double to = std::min(right - kInset, Right(m_page.pageRect)) - m_page.margins.x;
  for (const double edge : GetGridEdges(columns, from, to, m_page.scale.x)) {
    m_page.poll.Charge(kStepsPerEdge);
    // Half a pixel to either side of the edge finds the two columns that meet there: an edge at 64
    // looks up 63.5 and 64.5.
    const auto color =
        GetCoverColor(row.CellAt(columns.LineAt(edge - kInset)), row.CellAt(columns.LineAt(edge + kInset)));
    if (!color) continue;
    const double x = m_page.margins.x + edge;
    AddDrawLine(m_page.engine, SetDrawPen(m_page.engine, SolidPen(*color, kPenWidth)),
                {x, row.y + kLineWidth}, {x, row.y + row.height});
  }
}

std::optional<Color> TextBackground::GetCoverColor(const MyXlsxObject& before,
                                                   const MyXlsxObject& after) const {
  const XlsxStyles& styles = m_page.workbook.styles;
  const bool hasBorder =
      GetCellBorder(styles, before).right.IsDrawn() || GetCellBorder(styles, after).left.IsDrawn();
  // The cell after the edge goes first, so its fill decides the colour when both cells have one.
  for (const MyXlsxObject* cell : {&after, &before}) {
    const _MyBrush& fill = GetCellFill(styles, *cell);
    if (fill.kind == BrushKind::None) continue;
    if (!hasBorder) return std::nullopt;  // the fill has covered the grid line
    return fill.kind == BrushKind::Solid ? fill.foreground : fill.background;
  }
  // On a picture or on the bands of a table, the sheet's colour would stand out more than the grid line.
  const bool hidesGridLine = m_page.workbook.Options.bShowGridLines &&
                             m_page.sheet.backgroundPictureId.empty() &&
                             !m_tables.FindFirstContaining(before.Key(), m_page.poll) &&
                             !m_tables.FindFirstContaining(after.Key(), m_page.poll);
  // A border is covered even on a picture or a table; just the plain grid line is left alone
  // there.
  if (!hasBorder && !hidesGridLine) return std::nullopt;
  return m_page.sheet.clBackColor;
}

}  // namespace XlsxMultiplatform
