/*
 * Decodes a BMP file into an Image. The constructor of BmpReader reads the header, masks and
 * palette and finds the pixels; Read then takes either plain rows or run-length codes from them.
 * Both ways end in Put, which turns a raw value into a colour and stores it at the current column
 * and row. Reads from the file are checked against its size before bytes are used.
 */
#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>

#include "decode/image.h"

namespace zfx {
namespace {

// The values are those stored in the file. A number outside this list survives the cast and is
// refused in Read.
enum class Compression : std::uint32_t { None = 0, Rle8 = 1, Rle4 = 2, BitFields = 3 };

constexpr std::size_t kFileHeaderSize = 14;
/// The oldest header has 16-bit sizes and three bytes for each colour.
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kHeaderSizeWithAlphaMask = 56;

Bytes Slice(Bytes bytes, std::uint64_t offset, std::uint64_t size) {
  // Subtracting avoids the wrap that adding offset and size could cause, and the first test keeps
  // the subtraction from going below zero.
  Require(offset <= bytes.size() && size <= bytes.size() - offset);
  return bytes.subspan(offset, size);
}

/// A little-endian number of `size` bytes.
std::uint32_t NumberAt(Bytes bytes, std::uint64_t offset, int size) {
  std::uint32_t value = 0;
  for (int shift = 0; const std::uint8_t byte : Slice(bytes, offset, size)) {
    // The shift grows by 8 with each byte, so 0x34, 0x12 gives 0x1234. Sizes above 4 would not fit
    // the result.
    value |= std::uint32_t{byte} << std::exchange(shift, shift + 8);
  }
  return value;
}

struct Header {
  std::uint32_t size = 0;
  // The sides are 64 bits wide so that even the lowest 32-bit height can be negated.
  std::int64_t width = 0;
  std::int64_t height = 0;  ///< negative when the rows run from the top
  std::uint32_t depth = 0;
  Compression compression = Compression::None;
};

// Offsets count from the start of the file. The oldest header holds unsigned sides and no
// compression field; the others hold signed sides, hence the casts that keep a negative height.
Header ReadHeader(Bytes file) {
  const std::uint32_t size = NumberAt(file, 14, 4);
  if (size == kCoreHeaderSize) {
    return {size, NumberAt(file, 18, 2), NumberAt(file, 20, 2), NumberAt(file, 24, 2)};
  }
  return {size, static_cast<std::int32_t>(NumberAt(file, 18, 4)),
          static_cast<std::int32_t>(NumberAt(file, 22, 4)), NumberAt(file, 28, 2),
          static_cast<Compression>(NumberAt(file, 30, 4))};
}

/// The bits of each channel in a pixel of more than eight.
struct Masks {
  std::uint32_t red, green, blue, alpha;
};

// Without masks in the file, 16 bits hold five for each colour and deeper pixels a byte for each.
// The alpha mask ends at byte 70, which is 14 + 56, so a shorter header does not contain it.
Masks ReadMasks(Bytes file, const Header& header) {
  if (header.compression != Compression::BitFields) {
    return header.depth == 16 ? Masks{0x7C00, 0x3E0, 0x1F, 0} : Masks{0xFF0000, 0xFF00, 0xFF, 0};
  }
  return {NumberAt(file, 54, 4), NumberAt(file, 58, 4), NumberAt(file, 62, 4),
          header.size >= kHeaderSizeWithAlphaMask ? NumberAt(file, 66, 4) : 0};
}

std::uint8_t Channel(std::uint32_t value, std::uint32_t mask) {
  // Dividing by the mask scales a channel without shifting it down: with mask 0x7C00, 0x7C00 gives
  // 255 and 0x4000 gives 131. The product needs 64 bits for a mask in the top byte.
  return static_cast<std::uint8_t>(mask == 0 ? 0 : std::uint64_t{value & mask} * 255 / mask);
}

/// The palette lies between the header and the pixels.
std::array<Pixel, 256> ReadPalette(Bytes beforePixels, const Header& header) {
  const std::size_t entrySize = header.size == kCoreHeaderSize ? 3 : 4;
  std::array<Pixel, 256> palette{};
  std::uint64_t at = kFileHeaderSize + std::uint64_t{header.size};
  // Stops where the pixels begin. Entries that the file leaves out keep their default, so an index
  // of up to eight bits always finds one.
  for (std::size_t i = 0; i < palette.size() && at + entrySize <= beforePixels.size(); ++i, at += entrySize) {
    palette[i] = {beforePixels[at], beforePixels[at + 1], beforePixels[at + 2]};
  }
  return palette;
}

/// The pixel at `index` of a run of packed ones.
std::uint32_t ValueAt(Bytes pixels, std::uint64_t index, std::uint32_t depth) {
  if (depth >= 8) return NumberAt(pixels, index * depth / 8, static_cast<int>(depth / 8));
  const std::uint64_t bit = index * depth;
  // The first pixel lies in the highest bits: at depth 4, index 0 shifts by 4 and index 1 by 0.
  return (NumberAt(pixels, bit / 8, 1) >> (8 - depth - bit % 8)) & ((1U << depth) - 1);
}

class BmpReader {
 public:
  // The order of the members matters, as each initializer uses earlier ones. Slicing for the
  // palette also proves that the pixel offset lies within the file, which subspan requires.
  explicit BmpReader(Bytes file)
      : m_header(ReadHeader(file)),
        m_masks(ReadMasks(file, m_header)),
        m_palette(ReadPalette(Slice(file, 0, NumberAt(file, 10, 4)), m_header)),
        m_pixels(file.subspan(NumberAt(file, 10, 4))),
        m_image(m_header.width, std::abs(m_header.height), m_masks.alpha != 0) {}

