/*
 * Makes the zeroed bitmap that the decoders fill, and serves a file's bytes to libraries that read
 * through callbacks.
 */
#include "decode/image.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace zfx {

Image::Image(std::int64_t width, std::int64_t height, bool hasAlpha) {
  Require(width > 0 && height > 0);
  // Dividing keeps the product from overflowing. This test comes first, so neither side exceeds
  // 50,000,000 when it is cast to 32 bits.
  if (width > kMaxImagePixels / height ||
      Z_AllocBitmapPixels(&m_bitmap, static_cast<std::int32_t>(width), static_cast<std::int32_t>(height),
                          hasAlpha ? 32 : 24) != Z_SUCCESS) {
    throw std::bad_alloc();
  }
  std::memset(m_bitmap.pData, 0, std::size_t{m_bitmap.BytesPerLine} * m_bitmap.Height);
}

void Image::Set(std::int64_t x, std::int64_t y, Pixel pixel) {
  if (x < 0 || x >= Width() || y < 0 || y >= Height()) return;
  const int size = m_bitmap.BitsPerPixel / 8;
  std::memcpy(m_bitmap.pData + y * Stride() + x * size, &pixel, size);
}

std::size_t MemoryFile::Read(void* buffer, std::size_t size) {
  // A seek may have put the position past the end, and the subtraction below would then wrap.
  if (position >= bytes.size()) return 0;
  size = std::min<std::size_t>(size, bytes.size() - position);
  std::memcpy(buffer, &bytes[position], size);
  position += size;
  return size;
}

}  // namespace zfx
