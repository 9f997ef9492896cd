#pragma once

#include <zembra/kernel.h>

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <utility>

#include "base/abort_poll.h"

namespace XlsxMultiplatform {

/// Owns a toolkit bitmap. A default one has no pixels.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(Bitmap&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
  Bitmap& operator=(Bitmap&& other) noexcept {
    std::swap(m_handle, other.m_handle);
    return *this;
  }
  ~Bitmap() { Z_FreeBitmap(&m_handle); }

  bool HasPixels() const { return (m_handle.Flags & Z_BITMAP_ALLOCATED) != 0; }
  std::int32_t Width() const { return m_handle.Width; }
  std::int32_t Height() const { return m_handle.Height; }
  Z_RECTD Area() const { return {0, 0, static_cast<double>(Width()), static_cast<double>(Height())}; }

  _BITMAPHANDLE* Handle() { return &m_handle; }
  const _BITMAPHANDLE* Handle() const { return &m_handle; }

 private:
  _BITMAPHANDLE m_handle{};
};

/// A copy of the image that is at most `width` by `height` pixels. A large image is shrunk a band of rows at
/// a time, and each band is paid for before it is made.
Bitmap ShrunkCopy(const Bitmap& image, std::int32_t width, std::int32_t height, const AbortPoll& poll);

/// The colour order that a host's decoder is asked for.
enum class ColorOrder : std::int32_t { Rgb = 0, Bgr = 1 };

/// Has the host decode an image file held in memory. Throws the host's status when it refuses.
using ImageDecoder = std::function<Bitmap(std::span<const std::uint8_t> file, ColorOrder order)>;

/// The picture that a relationship of the part being drawn names, or null when it is missing or the host
/// cannot decode it. It stays valid until the next call.
using PictureLoader = std::function<const Bitmap*(std::string_view relationshipId)>;

}  // namespace XlsxMultiplatform
