#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace XlsxMultiplatform::fuzz {

inline std::string_view TextOf(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

/// The input of a fuzzer that draws pages.
struct Input {
  static constexpr std::size_t kOptionsSize = 2;

  Input(const std::uint8_t* data, std::size_t size)
      : options(TextOf(data, std::min(size, kOptionsSize))),
        body(TextOf(data, size).substr(options.size())) {}

  std::string_view options;  ///< choose the host's flags and page; "@@" is a plain page with grid lines
  std::string_view body;
};

}  // namespace XlsxMultiplatform::fuzz
