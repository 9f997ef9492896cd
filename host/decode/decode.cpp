/*
 * Picks a decoder by the first bytes of the file and reports its outcome as a status code.
 * Decoders signal failure by throwing, and LoadFromMemory turns those exceptions into codes for
 * its caller.
 */
#include "decode/decode.h"

#include <new>
#include <string_view>

#include "decode/image.h"

namespace zfx {
namespace {

using namespace std::string_view_literals;

struct Decoder {
  std::string_view signature;
  Image (*decode)(Bytes file);
};

// The TIFF signatures contain a zero byte, so they need the sv suffix to keep their full length.
constexpr Decoder kDecoders[] = {
    {"\x89PNG", DecodePng}, {"\xFF\xD8\xFF", DecodeJpeg}, {"GIF8", DecodeGif},
    {"BM", DecodeBmp},      {"II*\0"sv, DecodeTiff},      {"MM\0*"sv, DecodeTiff},
};

/// Null for a format that is not known.
const Decoder* FindDecoder(Bytes file) {
  const std::string_view text(reinterpret_cast<const char*>(file.data()), file.size());
  for (const Decoder& decoder : kDecoders) {
    if (text.starts_with(decoder.signature)) return &decoder;
  }
  return nullptr;
}

}  // namespace

// A decoder may throw only the two kinds caught below: being noexcept, this function would end the
// program on another.
std::int32_t LoadFromMemory(const std::uint8_t* file, _BITMAPHANDLE* bitmap, std::uint32_t /*structSize*/,
                            std::int32_t /*bitsPerPixel*/, std::int32_t /*order*/, std::size_t size,
                            void* /*loadOption*/, _FILEINFO* /*info*/) noexcept {
  const Decoder* decoder = FindDecoder({file, size});
  if (!decoder) return Z_ERROR_FILE_FORMAT;
  try {
    *bitmap = decoder->decode({file, size}).Release();
    return Z_SUCCESS;
  } catch (const BadImage&) {
    return Z_ERROR_FILE_READ;
  } catch (const std::bad_alloc&) {
    return Z_ERROR_NO_MEMORY;
  }
}

}  // namespace zfx
