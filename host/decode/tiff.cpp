/*
 * Decodes a TIFF held in memory into an Image. DecodeTiff wraps the bytes in a MemoryFile, and
 * Open gives libtiff callbacks that read and seek in it. The library writes packed pixels into the
 * bitmap's own memory, where Straight's result replaces each one. The MemoryFile must outlive the
 * TIFF handle, which keeps a pointer to it.
 */
#include <tiffio.h>

#include <algorithm>
#include <memory>
#include <new>

#include "decode/image.h"

namespace zfx {
namespace {

using OwnedTiff = std::unique_ptr<TIFF, decltype(&TIFFClose)>;

MemoryFile& FileOf(thandle_t handle) { return *static_cast<MemoryFile*>(handle); }

tmsize_t Read(thandle_t handle, void* buffer, tmsize_t size) {
  return static_cast<tmsize_t>(FileOf(handle).Read(buffer, size));
}

tmsize_t RefuseWrite(thandle_t /*handle*/, void* /*buffer*/, tmsize_t /*size*/) { return -1; }

toff_t Size(thandle_t handle) { return FileOf(handle).bytes.size(); }

// toff_t is unsigned, so a step back arrives as a huge offset and the addition wraps to the right
// place: from 100, a step of -20 gives 80. A position past the end is kept, and Read then gives 0
// bytes.
toff_t Seek(thandle_t handle, toff_t offset, int origin) {
  MemoryFile& file = FileOf(handle);
  if (origin != SEEK_SET) offset += origin == SEEK_CUR ? file.position : Size(handle);
  return file.position = offset;
}

int Close(thandle_t /*handle*/) { return 0; }

/// The library's handlers print, and belong to the whole process.
void SilenceLibrary() {
  [[maybe_unused]] static const auto errorHandler = TIFFSetErrorHandler(nullptr);
  [[maybe_unused]] static const auto warningHandler = TIFFSetWarningHandler(nullptr);
}

OwnedTiff Open(MemoryFile& input) {
  SilenceLibrary();
  const std::unique_ptr<TIFFOpenOptions, decltype(&TIFFOpenOptionsFree)> options(TIFFOpenOptionsAlloc(),
                                                                                 TIFFOpenOptionsFree);
  if (!options) throw std::bad_alloc();
  // A tile may claim to be far larger than its image.
  TIFFOpenOptionsSetMaxSingleMemAlloc(options.get(), kMaxImagePixels * sizeof(Pixel));
  return {TIFFClientOpenExt("picture", "r", &input, Read, RefuseWrite, Seek, Close, Size, nullptr, nullptr,
                            options.get()),
          TIFFClose};
}

/// The library's pixels have their colours multiplied by their alpha.
Pixel Straight(std::uint32_t packed) {
  const std::uint32_t alpha = TIFFGetA(packed);
  // A colour of 64 at alpha 128 becomes 64 * 255 / 128 = 127. The cap is for a colour above its
  // alpha: 200 at alpha 100 would give 510.
  const auto divide = [alpha](std::uint32_t color) {
    return static_cast<std::uint8_t>(alpha == 0 ? 0 : std::min(color * 255 / alpha, 255U));
  };
  return {divide(TIFFGetB(packed)), divide(TIFFGetG(packed)), divide(TIFFGetR(packed)),
          static_cast<std::uint8_t>(alpha)};
}

}  // namespace

Image DecodeTiff(Bytes file) {
  MemoryFile input{file};
  const OwnedTiff tiff = Open(input);
  Require(tiff != nullptr);
  // A missing tag leaves its zero, which Image's constructor refuses with BadImage.
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width);
  TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height);
  // Rows of 32-bit pixels have no padding, so the library decodes straight into the bitmap.
  Image image(width, height, true);
  auto* const raster = reinterpret_cast<std::uint32_t*>(image.Row(0));
  constexpr int kStopOnError = 1;
  Require(TIFFReadRGBAImageOriented(tiff.get(), width, height, raster, ORIENTATION_TOPLEFT, kStopOnError) !=
          0);
  // Each packed pixel is read before Set overwrites the same four bytes. The index fits in 32
  // bits, as Image allows at most 50,000,000 pixels.
  for (std::uint32_t y = 0; y < height; ++y) {
    for (std::uint32_t x = 0; x < width; ++x) image.Set(x, y, Straight(raster[y * width + x]));
  }
  return image;
}

}  // namespace zfx
