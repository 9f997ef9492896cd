#pragma once

#include <zembra/kernel.h>

#include "model/range_index.h"

namespace XlsxMultiplatform {

/// A RangeIndex of boxes in grid pixels. It counts in whole pixels, so it may also answer a box that just
/// misses.
class BoxIndex {
 public:
  BoxIndex() = default;
  explicit BoxIndex(std::span<const Z_RECTD> boxes);

  /// Places in the list, rising.
  std::vector<std::size_t> FindTouching(const Z_RECTD& area, const AbortPoll& poll) const;

 private:
  RangeIndex m_index;
};

}  // namespace XlsxMultiplatform
