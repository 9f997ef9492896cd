/*
 * Decodes a PNG held in memory with libpng's simplified API, straight into an Image's rows.
 */
#include <png.h>

#include <memory>

#include "decode/image.h"

namespace zfx {

Image DecodePng(Bytes file) {
  png_image png{.version = PNG_IMAGE_VERSION};
  const std::unique_ptr<png_image, decltype(&png_image_free)> owner(&png, png_image_free);
  Require(png_image_begin_read_from_memory(&png, file.data(), file.size()) != 0);
  const bool hasAlpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  Image image(png.width, png.height, hasAlpha);
  // The begin call put the file's own format here, so hasAlpha has to be read before this
  // overwrites it.
  png.format = hasAlpha ? PNG_FORMAT_BGRA : PNG_FORMAT_BGR;
  png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
  Require(png_image_finish_read(&png, nullptr, image.Row(0), image.Stride(), nullptr) != 0);
  return image;
}

}  // namespace zfx
