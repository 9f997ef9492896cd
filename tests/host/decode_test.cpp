/*
 * Builds tiny images in memory, as PNG, JPEG, GIF, BMP and TIFF, and checks what LoadFromMemory
 * makes of them. Decoded turns the outcome into one string, either pixels in hex or a status, so a
 * test compares plain text. Samples pairs files with their expected pixels and serves two tests:
 * one decodes them as they are, the other damages them byte by byte. The refusal test patches or
 * builds headers that claim far more pixels than the file holds.
 */
#include "decode/decode.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <jpeglib.h>
#include <png.h>

#include <string>
#include <vector>

namespace zfx {
namespace {

using namespace std::string_literals;

/// Little-endian numbers of `size` bytes each.
std::string Numbers(int size, std::initializer_list<std::int64_t> values) {
  std::string bytes;
  for (const std::int64_t value : values) {
    // The low byte goes first: 0x7C00 in two bytes is 00 7C. A negative value keeps its sign bits,
    // so -1 in four bytes is FF FF FF FF, as a BMP height needs it.
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
  }
  return bytes;
}

/// The rows as RRGGBB or AARRGGBB, with a "/" after each; or the status.
std::string Decoded(const std::string& file) {
  // Starts at zero, so a load that fails without filling it in has no rows to print, and the text
  // is the status alone.
  _BITMAPHANDLE bitmap{};
  const std::vector<std::uint8_t> bytes(file.begin(), file.end());
  const std::int32_t status =
      LoadFromMemory(bytes.data(), &bitmap, sizeof bitmap, 0, 1, bytes.size(), nullptr, nullptr);
  std::string text = status == Z_SUCCESS ? "" : std::to_string(status);
  const int size = bitmap.BitsPerPixel / 8;
  // Four rows and columns are enough for the samples and keep the text short when a damaged header
  // yields a large image.
  for (int y = 0; y < std::min(bitmap.Height, 4); ++y) {
    for (int x = 0; x < std::min(bitmap.Width, 4); ++x) {
      // Pixels lie in memory with blue first and alpha last, so reading them backwards gives
      // AARRGGBB.
      for (int i = size - 1; i >= 0; --i) {
        text += fmt::format("{:02X}", Z_GetBitmapRow(&bitmap, y)[x * size + i]);
      }
      text += x + 1 < bitmap.Width ? " " : "/";
    }
  }
  Z_FreeBitmap(&bitmap);
  return text;
}

/// Two pixels, one above the other.
std::string Png(png_uint_32 format, const std::string& pixels) {
  png_image image{.version = PNG_IMAGE_VERSION, .width = 1, .height = 2, .format = format};
  png_alloc_size_t size = 1000;
  std::string file(size, '\0');
  // size goes in as the room in the buffer and comes back as the length of the file.
  png_image_write_to_memory(&image, file.data(), &size, 0, pixels.data(), 0, nullptr);
  return file.substr(0, size);
}

std::string Jpeg(J_COLOR_SPACE space, std::vector<std::uint8_t> pixel) {
  jpeg_error_mgr errors{};
  jpeg_compress_struct jpeg{.err = jpeg_std_error(&errors)};
  jpeg_create_compress(&jpeg);
  std::string file(2000, '\0');
  auto* buffer = reinterpret_cast<unsigned char*>(file.data());
  unsigned long size = file.size();
  // libjpeg writes into this buffer as long as the file fits. A file of more than 2000 bytes would
  // move to memory that libjpeg allocates, and the string would lack its end.
  jpeg_mem_dest(&jpeg, &buffer, &size);
  jpeg.image_width = jpeg.image_height = 1;
  jpeg.input_components = static_cast<int>(pixel.size());
  jpeg.in_color_space = space;
  // Needs the colour space set before it, and resets the other parameters, so quality and
  // progression must follow.
  jpeg_set_defaults(&jpeg);
  jpeg_set_quality(&jpeg, 100, TRUE);
  // A progressive file marks its frame header with FF C2, which the refusal test searches for.
  jpeg_simple_progression(&jpeg);
  jpeg_start_compress(&jpeg, TRUE);
  std::uint8_t* row = pixel.data();
  jpeg_write_scanlines(&jpeg, &row, 1);
  jpeg_finish_compress(&jpeg);
  jpeg_destroy_compress(&jpeg);
  return file.substr(0, size);
}

/// An interlaced column of three pixels, whose colours 0, 1 and 2 come in this order; the last is
/// transparent.
std::string Gif(int screenSide) {
  // Interlacing stores the rows in the order 0, 2, 1. Colour 1, green, therefore lands in the last
  // row and the transparent colour 2, blue, in the middle: FFFF0000/000000FF/FF00FF00/.
  return "GIF89a" + Numbers(2, {screenSide, screenSide}) + "\x81\0\0"s +
         Numbers(3, {0xFF, 0xFF00, 0xFF0000, 0}) + "!\xF9\4\1\0\0\2\0"s + "," + Numbers(2, {0, 0, 1, 3}) +
         "\x40\2\3\x04\x43\x15\0;"s;
}

/// `tables` is what stands between the usual header and the pixels.
std::string Bmp(int width, int height, int depth, int compression, const std::string& tables,
                const std::string& pixels, int headerSize = 40) {
  // The pixels start after 14 bytes of file header, 40 of image header and the tables. With a
  // headerSize of 56, the four masks passed as tables are the header's last 16 bytes, and the sum
  // still holds.
  return "BM" + Numbers(4, {0, 0, 54 + std::ssize(tables), headerSize, width, height}) +
         Numbers(2, {1, depth}) + Numbers(4, {compression, 0, 0, 0, 0, 0}) + tables + pixels;
}

/// One strip of red, green, blue and straight alpha.
std::string Tiff(int width, int height, const std::string& pixels) {
  const std::pair<int, std::int64_t> tags[] = {
      {256, width}, {257, height}, {258, 8}, {262, 2}, {273, 8}, {277, 4}, {279, pixels.size()}, {338, 2}};
  // The pixels follow the 8 bytes of the header, and the directory of tags follows the pixels.
  std::string file =
      "II*\0"s + Numbers(4, {8 + std::ssize(pixels)}) + pixels + Numbers(2, {std::ssize(tags)});
  for (const auto& [tag, value] : tags) file += Numbers(2, {tag, 3}) + Numbers(4, {1, value});
  return file + Numbers(4, {0});
}

std::vector<std::pair<std::string, std::string>> Samples() {
  const std::string palette = Numbers(4, {0x112233, 0xFF8000});
  // BMP rows are stored from the bottom up, so 010203 comes out last, unless the height is
  // negative. In the 8-bit run-length sample, a jump skips to the second pixel of the upper row,
  // and a run of 255 is cut at the row's end. The skipped pixels are black, not palette colour 0.
  return {
      {Png(PNG_FORMAT_RGB, "\1\2\3\4\5\6"), "010203/040506/"},
      {Png(PNG_FORMAT_GA, "\x40\x80\xFF\xFF"), "80404040/FFFFFFFF/"},
      {Jpeg(JCS_RGB, {254, 0, 0}), "FE0000/"},
      {Jpeg(JCS_GRAYSCALE, {0x55}), "555555/"},
      {Jpeg(JCS_CMYK, {255, 0, 255, 128}), "800080/"},
      {Gif(1), "FFFF0000/000000FF/FF00FF00/"},
      {Bmp(1, 2, 24, 0, "", Numbers(4, {0x010203, 0x040506})), "040506/010203/"},
      {Bmp(3, -1, 1, 0, palette, Numbers(4, {0xA0})), "FF8000 112233 FF8000/"},
      {Bmp(2, 1, 16, 0, "", Numbers(2, {0x7C00, 0x1F})), "FF0000 0000FF/"},
      {Bmp(1, 1, 32, 3, Numbers(4, {0xFF, 0xFF00, 0xFF0000, 0xFF000000}), "\1\2\3\4", 56), "04010203/"},
      {Bmp(3, 2, 4, 2, palette, "\3\x10\0\0\0\3\1\x10\0\1"s), "112233 FF8000 FF8000/FF8000 112233 FF8000/"},
      {Bmp(2, 2, 8, 1, palette, "\0\2\1\1\xFF\1\0\1"s), "000000 FF8000/000000 000000/"},
      {Tiff(1, 2, "\1\2\3\xFF\xFF\0\0\x80"s), "FF010203/80FF0000/"},
  };
}

TEST(Decode, GivesTheColoursAndTransparencyOfEachFormat) {
  for (const auto& [file, pixels] : Samples()) EXPECT_EQ(Decoded(file), pixels);
}

TEST(Decode, RefusesOtherFormatsAndHugeImages) {
  EXPECT_EQ(Decoded(""), "-9");
  EXPECT_EQ(Decoded("\xD7\xCD\xC6\x9A a metafile"), "-9");
  EXPECT_EQ(Decoded(Bmp(9, 9, 24, 0, "", "too few")), "-7");

  std::string jpeg = Jpeg(JCS_RGB, {0, 0, 0});
  // The marker, a two-byte length and one byte of precision precede the height and width, hence
  // the 5. EA60 is 60,000.
  jpeg.replace(jpeg.find("\xFF\xC2") + 5, 4, "\xEA\x60\xEA\x60");
  for (const std::string& file :
       {jpeg, Gif(60'000), Bmp(60'000, INT32_MIN, 8, 1, "", ""), Tiff(60'000, 60'000, "1234")}) {
    EXPECT_EQ(Decoded(file), "-1") << file.substr(0, 2);
  }

  // Within the bound of pixels, but four inks at full resolution need 392 MB of coefficients.
  std::string inks = Jpeg(JCS_CMYK, {0, 0, 0, 0});
  // 1B58 is 7000, and 7000 x 7000 x 4 inks x 2 bytes make the 392 MB.
  inks.replace(inks.find("\xFF\xC2") + 5, 4, "\x1B\x58\x1B\x58");
  EXPECT_EQ(Decoded(inks), "-7");
}

TEST(Decode, SurvivesDamageInSilence) {
  testing::internal::CaptureStderr();
  for (const auto& [file, pixels] : Samples()) {
    for (std::size_t i = 0; i < file.size(); ++i) {
      std::string damaged = file;
      damaged[i] = static_cast<char>(~damaged[i]);
      // An empty text would mean success without a pixel, so either pixels or a status must come
      // back.
      EXPECT_NE(Decoded(damaged), "");
      EXPECT_NE(Decoded(file.substr(0, i)), "");
    }
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace zfx