  Image Read() && {
    const std::uint32_t depth = m_header.depth;
    // Admits 1, 2, 4, 8, 16, 24 and 32. Zero has no single bit and fails here, before anything
    // divides by the depth.
    Require(depth == 24 || (std::has_single_bit(depth) && depth <= 32));
    if (m_header.compression == Compression::None || m_header.compression == Compression::BitFields) {
      ReadRows();
    } else {
      Require((m_header.compression == Compression::Rle8 && depth == 8) ||
              (m_header.compression == Compression::Rle4 && depth == 4));
      while (ReadRun()) {
      }
    }
    return std::move(m_image);
  }

 private:
  Bytes Take(std::uint64_t size) {
    const Bytes taken = Slice(m_pixels, 0, size);
    m_pixels = m_pixels.subspan(size);
    return taken;
  }

  /// Takes `count` pixels, padded to a multiple of `alignment` bytes.
  void CopyPixels(std::uint64_t count, std::uint64_t alignment) {
    // Five pixels of 4 bits are 20 bits, so 3 bytes, which become 4 with an alignment of 4.
    const std::uint64_t size = (count * m_header.depth + 7) / 8;
    const Bytes pixels = Take((size + alignment - 1) / alignment * alignment);
    for (std::uint64_t i = 0; i < count; ++i) Put(ValueAt(pixels, i, m_header.depth));
  }

  void Put(std::uint32_t value) {
    const Pixel pixel = m_header.depth <= 8
                            ? m_palette[value]
                            : Pixel{Channel(value, m_masks.blue), Channel(value, m_masks.green),
                                    Channel(value, m_masks.red), Channel(value, m_masks.alpha)};
    // Rows normally run from the bottom: with a height of 10, file row 0 lands on row 9.
    m_image.Set(m_x++, m_header.height < 0 ? m_row : m_header.height - 1 - m_row, pixel);
  }

  void NextRow() {
    m_x = 0;
    ++m_row;
  }

  void ReadRows() {
    for (; m_row < m_image.Height(); NextRow()) CopyPixels(m_image.Width(), 4);
  }

  /// False at the end of the image.
  bool ReadRun() {
    enum Escape { kEndOfRow = 0, kEndOfImage = 1, kMove = 2 };
    // Data that stops between runs ends the image without an error, even when the end mark is
    // absent.
    if (m_pixels.empty()) return false;
    const Bytes run = Take(2);
    if (run[0] > 0) {
      // A count and one byte. At depth 4 the byte holds two values that alternate, so 0x12 gives
      // 1, 2, 1, 2.
      for (int i = 0; i < run[0]; ++i) Put(ValueAt(run.last(1), i % (8 / m_header.depth), m_header.depth));
    } else if (run[1] == kEndOfRow) {
      NextRow();
    } else if (run[1] == kMove) {
      const Bytes distance = Take(2);
      // A move is relative, and its rows count in the file's order.
      m_x += distance[0];
      m_row += distance[1];
    } else if (run[1] == kEndOfImage) {
      return false;
    } else {
      // A second byte of 3 or more counts literal pixels, which are padded to two bytes here
      // rather than four.
      CopyPixels(run[1], 2);
    }
    return true;
  }

  Header m_header;
  Masks m_masks;
  std::array<Pixel, 256> m_palette;
  Bytes m_pixels;  ///< those not yet read
  Image m_image;
  std::int64_t m_x = 0;
  std::int64_t m_row = 0;  ///< in the file's order
};

}  // namespace

Image DecodeBmp(Bytes file) { return BmpReader(file).Read(); }

}  // namespace zfx
