// Bitmaps as the toolkit's own code handles them.
#pragma once

#include <zembra/kernel.h>

#include <cstdint>
#include <utility>

namespace zbkrn {

/// Where each channel is among the bytes of a pixel.
enum Channel { kBlue, kGreen, kRed, kAlpha };

/// The resolution of the screen, of new bitmaps and of the drawing engine.
constexpr std::int32_t kDefaultDpi = 96;

inline bool HasPixels(const _BITMAPHANDLE* bitmap) {
  return bitmap && (bitmap->Flags & Z_BITMAP_ALLOCATED) && bitmap->pData;
}

inline bool HasAlpha(const _BITMAPHANDLE& bitmap) { return bitmap.BitsPerPixel == 32; }

inline std::size_t BytesPerPixel(const _BITMAPHANDLE& bitmap) { return bitmap.BitsPerPixel / 8; }

/// The pixel must exist.
inline std::uint8_t* PixelAt(const _BITMAPHANDLE& bitmap, std::size_t x, std::size_t y) {
  return bitmap.pData + y * bitmap.BytesPerLine + x * BytesPerPixel(bitmap);
}

/// Owns the pixels of a new bitmap. Throws std::bad_alloc when they cannot be had.
class Bitmap {
 public:
  Bitmap(std::int32_t width, std::int32_t height, std::int32_t bitsPerPixel);
  Bitmap(Bitmap&& other) noexcept : m_handle(other.Release()) {}
  Bitmap& operator=(Bitmap&&) = delete;
  ~Bitmap() { Z_FreeBitmap(&m_handle); }

  const _BITMAPHANDLE& Handle() const { return m_handle; }
  _BITMAPHANDLE Release() { return std::exchange(m_handle, {}); }

 private:
  _BITMAPHANDLE m_handle{};
};

/// `area` of the source, in its pixels, as a new image: averaged where it shrinks, interpolated where it
/// grows. The area must be finite; where it reaches past the source, the source's edge is repeated.
Bitmap Resample(const _BITMAPHANDLE& source, const Z_RECTD& area, std::int32_t width, std::int32_t height);

}  // namespace zbkrn
