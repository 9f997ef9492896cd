/*
 * Cuts a sheet's extent into column strips and row strips, which cross to make the pages.
 * SetSheetBounds picks a page size, has each axis cut either at fixed steps or between grid lines,
 * and stores the strips before it derives the sheet's rectangle from their ends. It reads the grid
 * and the text extent as they stand, so both must be complete by then. GetPrintScale changes
 * nothing and measures the grid against the same inner page size.
 */
#include "load/page_cutter.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "base/status.h"

namespace XlsxMultiplatform {
namespace {

using Strips = std::vector<PageStrip>;

constexpr double kSmallestScale = 0.1;
constexpr double kLargestScale = 4;

/// A sheet up to this many pages wide is left on one wider page instead of spilling a little onto a second.
constexpr double kWidestUncutSheet = 1.3;

/// Lengths this close are equal.
constexpr double kTolerance = 1e-5;

// At least 1 each way even when the margins use up the page: CutEvenly steps by this size and
// GetPrintScale divides by it.
PageSize InsideMargins(const XlsxOptions& options) {
  return {std::max(Round(options.dPageWidth - options.dLeftMargin - options.dRightMargin), 1),
          std::max(Round(options.dPageHeight - options.dTopMargin - options.dBottomMargin), 1)};
}

PageSize GetPageDimensions(const XlsxOptions& options, const Z_RECTD& sheetSize) {
  if (options.uFlags != PageLayout::SheetSize) return InsideMargins(options);
  return {std::max(Round(sheetSize.width), Truncate(options.uXResolution * kLetterInches.x)),
          std::max(Round(sheetSize.height), Truncate(options.uYResolution * kLetterInches.y))};
}

void AddStrip(Strips& strips, std::int32_t start, std::int32_t size) {
  if (strips.size() == limits::kMaxPageStrips || size > limits::kMaxSheetExtent) {
    throw Failure(Status::NoMemory);
  }
  strips.push_back({start, size});
}

// The first strip is added whatever the extent, so 0 still gives one page; 250 on pages of 100
// gives strips at 0, 100 and 200.
Strips CutEvenly(double extent, std::int32_t pageSize) {
  Strips strips;
  for (std::int32_t start = 0; start == 0 || start < Round(extent); start += pageSize) {
    AddStrip(strips, start, pageSize);
  }
  return strips;
}

struct Interval {
  double start = 0;
  double end = 0;
};

/// The line that lies at `offset`; past the grid's last they go on at the default size.
Interval LineAround(const GridAxis& axis, double offset) {
  const std::uint32_t line = axis.LineAt(offset);
  if (line <= axis.Count()) return {axis.Offset(line), axis.Offset(line) + axis.Size(line)};
  // With the grid ending at 100 and a default size of 20, offset 150 falls in the line from 140 to
  // 160. The minimum of 1 keeps fmod from dividing by zero.
  const double step = std::max(axis.DefaultSize(), 1.0);
  const double start = offset - std::fmod(offset - axis.Span(1, axis.Count()), step);
  return {start, start + step};
}

/// A strip ends before the line that would overflow it; a line larger than a page gets a strip of its own
/// size. The last strip is a full page.
Strips CutBetweenLines(const GridAxis& axis, double extent, std::int32_t pageSize) {
  // Lines of 30 up to 210 on pages of 100 give strips {0, 90}, {90, 90} and {180, 100}.
  Strips strips;
  double start = 0;
  while (extent - start > pageSize + kTolerance) {
    const Interval overflowing = LineAround(axis, start + pageSize + kTolerance);
    // When the overflowing line begins where the strip does, ending before it would give an empty
    // strip and the loop would never advance.
    const double end = Round(overflowing.start - start) > 0 ? overflowing.start : overflowing.end;
    AddStrip(strips, Round(start), Round(end - start));
    start = end;
  }
  if (strips.empty() || extent - start > kTolerance) AddStrip(strips, Round(start), pageSize);
  return strips;
}

Strips CutColumns(const XlsxOptions& options, const GridAxis& columns, double extent,
                  std::int32_t pageWidth) {
  const std::int32_t sheetWidth = std::max(Round(extent), 1);
  if (options.bUseSheetWidth) return {{0, sheetWidth}};
  if (options.bClipCells) return CutEvenly(extent, pageWidth);
  // On a page of 700, a sheet of 900 stays one strip of 900, while one of 920 is cut.
  if (extent <= kWidestUncutSheet * pageWidth) return {{0, std::max(sheetWidth, pageWidth)}};
  return CutBetweenLines(columns, extent, pageWidth);
}

Strips CutRows(const XlsxOptions& options, const GridAxis& rows, std::int32_t pageHeight) {
  return options.bClipCells ? CutEvenly(rows.Total(), pageHeight)
                            : CutBetweenLines(rows, rows.Total(), pageHeight);
}

// Needs at least one strip; adds as double so that the sum cannot overflow the integers.
double EndOf(const Strips& strips) { return static_cast<double>(strips.back().start) + strips.back().size; }

SheetPages OnePage(PageSize size) { return {{{0, size.width}}, {{0, size.height}}, false, {}}; }

}  // namespace

double GetPrintScale(const XlsxOptions& options, const PageSetup& setup, const XlsxGrid& grid) {
  if (!options.IsPaged()) return 1;
  // A stated scale wins over fitting to pages: 0 counts as unscaled, and 5 percent is raised to
  // 0.1.
  if (setup.scalePercent) {
    return *setup.scalePercent == 0 ? 1
                                    : std::clamp(*setup.scalePercent / 100, kSmallestScale, kLargestScale);
  }
  if (!setup.fitToPage || options.bUseSheetWidth) return 1;
  const PageSize page = InsideMargins(options);
  const auto overflow = [](double extent, double pages, std::int32_t pageSize) {
    return pages > 0 ? extent / (pages * pageSize) : 0;
  };
  // A page count of 0 leaves that direction free, and the 1.0 prevents enlarging. A width of 1500
  // on one page of 600 overflows 2.5 times, giving 0.4.
  const double most = std::max({overflow(grid.columns.Total(), setup.fitWidth, page.width),
                                overflow(grid.rows.Total(), setup.fitHeight, page.height), 1.0});
  return std::max(1 / most, kSmallestScale);
}

void SetSheetBounds(const XlsxOptions& options, MyWorksheet& sheet) {
  const XlsxGrid& grid = sheet.grid;
  // Text may run past the last column, so the width to cut can exceed the grid's.
  const Z_RECTD size{0, 0, std::max(grid.columns.Total(), sheet.xCellTextMax), grid.rows.Total()};
  if (!(std::max(size.width, size.height) < limits::kMaxSheetExtent)) throw Failure(Status::NoMemory);

  const bool isEmpty = sheet.IsEmptySheet();
  const PageSize page = isEmpty ? InsideMargins(options) : GetPageDimensions(options, size);
  const bool isCut = options.IsPaged() && !isEmpty;
  sheet.pages = isCut ? SheetPages{CutColumns(options, grid.columns, size.width, page.width),
                                   CutRows(options, grid.rows, page.height),
                                   options.bPageOrderDownThenOver,
                                   {}}
                      : OnePage(page);
  // Cut sheets include the blank rest of their last strips; an uncut sheet with content keeps its
  // own size, even if its page is larger.
  sheet.rcSheetSize =
      isCut || isEmpty ? Z_RECTD{0, 0, EndOf(sheet.pages.columns), EndOf(sheet.pages.rows)} : size;
}

}  // namespace XlsxMultiplatform
