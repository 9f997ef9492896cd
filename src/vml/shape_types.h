// The built-in shape types, by their numbers in [MS-ODRAW]. The rows are in types/, one file for each family.
#pragma once

#include <zembra/kernel.h>

#include <span>

#include "vml/formula.h"

namespace XlsxMultiplatform::vml {

struct ShapeType {
  std::int32_t number = 0;
  AdjustValues adjust{};  ///< the defaults
  /// Each is written "@n meaning = operation operands;". What stands before "=" is there for the reader;
  /// a meaning with "far" in it is the mirror image of another across the middle of the frame.
  std::string_view formulas;
  std::string_view path;      ///< see DrawVmlPath
  std::string_view textRect;  ///< left, top, right and bottom; empty for the whole shape
  Z_POINTD coordSize{kFrameSize, kFrameSize};
};

/// Null for a number without a definition.
const ShapeType* FindShapeType(std::int32_t number);

std::span<const ShapeType> ArrowTypes();
std::span<const ShapeType> BannerTypes();
std::span<const ShapeType> BasicTypes();
std::span<const ShapeType> CalloutTypes();
std::span<const ShapeType> FlowchartTypes();
std::span<const ShapeType> StarTypes();

}  // namespace XlsxMultiplatform::vml
