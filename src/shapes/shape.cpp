/*
 * Draws one shape element, or finds the box that its drawing would cover. Both functions gather
 * frame, pen and brush into one record, hand it to the preset or else the custom geometry, and
 * deal with the text last. They read the same elements, so a change to one needs its match in the
 * other, or the box no longer fits the drawing.
 */
#include "shapes/shape.h"

#include "shapes/outline.h"
#include "shapes/text_box.h"
#include "style/drawing_paint.h"

namespace XlsxMultiplatform::shapes {

void DrawSPContainerODraw(const DrawingContext& context, XmlNode element, const Frame& frame) {
  const _MYSHAPE shape{frame, GetShapeLogPen(element, context.theme, context.dpi.x),
                       ShapeFillToBrush(element, context.theme, context.sheetColor)};
  const XmlNode properties = XmlChild(element, "xdr:spPr");
  if (const XmlNode preset = XmlChild(properties, "a:prstGeom")) {
    DrawMLShape(context.engine, shape, XmlAttribute(preset, "prst"),
                ReadAdjustValues(XmlChild(preset, "a:avLst")));
  } else {
    DrawCustomGeometry(context.engine, shape, XmlChild(properties, "a:custGeom"), context.dpi);
  }
  // The text comes last so that it lies over the fill. It gets the shape's brush because the
  // colour of its letters can depend on how dark the fill is.
  DrawTextBox(context, shape, XmlChild(element, "xdr:txBody"), XmlChild(element, "xdr:style", "a:fontRef"));
}

std::optional<Z_RECTD> FindSPContainerInk(XmlNode element, const Frame& frame, const Theme& theme,
                                          Z_POINTD dpi) {
  // The sheet's colour only tints a pattern: whether there is a fill does not depend on it.
  const _MYSHAPE shape{frame, GetShapeLogPen(element, theme, dpi.x),
                       ShapeFillToBrush(element, theme, kWhite)};
  const XmlNode properties = XmlChild(element, "xdr:spPr");
  Bounds ink;
  if (const XmlNode preset = XmlChild(properties, "a:prstGeom")) {
    ink.Add(
        FindMLShapeInk(shape, XmlAttribute(preset, "prst"), ReadAdjustValues(XmlChild(preset, "a:avLst"))));
  } else {
    ink.Add(FindCustomGeometryInk(shape, XmlChild(properties, "a:custGeom"), dpi));
  }
  ink.Add(FindTextBoxInk(frame, XmlChild(element, "xdr:txBody")));
  return ink.Box();
}

}  // namespace XlsxMultiplatform::shapes
