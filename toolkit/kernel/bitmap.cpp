#include "kernel/bitmap.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <new>

#include "kernel/guarded.h"

namespace zbkrn {
namespace {

/// An A0 page at 300 dpi takes 400 MB. Beyond a gigabyte the system would promise memory that it may not
/// have.
constexpr std::uint64_t kMaxBitmapBytes = std::uint64_t{1} << 30;

std::uint64_t SizeInBytes(const _BITMAPHANDLE& bitmap) {
  return std::uint64_t{bitmap.BytesPerLine} * static_cast<std::uint64_t>(bitmap.Height);
}

/// The bytes that pad the rows are zero, so that equal images are equal in every byte.
void ClearPadding(const _BITMAPHANDLE& bitmap) {
  const std::size_t padding = bitmap.BytesPerLine - bitmap.Width * BytesPerPixel(bitmap);
  if (padding == 0) return;
  for (std::int32_t y = 0; y < bitmap.Height; ++y) std::memset(PixelAt(bitmap, bitmap.Width, y), 0, padding);
}

void ReplacePixels(_BITMAPHANDLE& bitmap, _BITMAPHANDLE replacement) {
  replacement.XResolution = bitmap.XResolution;
  replacement.YResolution = bitmap.YResolution;
  Z_FreeBitmap(&bitmap);
  bitmap = replacement;
}

}  // namespace

Bitmap::Bitmap(std::int32_t width, std::int32_t height, std::int32_t bitsPerPixel) {
  if (Z_AllocBitmapPixels(&m_handle, width, height, bitsPerPixel) != Z_SUCCESS) throw std::bad_alloc();
}

}  // namespace zbkrn

using namespace zbkrn;

int32_t Z_SetBitmapHeader(_BITMAPHANDLE* bitmap, int32_t width, int32_t height, int32_t bitsPerPixel) {
  if (!bitmap || width <= 0 || height <= 0 || (bitsPerPixel != 24 && bitsPerPixel != 32)) {
    return Z_ERROR_INVALID_ARGUMENT;
  }
  const std::int64_t bytesPerLine = (std::int64_t{width} * bitsPerPixel + 31) / 32 * 4;
  if (bytesPerLine > UINT32_MAX) return Z_ERROR_NO_MEMORY;
  *bitmap = {.uStructSize = sizeof *bitmap,
             .Width = width,
             .Height = height,
             .BitsPerPixel = bitsPerPixel,
             .BytesPerLine = static_cast<std::uint32_t>(bytesPerLine),
             .XResolution = kDefaultDpi,
             .YResolution = kDefaultDpi};
  return Z_SUCCESS;
}

int32_t Z_AllocBitmapPixels(_BITMAPHANDLE* bitmap, int32_t width, int32_t height, int32_t bitsPerPixel) {
  const std::int32_t result = Z_SetBitmapHeader(bitmap, width, height, bitsPerPixel);
  if (result != Z_SUCCESS) return result;
  if (SizeInBytes(*bitmap) > kMaxBitmapBytes) return Z_ERROR_NO_MEMORY;
  bitmap->pData = static_cast<std::uint8_t*>(Z_LocalAllocRaw(SizeInBytes(*bitmap)));
  if (!bitmap->pData) return Z_ERROR_NO_MEMORY;
  bitmap->Flags |= Z_BITMAP_ALLOCATED;
  ClearPadding(*bitmap);
  return Z_SUCCESS;
}

void Z_FreeBitmap(_BITMAPHANDLE* bitmap) {
  if (!HasPixels(bitmap)) return;
  Z_LocalFree(std::exchange(bitmap->pData, nullptr));
  bitmap->Flags &= ~Z_BITMAP_ALLOCATED;
}

int32_t Z_CopyBitmap(_BITMAPHANDLE* copy, const _BITMAPHANDLE* bitmap) {
  if (!HasPixels(bitmap)) return Z_ERROR_NO_BITMAP;
  if (copy == bitmap) return Z_ERROR_INVALID_ARGUMENT;
  const std::int32_t result = Z_AllocBitmapPixels(copy, bitmap->Width, bitmap->Height, bitmap->BitsPerPixel);
  if (result != Z_SUCCESS) return result;
  std::memcpy(copy->pData, bitmap->pData, SizeInBytes(*bitmap));
  copy->XResolution = bitmap->XResolution;
  copy->YResolution = bitmap->YResolution;
  return Z_SUCCESS;
}

int32_t Z_FillBitmap(_BITMAPHANDLE* bitmap, uint32_t color) {
  if (!HasPixels(bitmap)) return Z_ERROR_NO_BITMAP;
  const auto byteAt = [color](int shift) { return static_cast<std::uint8_t>(color >> shift); };
  const std::array pixel = {byteAt(16), byteAt(8), byteAt(0), byteAt(24)};
  for (std::int32_t x = 0; x < bitmap->Width; ++x) {
    std::copy_n(pixel.begin(), BytesPerPixel(*bitmap), PixelAt(*bitmap, x, 0));
  }
  for (std::int32_t y = 1; y < bitmap->Height; ++y) {
    std::memcpy(PixelAt(*bitmap, 0, y), bitmap->pData, bitmap->BytesPerLine);
  }
  return Z_SUCCESS;
}

uint8_t* Z_GetBitmapRow(const _BITMAPHANDLE* bitmap, int32_t row) {
  return HasPixels(bitmap) && row >= 0 && row < bitmap->Height ? PixelAt(*bitmap, 0, row) : nullptr;
}

int32_t Z_SizeBitmap(_BITMAPHANDLE* bitmap, int32_t width, int32_t height) {
  if (!HasPixels(bitmap)) return Z_ERROR_NO_BITMAP;
  if (width <= 0 || height <= 0) return Z_ERROR_INVALID_ARGUMENT;
  if (width == bitmap->Width && height == bitmap->Height) return Z_SUCCESS;
  const Z_RECTD whole = {0, 0, static_cast<double>(bitmap->Width), static_cast<double>(bitmap->Height)};
  return Guarded([&] { ReplacePixels(*bitmap, Resample(*bitmap, whole, width, height).Release()); });
}

int32_t Z_FlipBitmap(_BITMAPHANDLE* bitmap) {
  if (!HasPixels(bitmap)) return Z_ERROR_NO_BITMAP;
  for (std::int32_t top = 0, bottom = bitmap->Height - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(PixelAt(*bitmap, 0, top), PixelAt(*bitmap, bitmap->Width, top),
                     PixelAt(*bitmap, 0, bottom));
  }
  return Z_SUCCESS;
}

int32_t Z_ReverseBitmap(_BITMAPHANDLE* bitmap) {
  if (!HasPixels(bitmap)) return Z_ERROR_NO_BITMAP;
  for (std::int32_t y = 0; y < bitmap->Height; ++y) {
    for (std::int32_t left = 0, right = bitmap->Width - 1; left < right; ++left, --right) {
      std::swap_ranges(PixelAt(*bitmap, left, y), PixelAt(*bitmap, left + 1, y), PixelAt(*bitmap, right, y));
    }
  }
  return Z_SUCCESS;
}

int32_t Z_GetDefaultDpiX() { return kDefaultDpi; }

int32_t Z_GetDefaultDpiY() { return kDefaultDpi; }
