#pragma once

#include "render/slicer_source.h"

namespace XlsxMultiplatform {

/// Draws one button for each item of the slicer that an `sle:slicer` names, under an empty header band. Rows
/// for which `box` has no room run on below it.
void DrawSlicerObject(const PageContext& page, SlicerSource& source, XmlNode reference, const Z_RECTD& box);

}  // namespace XlsxMultiplatform
