// The ends and the unit of a value axis.
#pragma once

#include "chart/model.h"

namespace XlsxMultiplatform::chart {

struct DataRange {
  double min = 0;
  double max = 0;
};

/// `min` is below `max`, and at most limits::kMaxAxisTicks units lie between them.
struct ValueScale {
  double min = 0;
  double max = 0;
  double majorUnit = 0;
};

/// Whether an end of the axis keeps its distance from the data.
enum class Headroom { None, Kept };

/// Rounds the ends that are not fixed outward to whole units. The axis starts at zero unless the data lie
/// close together far from it. What the file fixes is passed over where it makes no scale.
ValueScale ScaleValues(DataRange data, Scaling fixed, Headroom headroom);

}  // namespace XlsxMultiplatform::chart
