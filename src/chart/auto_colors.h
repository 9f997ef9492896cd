#pragma once

#include <array>
#include <cstddef>

#include "style/theme.h"

namespace XlsxMultiplatform::chart {

/// The colours of series and slices that name none: rounds of six, each in another tint.
struct AutoColors {
  std::array<Color, 6> firstRound{};
  double tintPerRound = 0;

  Color operator[](std::size_t index) const;
};

/// For `count` series or slices: the more there are, the darker the first round, and the rest grow lighter.
AutoColors GetAutoColors(const Theme& theme, std::size_t count);

/// The slices of a 3-D pie take no notice of the theme, and grow darker.
AutoColors PIE3DGetAutoColors(std::size_t count);

}  // namespace XlsxMultiplatform::chart
