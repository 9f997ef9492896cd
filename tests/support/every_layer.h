#pragma once

#include <string>
#include <string_view>

#include "support/workbook_builder.h"

namespace XlsxMultiplatform::testing {

/// A workbook with properties and two sheets. The first shows something of every layer of a page, within its
/// top left kEveryLayerWidth by kEveryLayerHeight pixels; the second only has a text.
std::string EveryLayerWorkbook();
/// The same as a binary workbook, with something of each record that the binary reader reads.
std::string EveryLayerBinaryWorkbook();

/// The parts that both formats hold as XML, for the workbook part `workbook` and its first sheet `sheet`.
void AddSharedLayers(WorkbookBuilder& builder, std::string_view workbook, std::string_view sheet);

inline constexpr int kEveryLayerWidth = 420;
inline constexpr int kEveryLayerHeight = 260;

}  // namespace XlsxMultiplatform::testing
