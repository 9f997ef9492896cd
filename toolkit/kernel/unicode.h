// The toolkit's texts are UTF-16; the system's are UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace zbkrn {

constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Takes the first character off a text that is not empty. A lone surrogate gives the replacement character.
inline char32_t TakeCharacter(std::u16string_view& text) {
  const char32_t first = text.front();
  text.remove_prefix(1);
  if (first < 0xD800 || first > 0xDFFF) return first;
  if (first > 0xDBFF || text.empty() || text.front() < 0xDC00 || text.front() > 0xDFFF) {
    return kReplacementCharacter;
  }
  const char32_t second = text.front();
  text.remove_prefix(1);
  return 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
}

std::string ToUtf8(std::u16string_view text);

}  // namespace zbkrn
