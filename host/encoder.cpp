#include "encoder.h"

#include <fmt/format.h>
#include <png.h>

#include <cmath>
#include <new>
#include <vector>

#include "long_jump.h"

namespace zfx {
namespace {

class PpmEncoder final : public Encoder {
 public:
  PpmEncoder(const _BITMAPHANDLE& page, std::FILE* stream) : m_stream(stream) {
    std::fputs(fmt::format("P6\n{} {}\n255\n", page.Width, page.Height).c_str(), stream);
  }

  void WriteRow(std::span<const std::uint8_t> row) override {
    m_row.assign(row.begin(), row.end());
    for (std::size_t i = 0; i < m_row.size(); i += 3) std::swap(m_row[i], m_row[i + 2]);
    std::fwrite(m_row.data(), 1, m_row.size(), m_stream);
  }

 private:
  std::FILE* m_stream;
  std::vector<std::uint8_t> m_row;
};

/// Owns libpng's two records.
struct PngWriter {
  PngWriter() = default;
  PngWriter(const PngWriter&) = delete;
  PngWriter& operator=(const PngWriter&) = delete;
  ~PngWriter() { png_destroy_write_struct(&png, &info); }

  static void Fail(png_structp png, png_const_charp /*message*/) { png_longjmp(png, 1); }

  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, nullptr);
  png_infop info = png_create_info_struct(png);
};

class PngEncoder final : public Encoder {
 public:
  PngEncoder(const _BITMAPHANDLE& page, std::FILE* stream) : m_rowsLeft(page.Height) {
    Call([&](png_structp png) {
      png_set_write_fn(png, stream, Write, nullptr);
      png_set_user_limits(png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
      png_set_compression_level(png, kCompressionLevel);
      png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
      png_set_IHDR(png, m_writer.info, page.Width, page.Height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                   PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
      png_set_pHYs(png, m_writer.info, PerMetre(page.XResolution), PerMetre(page.YResolution),
                   PNG_RESOLUTION_METER);
      png_write_info(png, m_writer.info);
      png_set_bgr(png);
    });
  }

  void WriteRow(std::span<const std::uint8_t> row) override {
    Call([&](png_structp png) {
      png_write_row(png, row.data());
      if (--m_rowsLeft == 0) png_write_end(png, nullptr);
    });
  }

 private:
  /// Pages are mostly flat colour: this level without a filter takes a third of the default's time, for a
  /// file that is no larger. libdeflate 1.14, which would need the whole page in memory, is no faster at a
  /// size within a tenth of this one: 0.97 of zlib's time on pages of text, and 1.5 times it on mostly blank
  /// pages, whose long matches zlib's fast levels leave out of their index. Its level 1 takes 0.88 of the
  /// time on text, for files 13% larger.
  static constexpr int kCompressionLevel = 2;

  static png_uint_32 PerMetre(std::int32_t perInch) {
    return static_cast<png_uint_32>(std::lround(perInch / 0.0254));
  }

  static void Write(png_structp png, png_bytep bytes, std::size_t size) {
    std::fwrite(bytes, 1, size, static_cast<std::FILE*>(png_get_io_ptr(png)));
  }

  /// With a valid header and writes that never fail, libpng can only run out of memory.
  template <typename Calls>
  void Call(Calls calls) {
    if (!m_writer.info || !Succeeds(png_jmpbuf(m_writer.png), [&] { calls(m_writer.png); })) {
      throw std::bad_alloc();
    }
  }

  PngWriter m_writer;
  std::int32_t m_rowsLeft;
};

}  // namespace

std::unique_ptr<Encoder> MakeEncoder(ImageFormat format, const _BITMAPHANDLE& page, std::FILE* stream) {
  if (format == ImageFormat::Ppm) return std::make_unique<PpmEncoder>(page, stream);
  return std::make_unique<PngEncoder>(page, stream);
}

}  // namespace zfx
