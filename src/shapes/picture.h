#pragma once

#include "shapes/context.h"
#include "shapes/frame.h"

namespace XlsxMultiplatform::shapes {

/// Draws an `xdr:pic` into the frame's upright box: mirrored and with its colour effects, but neither turned
/// nor cropped. An image that cannot be had draws nothing.
void DrawXlsxImage(const DrawingContext& context, XmlNode picture, const Frame& frame);

}  // namespace XlsxMultiplatform::shapes
