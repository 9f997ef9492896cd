#include "chart/auto_colors.h"

#include <algorithm>

#include "style/hsl.h"

namespace XlsxMultiplatform::chart {
namespace {

using SixColors = decltype(AutoColors::firstRound);

constexpr SixColors kClassicColors = {FromRgb(0x4572A7), FromRgb(0xAA4643), FromRgb(0x89A54E),
                                      FromRgb(0x71588F), FromRgb(0x4198AF), FromRgb(0xDB843D)};
constexpr SixColors kModernColors = {FromRgb(0x4572C4), FromRgb(0xED7D31), FromRgb(0xA5A5A5),
                                     FromRgb(0x71588F), FromRgb(0x4198AF), FromRgb(0xDB843D)};

/// The second dark colour by which the newer default theme is known.
constexpr Color kModernDark2 = FromRgb(0x44546A);

/// Tints stay below this, short of the white or black in which all six colours are one.
constexpr double kMaxTint = 0.8;

/// The tint of the first round, by the number of rounds less one; each further round adds kShadeStep.
constexpr double kShades[] = {0, -0.07, -0.12, -0.16};
constexpr double kShadeStep = -0.016;

std::size_t LastRound(std::size_t count) { return count == 0 ? 0 : (count - 1) / kClassicColors.size(); }

double ShadeFor(std::size_t count) {
  const std::size_t row = std::min(LastRound(count), std::size(kShades) - 1);
  return std::max(kShades[row] + kShadeStep * static_cast<double>(LastRound(count) - row), -kMaxTint / 2);
}

SixColors Shaded(SixColors colors, double shade) {
  for (Color& color : colors) color = ApplyColorTint(color, shade);
  return colors;
}

}  // namespace

Color AutoColors::operator[](std::size_t index) const {
  const std::size_t round = index / firstRound.size();
  return ApplyColorTint(firstRound[index % firstRound.size()],
                        std::fmod(static_cast<double>(round) * tintPerRound, kMaxTint));
}

AutoColors GetAutoColors(const Theme& theme, std::size_t count) {
  const bool isModern = theme.colorScheme && (*theme.colorScheme)[SchemeSlot::Dark2] == kModernDark2;
  return {Shaded(isModern ? kModernColors : kClassicColors, ShadeFor(count)),
          LastRound(count) < std::size(kShades) ? 0.15 : 0.08};
}

AutoColors PIE3DGetAutoColors(std::size_t count) {
  return {Shaded(kClassicColors, ShadeFor(count)), ShadeFor(count)};
}

}  // namespace XlsxMultiplatform::chart
