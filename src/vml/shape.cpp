/*
 * Looks up a shape type, works out its formulas for the given adjust values and draws its path;
 * the caller gets back the place of the text box on the sheet.
 */
#include "vml/shape.h"

#include "base/text.h"
#include "vml/shape_types.h"
#include "vml/syntax.h"

namespace XlsxMultiplatform::vml {
namespace {

Z_RECTD ReadTextRect(std::string_view text, const Formulas& formulas) {
  const Z_POINTD topLeft = ReadVmlPathPoint(text, formulas);
  const Z_POINTD bottomRight = ReadVmlPathPoint(text, formulas);
  return RectFromEdges(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
}

Z_RECTD PlaceTextBox(const Z_RECTD& inFrame, const Z_RECTD& box) {
  // An offset of 5400, a quarter of the frame, lies 50 pixels into a box 200 wide.
  return {box.x + inFrame.x / kFrameSize * box.width, box.y + inFrame.y / kFrameSize * box.height,
          inFrame.width == 0 ? box.width : inFrame.width / kFrameSize * box.width,
          inFrame.height == 0 ? box.height : inFrame.height / kFrameSize * box.height};
}

}  // namespace

_VMLSHAPEDEF GetVmlShapeDefinition(std::int32_t shapeType, AdjustValues adjust, const ShapePaint& paint) {
  const ShapeType* type = FindShapeType(shapeType);
  // The empty definition has no path, so nothing is drawn, and its text box comes out as the whole
  // box.
  if (!type) return {};
  for (std::size_t i = 0; i < adjust.size(); ++i) {
    // Must happen before the formulas take the values. An adjust value given outright as
    // kDefaultAdjust is replaced as well.
    if (adjust[i] == kDefaultAdjust) adjust[i] = type->adjust[i];
  }

  Formulas formulas(adjust, paint.pen != nullptr, paint.brush != nullptr);
  for (std::string_view rest = type->formulas; !rest.empty();) {
    // The part before `=` is dropped; results are found by their position alone.
    TakeUntil(rest, '=');
    formulas.AddVmlFormula(Trim(TakeUntil(rest, ';')));
  }
  // Read before the formulas are moved into the result, because the corners may refer to them.
  const Z_RECTD textBox = ReadTextRect(type->textRect, formulas);
  return {type->path, type->coordSize, std::move(formulas), textBox};
}

Z_RECTD DrawVmlShape(Engine& engine, const Z_RECTD& box, std::int32_t shapeType, const AdjustValues& adjust,
                     const ShapePaint& paint) {
  const _VMLSHAPEDEF shape = GetVmlShapeDefinition(shapeType, adjust, paint);
  DrawVmlPath(engine, box, shape, paint);
  return PlaceTextBox(shape.textBox, box);
}

}  // namespace XlsxMultiplatform::vml
