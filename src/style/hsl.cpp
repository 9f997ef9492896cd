#include "style/hsl.h"

#include <algorithm>
#include <cmath>

namespace XlsxMultiplatform {
namespace {

constexpr double kFullChannel = 255;

/// Keeps a rounding error from costing a whole step, so that a colour comes back from HSL as it went in.
constexpr double kRoundingMargin = 1e-6;

/// The intensity of an sRGB channel share, and back, by the transfer function of IEC 61966-2-1.
double ToLinear(double share) {
  return share <= 0.04045 ? share / 12.92 : std::pow((share + 0.055) / 1.055, 2.4);
}

double FromLinear(double intensity) {
  return intensity <= 0.0031308 ? intensity * 12.92 : 1.055 * std::pow(intensity, 1 / 2.4) - 0.055;
}

}  // namespace

std::uint8_t ToChannel(double share) {
  return Truncate<std::uint8_t>(share * kFullChannel + kRoundingMargin);
}

Hsl RGB2HSL(Color color) {
  const double red = Red(color) / kFullChannel;
  const double green = Green(color) / kFullChannel;
  const double blue = Blue(color) / kFullChannel;
  const double max = std::max({red, green, blue});
  const double min = std::min({red, green, blue});
  const double luminance = (max + min) / 2;
  if (max == min) return {0, 0, luminance};

  const double chroma = max - min;
  const double sixths = max == red     ? 6 + (green - blue) / chroma
                        : max == green ? 2 + (blue - red) / chroma
                                       : 4 + (red - green) / chroma;
  return {std::fmod(sixths, 6) / 6, chroma / (1 - std::abs(2 * luminance - 1)), luminance};
}

Color FromHSLA(const Hsl& hsl, double alpha) {
  const double luminance = std::clamp(hsl.luminance, 0.0, 1.0);
  const double halfChroma = std::clamp(hsl.saturation, 0.0, 1.0) * std::min(luminance, 1 - luminance);
  // A channel is at its highest within a sixth of a turn of its own hue, and at its lowest from two sixths.
  const auto channel = [&](double ownHue) {
    const double sixthsAway = 6 * std::abs(std::remainder(hsl.hue - ownHue, 1));
    return ToChannel(luminance + halfChroma * std::clamp(3 - 2 * sixthsAway, -1.0, 1.0));
  };
  return MakeColor(channel(0), channel(1.0 / 3), channel(2.0 / 3), ToChannel(alpha));
}

Color ApplyColorTint(Color color, double tint) {
  if (tint == 0) return color;
  Hsl hsl = RGB2HSL(color);
  hsl.luminance += tint * (tint < 0 ? hsl.luminance : 1 - hsl.luminance);
  return FromHSLA(hsl);
}

Color Shaded(Color color, double share) {
  const auto shade = [&](std::uint8_t channel) {
    const double intensity = ToLinear(channel / kFullChannel) * std::clamp(share, 0.0, 1.0);
    return Round<std::uint8_t>(FromLinear(intensity) * kFullChannel);
  };
  return MakeColor(shade(Red(color)), shade(Green(color)), shade(Blue(color)), Alpha(color));
}

Color Blended(Color color, Color target, double share) {
  const auto blend = [&](auto channel) {
    return Truncate<std::uint8_t>(channel(color) + (channel(target) - channel(color)) * share);
  };
  return MakeColor(blend(Red), blend(Green), blend(Blue), Alpha(color));
}

}  // namespace XlsxMultiplatform
