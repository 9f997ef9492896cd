#pragma once

#include <string>

namespace XlsxMultiplatform::testing {

/// A workbook with properties and two sheets. The first shows something of every layer of a page, within its
/// top left kEveryLayerWidth by kEveryLayerHeight pixels; the second only has a text.
std::string EveryLayerWorkbook();

inline constexpr int kEveryLayerWidth = 420;
inline constexpr int kEveryLayerHeight = 260;

}  // namespace XlsxMultiplatform::testing
