#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace XlsxMultiplatform {

/// In pixels.
struct PageSize {
  std::int32_t width = 0;
  std::int32_t height = 0;
};

/// One page of a sheet, in pixels and without the margins.
struct _PAGEINFO {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t x = 0;  ///< minus the page's left edge on the sheet
  std::int32_t y = 0;  ///< minus its top edge

  bool operator==(const _PAGEINFO&) const = default;
};

/// The columns, or the rows, that share their pages.
struct PageStrip {
  std::int32_t start = 0;
  std::int32_t size = 0;
};

/// Pages that follow each other in the order of a sheet's cut pages.
struct PageRun {
  std::int64_t first = 0;  ///< its place among the cut pages
  std::int64_t count = 0;
  std::int64_t keptBefore = 0;  ///< the pages of the runs before it
};

/// The pages of a sheet: each column strip crossed with each row strip, less those on which nothing would be
/// drawn.
struct SheetPages {
  std::vector<PageStrip> columns;
  std::vector<PageStrip> rows;
  bool isDownThenOver = false;
  /// The pages that are kept, rising; empty when all of them are.
  std::vector<PageRun> kept;

  std::int64_t CutCount() const { return static_cast<std::int64_t>(columns.size() * rows.size()); }
  std::int64_t Count() const {
    return kept.empty() ? CutCount() : kept.back().keptBefore + kept.back().count;
  }

  /// The place among the cut pages of the page that crosses these strips.
  std::int64_t PlaceOf(std::size_t column, std::size_t row) const {
    return static_cast<std::int64_t>(isDownThenOver ? column * rows.size() + row
                                                    : row * columns.size() + column);
  }

  /// `index` counts the kept pages from 0 and is below Count().
  _PAGEINFO operator[](std::size_t index) const { return Cut(KeptPlace(static_cast<std::int64_t>(index))); }

  /// `place` counts the cut pages from 0 and is below CutCount().
  _PAGEINFO Cut(std::int64_t place) const {
    const auto at = static_cast<std::size_t>(place);
    const PageStrip& column = columns[isDownThenOver ? at / rows.size() : at % columns.size()];
    const PageStrip& row = rows[isDownThenOver ? at % rows.size() : at / columns.size()];
    return {column.size, row.size, -column.start, -row.start};
  }

 private:
  std::int64_t KeptPlace(std::int64_t index) const {
    if (kept.empty()) return index;
    const auto run = std::ranges::upper_bound(kept, index, {}, &PageRun::keptBefore) - 1;
    return run->first + index - run->keptBefore;
  }
};

}  // namespace XlsxMultiplatform
