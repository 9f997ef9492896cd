#pragma once

#include <cstdint>
#include <span>

#include "model/rule_graphics.h"

namespace XlsxMultiplatform {

/// A PNG file of 16 by 16 pixels with alpha.
std::span<const std::uint8_t> GetIconFile(Icon icon);

}  // namespace XlsxMultiplatform
