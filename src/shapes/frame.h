// Where an object of a drawing lies: on its own, in its anchor and in its groups.
#pragma once

#include "base/xml.h"
#include "draw/geometry.h"

namespace XlsxMultiplatform::shapes {

/// A box that is mirrored and then turned, both about its centre.
struct Frame {
  Z_RECTD box{};
  double rotation = 0;  ///< degrees, clockwise
  bool flipH = false;
  bool flipV = false;

  /// Takes a point of the plain box to its place.
  Z_MATRIX Matrix() const;
  /// The upright box that comes closest: `box`, lying on its side when the frame is within 45 degrees of a
  /// quarter turn. Anchors and groups hold this box of their objects.
  Z_RECTD UprightBox() const;
  /// The frame, turned and mirrored like this one, whose UprightBox is `upright`.
  Frame FittedTo(const Z_RECTD& upright) const;
  /// Whether the box is finite and more than a point. A level line has no height.
  bool HasExtent() const;
};

/// Width and height change places about the centre.
Z_RECTD OnItsSide(const Z_RECTD& box);

/// The frame that an object gives itself, in EMU or in the units of its group.
Frame ReadFrame(XmlNode object);

/// How a group places its children.
class GroupTransform {
 public:
  /// `frame` is where the `xdr:grpSp` lies on the sheet.
  GroupTransform(XmlNode group, const Frame& frame);

  Frame Place(const Frame& child) const;

 private:
  Frame m_frame;
  Z_MATRIX m_scaling{};  ///< from the children's units into the group's plain box
};

}  // namespace XlsxMultiplatform::shapes
