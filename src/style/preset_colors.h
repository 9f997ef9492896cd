#pragma once

#include <optional>
#include <string_view>

#include "draw/paint.h"

namespace XlsxMultiplatform {

/// A colour by its name on the web, in any case; "dk", "lt" and "med" may stand for "dark", "light" and
/// "medium".
std::optional<Color> RgbFromPreset(std::string_view name);

}  // namespace XlsxMultiplatform
