#pragma once

#include <zfxlxu/records.h>

#include <cstddef>
#include <cstdint>

namespace zfx {

/// The host's LoadFromMemoryCallback, for PNG, JPEG, GIF, BMP and TIFF. It gives 32 bits for an image that
/// can be transparent and 24 for any other, and prints nothing whatever the bytes are. Another format is
/// Z_ERROR_FILE_FORMAT, and a damaged file of these Z_ERROR_FILE_READ.
std::int32_t LoadFromMemory(const std::uint8_t* file, _BITMAPHANDLE* bitmap, std::uint32_t structSize,
                            std::int32_t bitsPerPixel, std::int32_t order, std::size_t size, void* loadOption,
                            _FILEINFO* info) noexcept;

}  // namespace zfx
