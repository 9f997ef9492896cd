/*
 * Answers which pixel boxes touch an area by handing them to a RangeIndex as ranges of rows and
 * columns.
 */
#include "model/box_index.h"

#include <iterator>

#include "base/numbers.h"
#include "draw/geometry.h"

namespace XlsxMultiplatform {
namespace {

MyCellBounds PixelsOf(const Z_RECTD& box) {
  // Both ends are inclusive: a box from 10.2 to 15.7 covers pixels 10 to 15, so an area starting
  // at 15.9 still finds it.
  const auto pixel = Truncate<std::uint32_t>;
  return {pixel(box.y), pixel(Bottom(box)), pixel(box.x), pixel(Right(box))};
}

}  // namespace

BoxIndex::BoxIndex(std::span<const Z_RECTD> boxes) {
  std::vector<MyCellBounds> ranges;
  std::ranges::transform(boxes, std::back_inserter(ranges), PixelsOf);
  m_index = RangeIndex(ranges);
}

std::vector<std::size_t> BoxIndex::FindTouching(const Z_RECTD& area, const AbortPoll& poll) const {
  return m_index.FindIntersecting(PixelsOf(area), poll);
}

}  // namespace XlsxMultiplatform
