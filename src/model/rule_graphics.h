// The two kinds of conditional format that are drawn as pictures.
#pragma once

#include <array>
#include <limits>
#include <optional>

#include "draw/paint.h"

namespace XlsxMultiplatform {

struct DataBar {
  std::optional<Color> color;  ///< without one the cells of the rule have no bar
  double min = 0;              ///< of the numbers in all areas of the rule
  double max = 0;

  /// A tenth of the cell at the minimum, nine tenths at the maximum.
  double GetLength(double value, double cellWidth) const {
    const double halfSpan = max / 2 - min / 2;  // the whole may be too large for a double
    if (halfSpan == 0) return 0.5 * cellWidth;
    return (0.1 + 0.8 * ((value / 2 - min / 2) / halfSpan)) * cellWidth;
  }
};

/// The icons that the module has an image of.
enum class Icon : std::uint8_t { RedFlag, GoldStar };

struct IconSet {
  struct Step {
    double below = -std::numeric_limits<double>::infinity();
    std::optional<Icon> icon;
  };

  std::array<Step, 3> steps;  ///< a value takes the first that it is below
  bool showValue = true;

  std::optional<Icon> FindIcon(double value) const {
    for (const Step& step : steps) {
      if (value < step.below) return step.icon;
    }
    return std::nullopt;
  }
};

}  // namespace XlsxMultiplatform
