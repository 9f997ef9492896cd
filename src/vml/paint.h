// The pens and brushes that the attributes of a VML element ask for.
#pragma once

#include "base/xml.h"
#include "vml/context.h"

namespace XlsxMultiplatform::vml {

/// Null without a `fillcolor`.
DrawBrush MakeFillBrush(const DrawingContext& context, XmlNode element);

/// As wide as the `strokeweight` in whole pixels, at any print scale.
DrawPen MakeStrokePen(const DrawingContext& context, XmlNode element, Color color);

}  // namespace XlsxMultiplatform::vml
