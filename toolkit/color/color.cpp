/*
 * Changes the colours of a bitmap in place or counts them. The exported functions first refuse a
 * bitmap without pixels and then visit the pixels row by row. Contrast and brightness go through a
 * table of 256 tones that is computed once. The two black-and-white functions share one step and
 * differ in where the threshold comes from: the caller or a histogram of the picture.
 */
#include <zembra/color.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "kernel/bitmap.h"
#include "kernel/guarded.h"

using namespace zbkrn;

namespace {

constexpr int kTones = 256;
constexpr double kWhite = kTones - 1;
/// Contrast and brightness run from minus this to this.
constexpr std::int32_t kFullEffect = 1000;

// The visitor gets the address of a pixel's first byte and can write through it, even though the
// bitmap itself is passed as const.
template <typename Visit>
void ForEachPixel(const _BITMAPHANDLE& bitmap, const Visit& visit) {
  for (std::int32_t y = 0; y < bitmap.Height; ++y) {
    for (std::int32_t x = 0; x < bitmap.Width; ++x) visit(PixelAt(bitmap, x, y));
  }
}

/// By the weights of ITU-R BT.601.
std::uint8_t GreyOf(const std::uint8_t* pixel) {
  // The weights add up to 1000, so white stays 255. Adding 500 rounds to the nearest tone: pure
  // red gives 76.
  return static_cast<std::uint8_t>((299 * pixel[kRed] + 587 * pixel[kGreen] + 114 * pixel[kBlue] + 500) /
                                   1000);
}

void SetGrey(std::uint8_t* pixel, std::uint8_t grey) { pixel[kBlue] = pixel[kGreen] = pixel[kRed] = grey; }

/// Contrast turns the line of tones about middle grey, from flat to vertical. Half of the brightness is added
/// before that and half after, so that the full amount gives white or black at any contrast but the lowest.
std::array<std::uint8_t, kTones> ToneCurve(double contrast, double brightness) {
  // The lower bound on the divisor keeps full contrast from dividing by zero and makes its slope
  // 256.
  const double slope = contrast < 0 ? 1 + contrast : 1 / std::max(1 - contrast, 1.0 / kTones);
  const double halfShift = brightness * kWhite / 2;
  std::array<std::uint8_t, kTones> curve{};
  for (int tone = 0; tone < kTones; ++tone) {
    // With contrast 0.5 and no brightness the slope is 2, and tone 100 becomes (100 - 127.5) * 2 +
    // 127.5 = 72.5, rounded to 73. Clamping comes before the cast because the result can lie far
    // outside a byte.
    const double adjusted = (tone + halfShift - kWhite / 2) * slope + kWhite / 2 + halfShift;
    curve[tone] = static_cast<std::uint8_t>(std::lround(std::clamp(adjusted, 0.0, kWhite)));
  }
  return curve;
}

/// The lightest tone that becomes black, by Otsu's method: the one that sets the two classes farthest apart.
int BestThreshold(const std::array<double, kTones>& histogram) {
  double count = 0;
  double sum = 0;
  for (int tone = 0; tone < kTones; ++tone) {
    count += histogram[tone];
    sum += histogram[tone] * tone;
  }
  // This middle tone is the answer when no split exists: in a picture of a single tone, or one
  // whose pixels are all fully transparent.
  int best = kTones / 2 - 1;
  double bestSpread = 0;
  double darkCount = 0;
  double darkSum = 0;
  for (int tone = 0; tone < kTones; ++tone) {
    darkCount += histogram[tone];
    darkSum += histogram[tone] * tone;
    // One of the two classes is empty here, and its mean would be a division by zero.
    if (darkCount == 0 || darkCount == count) continue;
    const double distance = (sum - darkSum) / (count - darkCount) - darkSum / darkCount;
    const double spread = darkCount * (count - darkCount) * distance * distance;
    // Equal spreads keep the darkest threshold. With just the tones 10 and 200, every split from
    // 10 to 199 is equally good, and 10 is returned.
    if (spread > bestSpread) {
      bestSpread = spread;
      best = tone;
    }
  }
  return best;
}

void SetBlackAndWhite(const _BITMAPHANDLE& bitmap, int firstWhite) {
  ForEachPixel(bitmap, [firstWhite](std::uint8_t* pixel) {
    SetGrey(pixel, GreyOf(pixel) >= firstWhite ? kTones - 1 : 0);
  });
}

std::uint32_t CountColors(const _BITMAPHANDLE& bitmap) {
  // One flag for each of the 16,777,216 colours. Alpha is not part of the index, so pixels that
  // differ just in alpha count as one colour.
  std::vector<bool> isSeen(kTones * kTones * kTones);
  std::uint32_t count = 0;
  ForEachPixel(bitmap, [&](const std::uint8_t* pixel) {
    // For a vector of bool, auto gives a proxy and not a copy, so the assignment below marks the
    // colour in the vector.
    auto seen = isSeen[(pixel[kRed] * kTones + pixel[kGreen]) * kTones + pixel[kBlue]];
    count += seen ? 0 : 1;
    seen = true;
  });
  return count;
}

}  // namespace

