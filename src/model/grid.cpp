#include "model/grid.h"

#include <algorithm>

#include "base/numbers.h"
#include "draw/geometry.h"

namespace XlsxMultiplatform {

void GridAxis::AppendUpTo(std::uint32_t last, const GridData& data) {
  if (last <= m_count) return;
  if (!m_runs.empty() && m_runs.back().data == data) {
    m_runs.back().last = last;
  } else {
    m_runs.push_back({m_count + 1, last, LinesEnd(), data, CountShownBefore(m_count + 1)});
  }
  // Raised only after the new run is made, because CountShownBefore has to see its first line as
  // lying past the end.
  m_count = last;
  // This replaces whatever Extend had set, so Extend belongs after the last append.
  m_total = LinesEnd();
}

void GridAxis::EndAt(std::uint32_t last) {
  while (!m_runs.empty() && m_runs.back().first > last) m_runs.pop_back();
  m_count = std::min(m_count, last);
  if (!m_runs.empty()) m_runs.back().last = m_count;
  m_total = LinesEnd();
}

void GridAxis::Extend(double total) { m_total = std::max(m_total, total); }

void GridAxis::Scale(double factor) {
  for (Run& run : m_runs) {
    run.dOffset *= factor;
    run.data.dDimension *= factor;
  }
  m_total *= factor;
}

void GridAxis::Resize(std::span<const LineSize> sizes) {
  GridAxis resized(m_defaultSize);
  for (const Run& run : m_runs) {
    for (; !sizes.empty() && sizes.front().line <= run.last; sizes = sizes.subspan(1)) {
      GridData data = run.data;
      data.dDimension = sizes.front().size;
      resized.AppendUpTo(sizes.front().line - 1, run.data);
      resized.AppendUpTo(sizes.front().line, data);
    }
    resized.AppendUpTo(run.last, run.data);
  }
  // Carries over the space that Extend added past the last line.
  resized.m_total += m_total - LinesEnd();
  *this = std::move(resized);
}

const GridAxis::Run& GridAxis::RunOf(std::uint32_t line) const {
  // The first run that ends at or after the line holds it. Call this only for a line that Holds
  // accepts, otherwise there may be no run to refer to.
  return *std::ranges::lower_bound(m_runs, line, {}, &Run::last);
}

GridData GridAxis::Data(std::uint32_t line) const {
  if (Holds(line)) return RunOf(line).data;
  return {.dDimension = line == 0 ? 0 : m_defaultSize, .bHidden = true};
}

double GridAxis::Offset(std::uint32_t line) const {
  if (Holds(line)) return RunOf(line).OffsetOf(line);
  return line == 0 ? 0 : m_total + (line - m_count - 1) * m_defaultSize;
}

double GridAxis::Span(std::uint32_t first, std::uint32_t last) const {
  if (first > last || !Holds(first) || !Holds(last)) return 0;
  return first == last ? Size(first) : RunOf(last).OffsetOf(last + 1) - Offset(first);
}

std::uint32_t GridAxis::LineAt(double offset) const {
  // Runs of size 0 end where they start, so an offset at that very point goes on to the next run.
  const auto run = std::ranges::upper_bound(m_runs, offset, {}, &Run::End);
  if (run == m_runs.end()) return m_count + 1;
  // Past this test the offset lies strictly inside the run, so its size is above 0 and can divide.
  if (offset <= run->dOffset) return run->first;
  const auto before = Truncate<std::uint32_t>((offset - run->dOffset) / run->data.dDimension);
  return run->first + std::min(before, run->last - run->first);
}

std::uint32_t GridAxis::LastOfRun(std::uint32_t line) const { return Holds(line) ? RunOf(line).last : line; }

std::uint32_t GridAxis::CountShownBefore(std::uint32_t line) const {
  if (Holds(line)) return RunOf(line).ShownBefore(line);
  return line == 0 || m_runs.empty() ? 0 : m_runs.back().ShownEnd();
}

std::uint32_t GridAxis::ShownLine(std::uint32_t index) const {
  const auto run = std::ranges::upper_bound(m_runs, index, {}, &Run::ShownEnd);
  return run == m_runs.end() ? m_count + 1 : run->first + (index - run->shownBefore);
}

Z_RECTD XlsxGrid::GetCellDimensions(CellKey cell) const {
  return {columns.Offset(cell.col), rows.Offset(cell.row), columns.Size(cell.col), rows.Size(cell.row)};
}

Z_RECTD XlsxGrid::GetRangeDimensions(const MyCellBounds& range) const {
  return {columns.Offset(range.ColFirst), rows.Offset(range.RowFirst),
          columns.Span(range.ColFirst, std::min(range.ColLast, columns.Count())),
          rows.Span(range.RowFirst, std::min(range.RowLast, rows.Count()))};
}

MyCellBounds XlsxGrid::CellsIn(const Z_RECTD& area) const {
  constexpr double kEdge = 0.5;  // a line that ends on the edge draws its border there
  // LineAt gives Count() + 1 past the end. Only the last line is capped, so an area wholly beyond
  // the grid yields a first line above the last, an empty range.
  return {rows.LineAt(area.y - kEdge), std::min(rows.LineAt(Bottom(area)), rows.Count()),
          columns.LineAt(area.x - kEdge), std::min(columns.LineAt(Right(area)), columns.Count())};
}

}  // namespace XlsxMultiplatform
