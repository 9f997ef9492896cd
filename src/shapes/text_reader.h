#pragma once

#include <vector>

#include "shapes/context.h"
#include "shapes/text_lines.h"

namespace XlsxMultiplatform::shapes {

/// The paragraphs of an `xdr:txBody`. `fontReference` is the `a:fontRef` of the shape's style, and
/// `background` the shape's fill.
std::vector<ShapeParagraph> ReadParagraphs(const DrawingContext& context, XmlNode body, XmlNode fontReference,
                                           const _MyBrush& background);

}  // namespace XlsxMultiplatform::shapes
