// The objects of a sheet's legacy drawing part.
#pragma once

#include "base/xml.h"
#include "vml/context.h"

namespace XlsxMultiplatform::vml {

/// Draws the shapes and rounded rectangles of a `v:group`, or a `v:shape` that is a picture, a check box or a
/// button; anything else is passed over. The element's style places it; the size of `anchor`, the box of
/// the anchor that refers to it, is that of a group's units when the group names none.
void DrawVmlDrawing(const DrawingContext& context, XmlNode element, const Z_RECTD& anchor);

}  // namespace XlsxMultiplatform::vml
