#include "draw/bitmap.h"

#include <algorithm>
#include <cstring>

#include "base/limits.h"
#include "base/status.h"

namespace XlsxMultiplatform {
namespace {

constexpr std::uint64_t kStepsPerPixel = 1;

/// The rows from `first` up to `last`.
Bitmap RowsOf(const Bitmap& image, std::int32_t first, std::int32_t last) {
  Bitmap rows;
  Check(Z_AllocBitmapPixels(rows.Handle(), image.Width(), last - first, image.Handle()->BitsPerPixel));
  const std::size_t rowBytes = image.Handle()->BytesPerLine;
  std::memcpy(Z_GetBitmapRow(rows.Handle(), 0), Z_GetBitmapRow(image.Handle(), first),
              rowBytes * (last - first));
  return rows;
}

}  // namespace

Bitmap ShrunkCopy(const Bitmap& image, std::int32_t width, std::int32_t height, const AbortPoll& poll) {
  width = std::min(image.Width(), width);
  height = std::min(image.Height(), height);
  Bitmap copy;
  if (width == image.Width() && height == image.Height()) {
    poll.Charge(kStepsPerPixel * image.Width() * image.Height());
    Check(Z_CopyBitmap(copy.Handle(), image.Handle()));
    return copy;
  }
  Check(Z_AllocBitmapPixels(copy.Handle(), width, height, image.Handle()->BitsPerPixel));
  const auto sourceRow = [&](std::int64_t row) {
    return static_cast<std::int32_t>(row * image.Height() / height);
  };
  const std::int64_t bandRows =
      std::max<std::int64_t>(limits::kPixelsBetweenPolls / image.Width() * height / image.Height(), 1);
  for (std::int32_t top = 0; top < height; top += static_cast<std::int32_t>(bandRows)) {
    const auto bottom = static_cast<std::int32_t>(std::min<std::int64_t>(top + bandRows, height));
    const std::int32_t first = sourceRow(top);
    const std::int32_t last = bottom == height ? image.Height() : sourceRow(bottom);
    poll.Charge(kStepsPerPixel * image.Width() * (last - first));
    Bitmap band = RowsOf(image, first, last);
    Check(Z_SizeBitmap(band.Handle(), width, bottom - top));
    std::memcpy(Z_GetBitmapRow(copy.Handle(), top), Z_GetBitmapRow(band.Handle(), 0),
                std::size_t{copy.Handle()->BytesPerLine} * (bottom - top));
  }
  copy.Handle()->XResolution = image.Handle()->XResolution;
  copy.Handle()->YResolution = image.Handle()->YResolution;
  return copy;
}

}  // namespace XlsxMultiplatform
