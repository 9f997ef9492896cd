// The fields of binary fixtures, as strings that are joined with "+".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace XlsxMultiplatform::testing {

// The lowest byte comes first and bits above the byte count are dropped: 0x12345 in two bytes is
// 45 23. The count must not exceed 8, the size of the value.
inline std::string LittleEndian(std::uint64_t value, int byteCount) {
  std::string bytes;
  for (int i = 0; i < byteCount; ++i) bytes += static_cast<char>(value >> (8 * i));
  return bytes;
}

inline std::string U8(std::uint64_t value) { return LittleEndian(value, 1); }
inline std::string U16(std::uint64_t value) { return LittleEndian(value, 2); }
inline std::string U32(std::uint64_t value) { return LittleEndian(value, 4); }

inline std::string Utf16Bytes(std::u16string_view text) {
  std::string bytes;
  for (const char16_t unit : text) bytes += U16(unit);
  return bytes;
}

// The pointer borrows the text's memory and is valid only as long as that.
inline const std::uint8_t* BytesOf(std::string_view text) {
  return reinterpret_cast<const std::uint8_t*>(text.data());
}

}  // namespace XlsxMultiplatform::testing
