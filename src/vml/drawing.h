// The objects of a sheet's legacy drawing part.
#pragma once

#include "base/xml.h"
#include "vml/context.h"

namespace XlsxMultiplatform::vml {

/// Draws the shapes and rounded rectangles of a `v:group`, or a `v:shape` that is a picture, a check box or a
/// button; anything else is passed over. The object fills `box`, that of the anchor that refers to it: the
/// place that its own style gives is in its author's pixels, which drift from the cells on any other screen.
void DrawVmlDrawing(const DrawingContext& context, XmlNode element, const Z_RECTD& box);

}  // namespace XlsxMultiplatform::vml
