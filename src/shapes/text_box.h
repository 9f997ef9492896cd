#pragma once

#include "shapes/context.h"
#include "shapes/outline.h"

namespace XlsxMultiplatform::shapes {

/// Draws an `xdr:txBody` into its shape's box and clips it there. `fontReference` is the `a:fontRef` of the
/// shape's style. The text follows a quarter turn of the shape, and stays level at any other angle.
void DrawTextBox(const DrawingContext& context, const _MYSHAPE& shape, XmlNode body, XmlNode fontReference);

/// A box that the lines that DrawTextBox draws do not leave; none when the body holds no text.
std::optional<Z_RECTD> FindTextBoxInk(const Frame& shape, XmlNode body);

}  // namespace XlsxMultiplatform::shapes
