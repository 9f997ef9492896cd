#pragma once

#include "vml/path.h"

namespace XlsxMultiplatform::vml {

/// An adjust value that stands for the default of the shape's type.
inline constexpr std::int32_t kDefaultAdjust = -1;

/// Without a path when the number has no definition.
_VMLSHAPEDEF GetVmlShapeDefinition(std::int32_t shapeType, AdjustValues adjust, const ShapePaint& paint);

/// Draws a shape of a built-in type into `box`, and gives the part of the box that is meant for its text.
Z_RECTD DrawVmlShape(Engine& engine, const Z_RECTD& box, std::int32_t shapeType, const AdjustValues& adjust,
                     const ShapePaint& paint);

}  // namespace XlsxMultiplatform::vml
