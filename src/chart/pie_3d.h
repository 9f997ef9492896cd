#pragma once

#include "chart/general_properties.h"
#include "chart/model.h"

namespace XlsxMultiplatform::chart {

/// A 3-D pie has a fixed composition: the tilted pie, a title above it and the keys of its slices below.
void PIE3DDraw(Engine& engine, const _CHARTSPACE& space, const Z_RECTD& frame,
               const GeneralProperties& context);

}  // namespace XlsxMultiplatform::chart
