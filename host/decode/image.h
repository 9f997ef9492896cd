// What the decoders share. Each throws BadImage for a file that it cannot read, and std::bad_alloc for an
// image that is too large.
#pragma once

#include <zembra/kernel.h>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <span>
#include <utility>

namespace zfx {

using Bytes = std::span<const std::uint8_t>;

class BadImage : public std::exception {};

inline void Require(bool condition) {
  if (!condition) throw BadImage();
}

/// A few bytes can claim any size. This is a large camera's photograph, and takes 200 MB.
inline constexpr std::int64_t kMaxImagePixels = 50'000'000;

struct Pixel {
  std::uint8_t blue = 0;
  std::uint8_t green = 0;
  std::uint8_t red = 0;
  std::uint8_t alpha = 255;
};

/// A toolkit bitmap while it is decoded. It starts black, and transparent when it can be.
class Image {
 public:
  Image(std::int64_t width, std::int64_t height, bool hasAlpha);
  Image(Image&& other) noexcept : m_bitmap(other.Release()) {}
  Image& operator=(Image&&) = delete;
  ~Image() { Z_FreeBitmap(&m_bitmap); }

  std::int32_t Width() const { return m_bitmap.Width; }
  std::int32_t Height() const { return m_bitmap.Height; }
  std::int32_t Stride() const { return static_cast<std::int32_t>(m_bitmap.BytesPerLine); }
  std::uint8_t* Row(std::int32_t y) { return Z_GetBitmapRow(&m_bitmap, y); }
  /// A place outside the image is passed over.
  void Set(std::int64_t x, std::int64_t y, Pixel pixel);

  _BITMAPHANDLE Release() { return std::exchange(m_bitmap, {}); }

 private:
  _BITMAPHANDLE m_bitmap{};
};

/// An image file for the libraries that pull their input through a callback.
struct MemoryFile {
  Bytes bytes;
  std::uint64_t position = 0;

  /// Gives the bytes copied: fewer than `size` at the end.
  std::size_t Read(void* buffer, std::size_t size);
};

Image DecodeBmp(Bytes file);
/// The first frame.
Image DecodeGif(Bytes file);
Image DecodeJpeg(Bytes file);
Image DecodePng(Bytes file);
/// The first page.
Image DecodeTiff(Bytes file);

}  // namespace zfx
