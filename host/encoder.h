#pragma once

#include <zembra/kernel.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>

#include "settings.h"

namespace zfx {

/// Writes one image, which is complete with its last row. What the stream refuses is left in its error flag.
class Encoder {
 public:
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;
  virtual ~Encoder() = default;

  /// Blue, green and red bytes.
  virtual void WriteRow(std::span<const std::uint8_t> row) = 0;

 protected:
  Encoder() = default;
};

/// For an image of the size and resolution of `page`.
std::unique_ptr<Encoder> MakeEncoder(ImageFormat format, const _BITMAPHANDLE& page, std::FILE* stream);

}  // namespace zfx
