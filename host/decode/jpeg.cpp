// The library's header does not include what it needs.
#include <cstdio>

#include <jpeglib.h>

#include <vector>

#include "decode/image.h"
#include "long_jump.h"

namespace zfx {
namespace {

/// Each scan of a progressive image is a pass over all of it, however short. Encoders write about ten.
constexpr int kMaxScans = 64;

/// A progressive image is decoded from all of its coefficients at once, however small it is drawn: 2 bytes
/// for each sample. This is what a photograph of 40 million pixels needs, its two colours sampled at half the
/// resolution.
constexpr long kMaxCoefficientBytes = 128L << 20;

/// Owns a decompressor that stays silent and gives up by a jump.
class JpegReader {
 public:
  JpegReader() {
    m_jpeg.err = jpeg_std_error(&m_errors);
    m_jpeg.client_data = this;
    m_errors.error_exit = Fail;
    m_errors.output_message = [](j_common_ptr /*jpeg*/) {};
  }
  JpegReader(const JpegReader&) = delete;
  JpegReader& operator=(const JpegReader&) = delete;
  ~JpegReader() { jpeg_destroy_decompress(&m_jpeg); }

  Image Read(Bytes file) {
    Call([&] {
      jpeg_create_decompress(&m_jpeg);
      m_jpeg.mem->max_memory_to_use = kMaxCoefficientBytes;
      m_jpeg.progress = &m_progress;
      jpeg_mem_src(&m_jpeg, file.data(), file.size());
      jpeg_read_header(&m_jpeg, TRUE);
    });
    Image image(m_jpeg.image_width, m_jpeg.image_height, false);
    const bool hasInks = m_jpeg.out_color_space == JCS_CMYK;
    if (!hasInks) m_jpeg.out_color_space = JCS_EXT_BGR;
    Call([&] { jpeg_start_decompress(&m_jpeg); });
    for (std::int32_t y = 0; y < image.Height(); ++y) {
      if (hasInks) {
        ReadInkRow(image, y);
      } else {
        ReadRow(image.Row(y));
      }
    }
    return image;
  }

 private:
  static JpegReader& Of(j_common_ptr jpeg) { return *static_cast<JpegReader*>(jpeg->client_data); }
  static void Fail(j_common_ptr jpeg) { std::longjmp(Of(jpeg).m_jump, 1); }
  static void CountScans(j_common_ptr jpeg) {
    if (Of(jpeg).m_jpeg.input_scan_number > kMaxScans) Fail(jpeg);
  }

  template <typename Calls>
  void Call(Calls calls) {
    Require(Succeeds(m_jump, calls));
  }

  void ReadRow(std::uint8_t* row) {
    Call([&] { jpeg_read_scanlines(&m_jpeg, &row, 1); });
  }

  /// Cyan, magenta, yellow and black. A file with the APP14 marker stores what each ink lets through.
  void ReadInkRow(Image& image, std::int32_t y) {
    std::vector<std::uint8_t> inks(image.Width() * 4);
    ReadRow(inks.data());
    const auto clear = [&](int at) { return m_jpeg.saw_Adobe_marker ? inks[at] : 255 - inks[at]; };
    for (std::int32_t x = 0; x < image.Width(); ++x) {
      const auto light = [&](int ink) {
        return static_cast<std::uint8_t>(clear(4 * x + ink) * clear(4 * x + 3) / 255);
      };
      image.Set(x, y, {light(2), light(1), light(0)});
    }
  }

  jpeg_decompress_struct m_jpeg{};
  jpeg_error_mgr m_errors{};
  jpeg_progress_mgr m_progress{.progress_monitor = CountScans};
  std::jmp_buf m_jump{};
};

}  // namespace

Image DecodeJpeg(Bytes file) { return JpegReader().Read(file); }

}  // namespace zfx
