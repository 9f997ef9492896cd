#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace XlsxMultiplatform::biff {

using Bytes = std::span<const std::uint8_t>;

constexpr bool HasBit(std::uint32_t flags, int bit) { return (flags >> bit & 1) != 0; }

/// Reads little-endian fields one after another. A field that the bytes do not hold whole is 0 or empty, and
/// so is every field after it.
class Cursor {
 public:
  explicit Cursor(Bytes bytes) : m_rest(bytes) {}

  std::size_t Remaining() const { return m_rest.size(); }
  bool IsAtEnd() const { return m_rest.empty(); }
  /// Whether a field was missing.
  bool HasOverrun() const { return m_hasOverrun; }

  Bytes Take(std::uint64_t count) {
    if (count > m_rest.size()) {
      m_hasOverrun = true;
      return m_rest = {};
    }
    const Bytes taken = m_rest.first(count);
    m_rest = m_rest.subspan(count);
    return taken;
  }

  Cursor& Skip(std::uint64_t count) {
    Take(count);
    return *this;
  }

  std::uint8_t U8() { return Read<std::uint8_t>(); }
  std::uint16_t U16() { return Read<std::uint16_t>(); }
  std::int16_t I16() { return static_cast<std::int16_t>(U16()); }
  std::uint32_t U32() { return Read<std::uint32_t>(); }
  std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
  double F64() { return std::bit_cast<double>(Read<std::uint64_t>()); }

  /// A 32-bit count and its characters. The count that stands for "no string" gives an empty one.
  std::u16string ReadXlsbWideString();
  /// A 16-bit count and as many of its characters as there are.
  std::u16string ReadXlsbShortString();

 private:
  template <typename Unsigned>
  Unsigned Read() {
    const Bytes bytes = Take(sizeof(Unsigned));
    if (bytes.empty()) return 0;
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < sizeof(Unsigned); ++i) value |= std::uint64_t{bytes[i]} << 8 * i;
    return static_cast<Unsigned>(value);
  }

  Bytes m_rest;
  bool m_hasOverrun = false;
};

}  // namespace XlsxMultiplatform::biff
