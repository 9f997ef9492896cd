// Resampling in two passes, one along each axis.
#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "kernel/bitmap.h"

namespace zbkrn {
namespace {

/// A filter takes several times the memory of the row it makes, so a result with a longer side is refused.
constexpr std::int32_t kMaxSide = 1 << 22;

/// For each pixel along one axis of the result, the source pixels that make it and their shares.
class Filter {
 public:
  /// `count` pixels are made from the stretch [start, start + length) of a source that is `limit` pixels
  /// long.
  Filter(double start, double length, std::int32_t count, std::int32_t limit) {
    // A window of one source pixel interpolates linearly; a wider one averages.
    const double step = length / count;
    const double window = std::max(std::abs(step), 1.0);
    for (std::int32_t i = 0; i < count; ++i) {
      const double centre = start + (i + 0.5) * step;
      const double from = std::clamp(centre - window / 2, 0.0, limit - 1.0);
      AddWindow(from, std::clamp<double>(centre + window / 2, from + 1, limit));
    }
  }

  /// The first source pixel that is read at all, and how many from there on are.
  std::int32_t SourceStart() const { return m_sourceStart; }
  std::int32_t SourceCount() const { return m_sourceEnd - m_sourceStart; }

  /// Counted from SourceStart.
  std::int32_t FirstOf(std::int32_t pixel) const { return m_taps[pixel].first - m_sourceStart; }
  std::span<const float> SharesOf(std::int32_t pixel) const {
    return std::span(m_shares).subspan(m_taps[pixel].offset, m_taps[pixel].count);
  }

 private:
  struct Taps {
    std::int32_t first;
    std::int32_t count;
    std::size_t offset;
  };

  void AddWindow(double from, double to) {
    const auto first = static_cast<std::int32_t>(from);
    const auto end = static_cast<std::int32_t>(std::ceil(to));
    m_taps.push_back({first, end - first, m_shares.size()});
    for (std::int32_t i = first; i < end; ++i) {
      m_shares.push_back(
          static_cast<float>((std::min(to, i + 1.0) - std::max<double>(from, i)) / (to - from)));
    }
    m_sourceStart = std::min(m_sourceStart, first);
    m_sourceEnd = std::max(m_sourceEnd, end);
  }

  std::vector<Taps> m_taps;
  std::vector<float> m_shares;
  std::int32_t m_sourceStart = INT32_MAX;
  std::int32_t m_sourceEnd = 0;
};

std::uint8_t ToByte(float value) { return static_cast<std::uint8_t>(std::min(value + 0.5F, 255.0F)); }

/// Mixes pixels that lie `stride` bytes apart. A colour counts by its alpha, so that a hidden one cannot
/// bleed.
void Mix(const std::uint8_t* pixel, std::size_t stride, std::span<const float> shares, bool hasAlpha,
         std::uint8_t* result) {
  std::array<float, 4> sums{};
  for (std::size_t i = 0; i < shares.size(); ++i) {
    const std::uint8_t* const tap = pixel + i * stride;
    const float weight = hasAlpha ? shares[i] * tap[kAlpha] : shares[i];
    for (const Channel channel : {kBlue, kGreen, kRed}) sums[channel] += weight * tap[channel];
    sums[kAlpha] += weight;
  }
  const float scale = sums[kAlpha] > 0 ? 1 / sums[kAlpha] : 0;
  for (const Channel channel : {kBlue, kGreen, kRed}) result[channel] = ToByte(sums[channel] * scale);
  if (hasAlpha) result[kAlpha] = ToByte(sums[kAlpha]);
}

void FilterAcross(const _BITMAPHANDLE& source, const Filter& filter, const _BITMAPHANDLE& result) {
  for (std::int32_t y = 0; y < source.Height; ++y) {
    for (std::int32_t x = 0; x < result.Width; ++x) {
      Mix(PixelAt(source, filter.FirstOf(x), y), BytesPerPixel(source), filter.SharesOf(x), HasAlpha(source),
          PixelAt(result, x, y));
    }
  }
}

void FilterDown(const _BITMAPHANDLE& source, const Filter& filter, const _BITMAPHANDLE& result) {
  for (std::int32_t y = 0; y < result.Height; ++y) {
    for (std::int32_t x = 0; x < source.Width; ++x) {
      Mix(PixelAt(source, x, filter.FirstOf(y)), source.BytesPerLine, filter.SharesOf(y), HasAlpha(source),
          PixelAt(result, x, y));
    }
  }
}

}  // namespace

Bitmap Resample(const _BITMAPHANDLE& source, const Z_RECTD& area, std::int32_t width, std::int32_t height) {
  if (std::max(width, height) > kMaxSide) throw std::bad_alloc();
  Bitmap result(width, height, source.BitsPerPixel);
  const Filter across(area.x, area.width, width, source.Width);
  const Filter down(area.y, area.height, height, source.Height);
  _BITMAPHANDLE used = source;
  used.pData = PixelAt(source, across.SourceStart(), down.SourceStart());
  used.Width = across.SourceCount();
  used.Height = down.SourceCount();

  // The pass that leaves the smaller image goes first.
  if (std::int64_t{width} * used.Height <= std::int64_t{used.Width} * height) {
    const Bitmap between(width, used.Height, source.BitsPerPixel);
    FilterAcross(used, across, between.Handle());
    FilterDown(between.Handle(), down, result.Handle());
  } else {
    const Bitmap between(used.Width, height, source.BitsPerPixel);
    FilterDown(used, down, between.Handle());
    FilterAcross(between.Handle(), across, result.Handle());
  }
  return result;
}

}  // namespace zbkrn
