// The command line and the terminal speak UTF-8, the filter UTF-16. Paths are the standard library's way
// between the two.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zfx {

/// Empty when `text` is not UTF-8.
inline std::optional<std::u16string> ToUtf16(std::string_view text) {
  try {
    return std::filesystem::path(text).u16string();
  } catch (const std::filesystem::filesystem_error&) {
    return std::nullopt;
  }
}

inline std::string ToUtf8(std::u16string_view text) { return std::filesystem::path(text).string(); }

}  // namespace zfx
