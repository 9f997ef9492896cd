/*
 * These tests check how ScaleValues turns a data range, optional fixed ends or unit, and a
 * headroom setting into the ends and major unit of an axis. The first test compares exact scales
 * case by case. The second runs pairs of extreme doubles and checks only the rules that hold for
 * any range.
 */
#include "chart/value_scale.h"

#include <gtest/gtest.h>

#include "base/limits.h"

namespace XlsxMultiplatform::testing {
namespace {

using namespace chart;

TEST(ValueScale, RoundsTheOpenEndsOutward) {
  // An end that is not fixed moves outward to a multiple of the unit: 0 to 100 with headroom gives
  // 0 to 120 by 20, without it 0 to 100. Fixed ends stay even when the data lies outside them.
  // Settings that cannot work are dropped, such as a unit of 1e-300 or a minimum above the
  // maximum, and the automatic scale returns. The sum 0.1 + 0.2 lies just above 0.3 and must not
  // add another unit.
  const struct {
    DataRange data;
    Scaling fixed;
    ValueScale expected;
    Headroom headroom = Headroom::Kept;
  } cases[] = {
      {{0, 100}, {}, {0, 120, 20}},
      {{0, 95}, {}, {0, 100, 10}},
      {{90, 100}, {}, {88, 102, 2}},
      {{-30, 50}, {}, {-40, 60, 10}},
      {{-100, -10}, {}, {-120, 0, 20}},
      {{-100, -90}, {}, {-102, -88, 2}},
      {{7, 7}, {}, {0, 8, 1}},
      {{0, 0}, {}, {0, 0.1, 0.1}},
      {{0.001, 0.018}, {}, {0, 0.02, 0.002}},
      {{1e9 + 1, 1e9 + 9}, {}, {1e9, 1e9 + 10, 1}},
      {{0, 100}, {}, {0, 100, 20}, Headroom::None},
      {{0, 0.1 + 0.2}, {}, {0, 0.3, 0.05}, Headroom::None},
      {{91, 100}, {.majorUnit = 2}, {90, 100, 2}, Headroom::None},
      {{3, 9}, {.min = -1, .max = 1}, {-1, 1, 0.2}},
      {{20, 47}, {.min = 15}, {15, 50, 5}},
      {{-40, -10}, {.min = -50}, {-50, 0, 5}},
      {{1, 2}, {.min = 10}, {10, 20, 1}},
      {{-47, 5}, {.max = 10}, {-50, 10, 10}},
      {{10, 40}, {.max = 50}, {0, 50, 5}},
      {{95, 98}, {.max = 100}, {94, 100, 1}},
      {{0, 100}, {.majorUnit = 30}, {0, 120, 30}},
      {{90, 100}, {.majorUnit = 2}, {88, 102, 2}},
      {{-99, -90}, {.min = -100, .majorUnit = 2}, {-100, -88, 2}},
      {{0, 100}, {.majorUnit = 1e-300}, {0, 120, 20}},
      {{0, 100}, {.min = 50, .max = 10}, {0, 120, 20}},
  };
  for (const auto& [data, fixed, expected, headroom] : cases) {
    SCOPED_TRACE(::testing::Message() << data.min << " to " << data.max);
    const ValueScale scale = ScaleValues(data, fixed, headroom);
    EXPECT_NEAR(scale.min, expected.min, 1e-9);
    EXPECT_NEAR(scale.max, expected.max, 1e-9);
    EXPECT_NEAR(scale.majorUnit, expected.majorUnit, 1e-9);
  }
}

TEST(ValueScale, HoldsAnyDataInABoundedNumberOfUnits) {
  // The list holds the smallest subnormals, neighbouring doubles such as 1 and 1 + 2e-16, and
  // values near the top of the range, where differences vanish or steps underflow.
  const double values[] = {-1e303, -1e15, -1,        -5e-324, 0,        5e-324,
                           1e-310, 1,     1 + 2e-16, 1e15,    1e15 + 1, 1e303};
  for (const double min : values) {
    for (const double max : values) {
      if (min > max) continue;
      SCOPED_TRACE(::testing::Message() << min << " to " << max);
      const ValueScale scale = ScaleValues({min, max}, {}, Headroom::Kept);
      // The ends are rounded multiples of the unit, so they may miss the data by a thousandth of a
      // unit.
      const double margin = scale.majorUnit * 1e-3;
      EXPECT_LE(scale.min - margin, min);
      EXPECT_GE(scale.max + margin, max);
      EXPECT_LT(scale.min, scale.max);
      // A unit of zero would make this quotient infinite and fail here too.
      EXPECT_LE((scale.max - scale.min) / scale.majorUnit, limits::kMaxAxisTicks);
    }
  }
}

}  // namespace
}  // namespace XlsxMultiplatform::testing