int32_t Z_ContBrightIntBitmap(_BITMAPHANDLE* bitmap, int32_t contrast, int32_t brightness) {
  if (!HasPixels(bitmap)) return Z_ERROR_NO_BITMAP;
  const auto shareOf = [](std::int32_t value) {
    return std::clamp(static_cast<double>(value) / kFullEffect, -1.0, 1.0);
  };
  const std::array<std::uint8_t, kTones> curve = ToneCurve(shareOf(contrast), shareOf(brightness));
  ForEachPixel(*bitmap, [&curve](std::uint8_t* pixel) {
    // Alpha is left out, so transparency stays as it was.
    for (const Channel channel : {kBlue, kGreen, kRed}) pixel[channel] = curve[pixel[channel]];
  });
  return Z_SUCCESS;
}

int32_t Z_GrayScaleBitmap(_BITMAPHANDLE* bitmap) {
  if (!HasPixels(bitmap)) return Z_ERROR_NO_BITMAP;
  ForEachPixel(*bitmap, [](std::uint8_t* pixel) { SetGrey(pixel, GreyOf(pixel)); });
  return Z_SUCCESS;
}

int32_t Z_AutoBinaryBitmap(_BITMAPHANDLE* bitmap) {
  if (!HasPixels(bitmap)) return Z_ERROR_NO_BITMAP;
  std::array<double, kTones> histogram{};
  // A pixel counts as far as it can be seen.
  ForEachPixel(*bitmap, [&](const std::uint8_t* pixel) {
    histogram[GreyOf(pixel)] += HasAlpha(*bitmap) ? pixel[kAlpha] : 1;
  });
  // The threshold is the last black tone, while the function takes the first white one, hence the
  // 1.
  SetBlackAndWhite(*bitmap, BestThreshold(histogram) + 1);
  return Z_SUCCESS;
}

int32_t Z_BinaryBitmap(_BITMAPHANDLE* bitmap, int32_t firstWhite) {
  if (!HasPixels(bitmap)) return Z_ERROR_NO_BITMAP;
  // The upper limit is 256 and not 255, so that a caller can turn even white pixels black. A limit
  // of 0 makes the whole picture white.
  SetBlackAndWhite(*bitmap, std::clamp(firstWhite, 0, kTones));
  return Z_SUCCESS;
}

int32_t Z_GetBitmapColorCount(const _BITMAPHANDLE* bitmap, uint32_t* count) {
  if (!HasPixels(bitmap)) return Z_ERROR_NO_BITMAP;
  if (!count) return Z_ERROR_INVALID_ARGUMENT;
  // The table of flags is allocated and may throw. In that case the caller's count has not been
  // written.
  return Guarded([&] { *count = CountColors(*bitmap); });
}
