// A brush as it acts on the device.
#pragma once

#include <zembra/drawing.h>

#include <cstdint>

namespace zbdrw {

/// Two colours in a pattern of eight by eight pixels that is fixed to the bitmap, so that neighbours join up.
struct Paint {
  static constexpr std::uint64_t kSolid = ~std::uint64_t{0};

  Color foreground;
  Color background{};
  /// A byte for each row and a bit for each column, set for the foreground.
  std::uint64_t pattern = kSolid;

  bool IsSolid() const { return pattern == kSolid; }
  Color At(int x, int y) const { return pattern >> (y % 8 * 8 + x % 8) & 1 ? foreground : background; }
};

}  // namespace zbdrw
