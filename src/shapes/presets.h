#pragma once

#include <string_view>

#include "shapes/geometry.h"

namespace XlsxMultiplatform::shapes {

/// The preset of exactly that name, or null. It is parsed when it is first asked for, and kept for the
/// process.
const Geometry* LoadPresetShape(std::string_view name);

}  // namespace XlsxMultiplatform::shapes
