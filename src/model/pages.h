#pragma once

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

/// The pages of a sheet: each column strip crossed with each row strip.
struct SheetPages {
  std::vector<PageStrip> columns;
  std::vector<PageStrip> rows;
  bool isDownThenOver = false;

  std::int64_t Count() const { return static_cast<std::int64_t>(columns.size() * rows.size()); }

  /// `index` counts from 0 and is below Count().
  _PAGEINFO operator[](std::size_t index) const {
    const PageStrip& column = columns[isDownThenOver ? index / rows.size() : index % columns.size()];
    const PageStrip& row = rows[isDownThenOver ? index % rows.size() : index / columns.size()];
    return {column.size, row.size, -column.start, -row.start};
  }
};

}  // namespace XlsxMultiplatform
