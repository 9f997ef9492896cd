/*
 * Works out which cells each part of a table style covers. The constructors reduce tables and
 * pivot tables to the same few members, so that the rest need not tell them apart. GetBands asks
 * GetArea for the outline of a part, cuts it to the table and gives up early when it misses the
 * window. Only then does it split stripes and pivot groups into single bands, starting near the
 * window instead of at the top of the table.
 */
#include "model/styled_table.h"

#include <algorithm>

namespace XlsxMultiplatform {
namespace {

using enum TablePart;

// The first row and column lie past the last, so any intersection with it is empty too.
constexpr MyCellBounds kNoCells{1, 0, 1, 0};

/// The numbers from `begin` up to, but without, `end`.
struct Stretch {
  std::uint32_t begin = 0;
  std::uint32_t end = 0;
};

/// The first or the second stripes of a pattern that starts at `origin`: those that reach into `window`, cut
/// to `body`.
std::vector<Stretch> GetStripes(StripeSizes sizes, bool isSecond, std::uint32_t origin, Stretch body,
                                Stretch window) {
  // Must be above 0: the code below divides by it and steps by it.
  const std::uint32_t period = sizes.first + sizes.second;
  const std::uint32_t size = isSecond ? sizes.second : sizes.first;
  const Stretch wanted{std::max(body.begin, window.begin), std::min(body.end, window.end)};
  std::uint32_t begin = origin + (isSecond ? sizes.first : 0);
  // Skips whole periods without passing the window's start. With sizes 2 and 1, origin 0 and a
  // window from 10, the second stripes begin at 2 and jump to 8.
  if (wanted.begin > begin) begin += (wanted.begin - begin) / period * period;

  std::vector<Stretch> stripes;
  for (; begin < wanted.end; begin += period) {
    const Stretch stripe{std::max(begin, body.begin), std::min(begin + size, body.end)};
    // The jump can land on a stripe that ends before the window, such as 8 to 9 for a window from
    // 10. One that does reach in is kept whole, from before the window if need be.
    if (stripe.end > wanted.begin) stripes.push_back(stripe);
  }
  return stripes;
}

// Counts in shown rows and turns the result back into sheet rows, so a hidden row does not use up
// a stripe. With row 5 hidden and stripes of one row from row 4, the first stripes are rows 4 and
// 7, the second 6 and 8.
std::vector<MyCellBounds> GetRowStripes(StripeSizes sizes, bool isSecond, const MyCellBounds& area,
                                        const MyCellBounds& window, const GridAxis& rows) {
  const auto shownRows = [&](const MyCellBounds& cells) {
    return Stretch{rows.CountShownBefore(cells.RowFirst), rows.CountShownBefore(cells.RowLast + 1)};
  };
  const Stretch body = shownRows(area);
  std::vector<MyCellBounds> bands;
  for (const auto [begin, end] : GetStripes(sizes, isSecond, body.begin, body, shownRows(window))) {
    bands.push_back({rows.ShownLine(begin), rows.ShownLine(end - 1), area.ColFirst, area.ColLast});
  }
  return bands;
}

// The pattern starts at `origin`, which may lie left of `area`. In a table from column 3 whose
// first column has its own format, column 3 still uses up a stripe of one, and column 4 belongs to
// the second stripes.
std::vector<MyCellBounds> GetColumnStripes(StripeSizes sizes, bool isSecond, std::uint32_t origin,
                                           const MyCellBounds& area, const MyCellBounds& window) {
  const auto columns = [](const MyCellBounds& cells) { return Stretch{cells.ColFirst, cells.ColLast + 1}; };
  std::vector<MyCellBounds> bands;
  for (const auto [begin, end] : GetStripes(sizes, isSecond, origin, columns(area), columns(window))) {
    bands.push_back({area.RowFirst, area.RowLast, begin, end - 1});
  }
  return bands;
}

}  // namespace

StyledTable::StyledTable(const TableBase& table, const TableStyle& style)
    : m_ref(table.ref),
      m_style(&style),
      m_showsLastColumn(table.showLastColumn),
      m_showsRowStripes(table.showRowStripes),
      m_showsColumnStripes(table.showColumnStripes) {}

StyledTable::StyledTable(const Table& table, const TableStyle& style)
    : StyledTable(static_cast<const TableBase&>(table), style) {
  m_headerRows = table.hasHeaderRow ? 1 : 0;
  m_showsTotalsRow = table.hasTotalsRow;
  m_showsFirstColumn = table.showFirstColumn;
}

StyledTable::StyledTable(const PivotTable& table, const TableStyle& style)
    : StyledTable(static_cast<const TableBase&>(table), style) {
  // The members are unsigned, so a negative count would wrap to a huge one; it becomes 0 here. The
  // width below is at least 1, because the right edge of the first column is found by subtracting
  // 1 from it.
  m_headerRows = m_rowsAboveStripes = std::clamp<std::int32_t>(table.firstDataRow, 0, limits::kMaxRow);
  m_firstColumnWidth = std::clamp<std::int32_t>(table.rowFieldCount, 1, limits::kMaxColumn);
  m_showsFirstColumn = table.showColHeaders;
  m_showsSubheadings = table.showRowHeaders && table.rowFieldCount > 0;
  m_rowGroups = table.rowGroups;
}

std::vector<MyCellBounds> StyledTable::GetBands(TablePart part, BandUse use, const MyCellBounds& window,
                                                const GridAxis& rows) const {
  // Header rows and row fields may number more than the table has, so an area can reach past the
  // table until it is cut here.
  const MyCellBounds area = Intersection(GetArea(part, use), m_ref);
  if (Intersection(area, window).IsEmpty()) return {};
  switch (part) {
    case FirstRowStripe:
    case SecondRowStripe:
      return GetRowStripes(m_style->rowStripes, part == SecondRowStripe, area, window, rows);
    case FirstColumnStripe:
    case SecondColumnStripe:
      return GetColumnStripes(m_style->columnStripes, part == SecondColumnStripe, m_ref.ColFirst, area,
                              window);
    case FirstSubtotalRow:
    case FirstRowSubheading: return GetGroupBands(part, area, window);
    default: return {area};
  }
}

MyCellBounds StyledTable::GetArea(TablePart part, BandUse use) const {
  const auto [top, bottom, left, right] = m_ref;
  // Column bands give way to the header only where the style has something of this use to put
  // there. If its header row has no fill, painted columns start at the top row, while their fonts
  // start below the header.
  const bool leavesHeader = use == BandUse::Text ? m_style->hasHeaderRow : m_style->headerHasFill;
  const std::uint32_t bodyTop = top + (leavesHeader ? m_headerRows : 0);
  const std::uint32_t bodyBottom = bottom - (m_showsTotalsRow && m_style->hasTotalRow ? 1 : 0);
  const std::uint32_t firstColumnRight = left + m_firstColumnWidth - 1;
  const std::uint32_t stripesLeft =
      m_showsFirstColumn && m_style->hasFirstColumn ? firstColumnRight + 1 : left;
  const std::uint32_t stripesRight = right - (m_showsLastColumn && m_style->hasLastColumn ? 1 : 0);
  const auto when = [](bool isShown, const MyCellBounds& area) { return isShown ? area : kNoCells; };

  switch (part) {
    case Unknown: return when(use == BandUse::Text, m_ref);
    case WholeTable: return m_ref;
    // Without header rows the last row is top - 1, which makes the area empty with no need for
    // `when`.
    case HeaderRow: return {top, top + m_headerRows - 1, left, right};
    case TotalRow: return when(m_showsTotalsRow, {bottom, bottom, left, right});
    case FirstColumn: return when(m_showsFirstColumn, {bodyTop, bodyBottom, left, firstColumnRight});
    case LastColumn: return when(m_showsLastColumn, {bodyTop, bodyBottom, right, right});
    case FirstRowStripe:
    case SecondRowStripe:
      return when(m_showsRowStripes, {top + m_rowsAboveStripes, bodyBottom, stripesLeft, stripesRight});
    case FirstColumnStripe:
    case SecondColumnStripe:
      return when(m_showsColumnStripes, {bodyTop, bodyBottom, stripesLeft, stripesRight});
    case FirstHeaderCell: return {top, top, left, firstColumnRight};
    case LastHeaderCell: return when(m_showsLastColumn, {top, top, right, right});
    case FirstTotalCell: return when(m_showsTotalsRow, {bottom, bottom, left, left});
    case LastTotalCell: return when(m_showsTotalsRow && m_showsLastColumn, {bottom, bottom, right, right});
    case FirstSubtotalRow: return {top + m_headerRows, bottom, left, right};
    case FirstRowSubheading: return when(m_showsSubheadings, {top + m_headerRows, bottom, left, left});
  }
  return kNoCells;
}

std::vector<MyCellBounds> StyledTable::GetGroupBands(TablePart part, const MyCellBounds& area,
                                                     const MyCellBounds& window) const {
  const auto firstRowOf = [&](const PivotRowGroup& group) { return area.RowFirst + group.firstRow; };
  // Needs the groups in rising order. For groups that start at rows 3, 7 and 12 and a window from
  // row 8 this finds 12; the step back to 7 is needed because that group may still reach into the
  // window.
  auto group = std::ranges::upper_bound(m_rowGroups, window.RowFirst, {}, firstRowOf);
  if (group != m_rowGroups.begin()) --group;

  std::vector<MyCellBounds> bands;
  for (; group != m_rowGroups.end() && firstRowOf(*group) <= std::min(window.RowLast, area.RowLast);
       ++group) {
    MyCellBounds band = area;
    if (part == FirstRowSubheading) {
      band.RowFirst = firstRowOf(*group);
      band.RowLast = band.RowFirst + group->rowCount - 1;
    } else if (group->firstSubtotalRow) {
      band.RowFirst = band.RowLast = area.RowFirst + *group->firstSubtotalRow;
    } else {
      continue;
    }
    // A group may count more rows than the table has room for.
    band = Intersection(band, area);
    if (!Intersection(band, window).IsEmpty()) bands.push_back(band);
  }
  return bands;
}

}  // namespace XlsxMultiplatform
