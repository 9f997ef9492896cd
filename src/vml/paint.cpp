/*
 * Turns the fill and stroke attributes of an element into a brush and a pen on the context's
 * engine.
 */
#include "vml/paint.h"

#include "base/limits.h"
#include "vml/syntax.h"

namespace XlsxMultiplatform::vml {

DrawBrush MakeFillBrush(const DrawingContext& context, XmlNode element) {
  if (!XmlHas(element, "fillcolor")) return nullptr;
  return SetDrawBrush(context.engine, SolidFill(ParseVmlColor(XmlAttribute(element, "fillcolor"))));
}

DrawPen MakeStrokePen(const DrawingContext& context, XmlNode element, Color color) {
  const std::string_view weight = element.attribute("strokeweight").as_string("1");
  // Rounding up keeps a thin line at a whole pixel: 0.2 becomes 1. The clamp below caps the width.
  const double width = std::ceil(VmlLengthToPixels(weight, context.resolution.x));
  return SetDrawPen(context.engine, SolidPen(color, std::clamp(width, 0.0, limits::kMaxVmlStrokeWidth)));
}

}  // namespace XlsxMultiplatform::vml
