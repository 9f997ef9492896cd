#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <span>

#include "base/status.h"

namespace XlsxMultiplatform::crypto {

using ByteView = std::span<const std::uint8_t>;

/// A value that is overwritten when it goes.
template <typename Value>
struct Wiped {
  Wiped() = default;
  Wiped(const Wiped&) = default;
  Wiped& operator=(const Wiped&) = default;
  ~Wiped() { explicit_bzero(&value, sizeof value); }

  Value value{};
};

/// A key, a digest or an initialisation vector. It never lies on the heap and is wiped after use.
class Secret {
 public:
  /// The longest digest, that of SHA-512.
  static constexpr std::size_t kCapacity = 64;

  /// `bytes` cut to `size`, or filled up to it with `filler`.
  Secret(ByteView bytes, std::size_t size, std::uint8_t filler = 0) : m_size(size) {
    if (size > kCapacity) throw Failure(Status::InvalidFile);
    for (std::size_t i = 0; i < size; ++i) m_bytes.value[i] = i < bytes.size() ? bytes[i] : filler;
  }
  /// Zeros.
  explicit Secret(std::size_t size) : Secret({}, size) {}

  std::span<std::uint8_t> Bytes() { return std::span(m_bytes.value).first(m_size); }
  operator ByteView() const { return std::span(m_bytes.value).first(m_size); }
  bool operator==(const Secret& other) const { return std::ranges::equal(ByteView(*this), ByteView(other)); }

 private:
  Wiped<std::array<std::uint8_t, kCapacity>> m_bytes;
  std::size_t m_size;
};

}  // namespace XlsxMultiplatform::crypto
