#pragma once

#include "shapes/context.h"
#include "shapes/frame.h"

namespace XlsxMultiplatform::shapes {

/// Draws an `xdr:sp` or an `xdr:cxnSp`: its geometry and then its text.
void DrawSPContainerODraw(const DrawingContext& context, XmlNode element, const Frame& frame);

/// A box around all that DrawSPContainerODraw draws of the shape; none when it draws nothing.
std::optional<Z_RECTD> FindSPContainerInk(XmlNode element, const Frame& frame, const Theme& theme,
                                          Z_POINTD dpi);

}  // namespace XlsxMultiplatform::shapes
