/*
 * Reads where a drawing object lies and carries it through the groups around it. ReadFrame gives
 * the object's own frame, and GroupTransform turns a child's frame into one in the group's
 * surroundings. Place returns a Frame again, so nested groups are handled by passing the result to
 * the next group outward.
 */
#include "shapes/frame.h"

namespace XlsxMultiplatform::shapes {
namespace {

XmlNode FindTransform(XmlNode object) {
  if (XmlIsNamed(object, "xdr:graphicFrame")) return XmlChild(object, "xdr:xfrm");
  return XmlChild(object, XmlIsNamed(object, "xdr:grpSp") ? "xdr:grpSpPr" : "xdr:spPr", "a:xfrm");
}

Z_RECTD ReadBox(XmlNode offset, XmlNode extent) {
  return {XmlDouble(offset, "x"), XmlDouble(offset, "y"), XmlDouble(extent, "cx"), XmlDouble(extent, "cy")};
}

/// A group of level lines has no height to share out.
double Ratio(double size, double childSize) { return childSize > 0 ? size / childSize : 0; }

}  // namespace

Z_MATRIX Frame::Matrix() const {
  const Z_POINTD center = Center(box);
  Z_MATRIX matrix{};
  Z_Matrix_ScaleAt(&matrix, flipH ? -1 : 1, flipV ? -1 : 1, center.x, center.y);
  Z_Matrix_RotateAt(&matrix, rotation, center.x, center.y);
  return matrix;
}

Z_RECTD Frame::UprightBox() const {
  // The remainder folds half turns away: 270 gives -90, so the box is laid on its side, while 200
  // gives 20 and keeps it. Exactly 45 or 135 degrees keeps it too.
  return std::abs(std::remainder(rotation, 180)) > 45 ? OnItsSide(box) : box;
}

Frame Frame::FittedTo(const Z_RECTD& upright) const {
  // Laying a box on its side twice gives it back, so the same step also undoes UprightBox.
  return {Frame{upright, rotation}.UprightBox(), rotation, flipH, flipV};
}

bool Frame::HasExtent() const {
  // NaN fails the comparisons, and an infinite size shows in the right or bottom edge.
  return box.width >= 0 && box.height >= 0 && box.width + box.height > 0 && std::isfinite(Right(box)) &&
         std::isfinite(Bottom(box));
}

Z_RECTD OnItsSide(const Z_RECTD& box) {
  const double shift = (box.height - box.width) / 2;
  // A box of 100 by 40 at (0, 0) becomes 40 by 100 at (30, -30); the centre stays at (50, 20).
  return {box.x - shift, box.y + shift, box.height, box.width};
}

Frame ReadFrame(XmlNode object) {
  const XmlNode transform = FindTransform(object);
  return {ReadBox(XmlChild(transform, "a:off"), XmlChild(transform, "a:ext")),
          XmlInt(transform, "rot") / kAngleUnitsPerDegree, XmlBool(transform, "flipH"),
          XmlBool(transform, "flipV")};
}

GroupTransform::GroupTransform(XmlNode group, const Frame& frame) : m_frame(frame) {
  const XmlNode transform = FindTransform(group);
  const Z_RECTD space = ReadBox(XmlChild(transform, "a:chOff"), XmlChild(transform, "a:chExt"));
  // The order matters: the children's origin goes to zero first, so that scaling does not move it,
  // and then to the corner of the group's box.
  Z_Matrix_Translate(&m_scaling, -space.x, -space.y);
  Z_Matrix_Scale(&m_scaling, Ratio(frame.box.width, space.width), Ratio(frame.box.height, space.height));
  Z_Matrix_Translate(&m_scaling, frame.box.x, frame.box.y);
}

Frame GroupTransform::Place(const Frame& child) const {
  // Scaling acts on the upright box, so a child on its side is stretched along the group's axes
  // and not along its own.
  Z_RECTD upright = child.UprightBox();
  Z_Matrix_TransformRect(&m_scaling, &upright);
  const Z_RECTD box = child.FittedTo(upright).box;

  const Z_MATRIX matrix = m_frame.Matrix();
  Z_POINTD center = Center(box);
  Z_Matrix_TransformPoint(&matrix, &center);
  // One mirroring reverses the child's turn, two cancel out: in a group mirrored once and turned
  // by 30, a child turned by 20 ends at 10.
  const bool isMirrored = m_frame.flipH != m_frame.flipV;
  return {{center.x - box.width / 2, center.y - box.height / 2, box.width, box.height},
          m_frame.rotation + (isMirrored ? -child.rotation : child.rotation),
          m_frame.flipH != child.flipH,
          m_frame.flipV != child.flipV};
}

}  // namespace XlsxMultiplatform::shapes
