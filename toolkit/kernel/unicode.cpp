#include "kernel/unicode.h"

#include <array>

namespace zbkrn {

std::string ToUtf8(std::u16string_view text) {
  static constexpr std::array<char32_t, 4> kLeadMarks = {0x00, 0xC0, 0xE0, 0xF0};
  std::string bytes;
  while (!text.empty()) {
    const char32_t character = TakeCharacter(text);
    const int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    bytes += static_cast<char>(kLeadMarks[trailing] | character >> (6 * trailing));
    for (int i = trailing - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
  }
  return bytes;
}

}  // namespace zbkrn
