#pragma once

#include "shapes/context.h"
#include "shapes/frame.h"

namespace XlsxMultiplatform::shapes {

/// Draws an `xdr:sp` or an `xdr:cxnSp`: its geometry and then its text.
void DrawSPContainerODraw(const DrawingContext& context, XmlNode element, const Frame& frame);

}  // namespace XlsxMultiplatform::shapes
