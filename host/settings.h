// What the user asked for.
#pragma once

#include <zfxlxu/records.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "page_list.h"

namespace zfx {

enum class Command { Info, Render, Properties };
enum class ImageFormat { Png, Ppm };

struct PixelSize {
  std::int32_t width;
  std::int32_t height;
};

struct Settings {
  Command command = Command::Info;
  std::string file;
  // "-" reads stdin; without one, the password is asked for at a terminal.
  std::optional<std::string> passwordFile;
  bool json = false;

  std::uint32_t flags = 0;  ///< ZOZ_ bits
  _RASTERIZEDOCOPTIONS pageOptions{.uStructSize = sizeof(_RASTERIZEDOCOPTIONS),
                                   .uUnit = RASTERIZEDOC_UNIT_INCH,
                                   .uXResolution = 96,
                                   .uYResolution = 96};
  std::optional<PixelSize> maxSize;
  std::vector<PageRange> pages;   ///< none: all
  std::optional<double> timeout;  ///< seconds

  // "-" is stdout; without one, the files are named after the workbook.
  std::optional<std::string> output;
  // Without one, the extension of the output decides, and PNG where there is none.
  std::optional<ImageFormat> format;
  // Without one, as many as the hardware has threads; the pixel budget may lower either.
  std::optional<std::int32_t> jobs;
};

}  // namespace zfx
