/*
 * Paints the styles of the tables that reach into the page's cells. For each table the fills are
 * laid down first, then the outlines of its parts, then the lines between its cells, and last the
 * outline of the whole table. Where the parts of a table lie is asked of the table itself, and the
 * work is charged to the page's poll by the number of bands and lines.
 */
#include "render/table_bands.h"

#include "render/borders.h"

namespace XlsxMultiplatform {
namespace {

constexpr std::size_t kStepsPerBand = 20;

/// The header row and the first column show the second colour of a fill, when it has one.
_MyBrush GetBandBrush(const TableStyleElement& element) {
  // The element must have a fill, which Draw checks before it calls FillBands.
  const _MyBrush& fill = *element.format.fill;
  const bool isHeading = element.part == TablePart::HeaderRow || element.part == TablePart::FirstColumn;
  // White counts as having no second colour, so a heading whose background is white shows the
  // foreground like the other parts.
  return {fill.kind, isHeading && fill.background != kWhite ? fill.background : fill.foreground};
}

/// Where the shown lines from `first` to `last` end.
std::vector<double> GetLineEnds(const GridAxis& axis, std::uint32_t first, std::uint32_t last) {
  std::vector<double> ends;
  const std::uint32_t end = axis.CountShownBefore(last + 1);
  for (std::uint32_t index = axis.CountShownBefore(first); index < end; ++index) {
    const std::uint32_t line = axis.ShownLine(index);
    ends.push_back(axis.Offset(line) + axis.Size(line));
  }
  return ends;
}

class TablePainter {
 public:
  explicit TablePainter(const PageContext& page) : m_page(page) {}

  /// All fills come first, so that none covers the line of the band beside it.
  void Draw(const StyledTable& table) {
    m_page.engine.SetAntiAliasMode(zbdrw::AntiAliasMode::None);  // smoothed fills would show seams
    for (const TableStyleElement& element : table.Style().elements) {
      if (element.format.fill) FillBands(table, element);
    }
    m_page.engine.SetAntiAliasMode(zbdrw::AntiAliasMode::Smooth);

    const MyBorder* wholeTable = nullptr;
    for (const TableStyleElement& element : table.Style().elements) {
      if (!element.format.border) continue;
      if (element.part == TablePart::WholeTable) {
        // Held back until the other parts are outlined, so that the table's own border lies over
        // theirs where they meet. If the style has several such elements, the last one counts.
        wholeTable = &*element.format.border;
      } else {
        OutlineBands(table, element.part, *element.format.border);
      }
    }
    if (!wholeTable) return;
    DrawInnerLines(table, *wholeTable);
    OutlineBands(table, TablePart::WholeTable, *wholeTable);
  }

 private:
  std::vector<MyCellBounds> GetBands(const StyledTable& table, TablePart part) const {
    std::vector<MyCellBounds> bands =
        table.GetBands(part, BandUse::Paint, m_page.pageCells, m_page.sheet.grid.rows);
    // The extra one makes a part without bands cost something too: no bands take 20 steps, three
    // take 80.
    m_page.poll.Charge(kStepsPerBand * (bands.size() + 1));
    return bands;
  }

  void FillBands(const StyledTable& table, const TableStyleElement& element) {
    const DrawBrush brush = SetDrawBrush(m_page.engine, GetBandBrush(element));
    for (const MyCellBounds& band : GetBands(table, element.part)) {
      // Cut to the page's cells, since the rest of a long band would not be seen.
      AddDrawRectangle(m_page.engine, {}, brush, m_page.GetRangeRect(Intersection(band, m_page.pageCells)));
    }
  }

  void OutlineBands(const StyledTable& table, TablePart part, const MyBorder& border) {
    for (const MyCellBounds& band : GetBands(table, part)) {
      // The band is not cut to the page here as it is for a fill: a cut edge would get a border
      // line in the middle of a band that runs on.
      const Z_RECTD rect = m_page.GetRangeRect(band);
      if (HasArea(rect)) DrawBorder(m_page.engine, border, rect);
    }
  }

  void DrawInnerLines(const StyledTable& table, const MyBorder& border) {
    MyCellBounds body = table.Ref();
    // Leaves the header row out, so these lines do not run through it or directly beneath it.
    if (table.Style().hasHeaderRow) ++body.RowFirst;
    const MyCellBounds shown = Intersection(body, m_page.pageCells);
    if (shown.IsEmpty()) return;

    const XlsxGrid& grid = m_page.sheet.grid;
    const Z_RECTD rect = m_page.GetRangeRect(shown);
    m_page.poll.Charge(kStepsPerBand * (shown.RowLast - shown.RowFirst + shown.ColLast - shown.ColFirst));
    if (border.horizontal.IsDrawn()) {
      // The last row gets no line, as its lower edge belongs to the outline. With a body of rows 3
      // to 8, a page that ends at row 5 has lines under 3, 4 and 5, and one that shows the whole
      // body has them under 3 to 7.
      for (const double end :
           GetLineEnds(grid.rows, shown.RowFirst, std::min(shown.RowLast, body.RowLast - 1))) {
        const double y = m_page.margins.y + end;
        DrawBorderLine(m_page.engine, border.horizontal, {rect.x, y}, {Right(rect), y});
      }
    }
    if (border.vertical.IsDrawn()) {
      // As with the rows, the edge after the table's last column is left to the outline.
      for (const double end :
           GetLineEnds(grid.columns, shown.ColFirst, std::min(shown.ColLast, body.ColLast - 1))) {
        const double x = m_page.margins.x + end;
        DrawBorderLine(m_page.engine, border.vertical, {x, rect.y}, {x, Bottom(rect)});
      }
    }
  }

  const PageContext& m_page;
};

}  // namespace

void DrawSheetTables(const PageContext& page) {
  TablePainter painter(page);
  page.sheet.styledTables.ForEachIntersecting(page.pageCells, page.poll,
                                              [&](const StyledTable& table) { painter.Draw(table); });
}

}  // namespace XlsxMultiplatform
