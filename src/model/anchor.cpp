/*
 * Finds the object that a drawing anchor shows and decides whether it can be drawn.
 * FindAnchoredObject picks a child by kind and resolves alternate content through Unwrapped;
 * IsDrawnAnchor then rules out hidden objects and graphic frames that hold neither a chart nor a
 * slicer.
 */
#include "model/anchor.h"

namespace XlsxMultiplatform {
namespace {

/// Of several in one anchor, the first of this list is drawn.
constexpr std::string_view kObjectNames[] = {"xdr:sp",  "xdr:cxnSp",           "xdr:grpSp",
                                             "xdr:pic", "mc:AlternateContent", "xdr:graphicFrame"};

/// The first object of `parent`, by the order of kObjectNames; alternate content is not looked into.
XmlNode FirstObject(XmlNode parent) {
  for (const std::string_view name : kObjectNames) {
    if (const XmlNode object = XmlChild(parent, name)) return object;
  }
  return {};
}

}  // namespace

XmlNode Unwrapped(XmlNode object) {
  if (!XmlIsNamed(object, "mc:AlternateContent")) return object;
  const XmlNode choice = XmlChild(object, "mc:Choice");
  const XmlNode fallback = XmlChild(object, "mc:Fallback");
  // Null when the fallback has no shape; the shape of the choice is not used in its place.
  if (XmlChild(choice, "xdr:sp")) return XmlChild(fallback, "xdr:sp");
  const XmlNode frame = XmlChild(choice, "xdr:graphicFrame");
  if (IsDrawnFrame(frame)) return frame;
  const XmlNode offered = FirstObject(fallback);
  // Alternate content nested in the fallback is not resolved further, so it counts as no object.
  return XmlIsNamed(offered, "mc:AlternateContent") ? XmlNode() : offered;
}

XmlNode FindAnchoredObject(XmlNode anchor) { return Unwrapped(FirstObject(anchor)); }

// The first child is the element of non-visual properties, whose name differs by kind of object,
// so it is taken by position.
bool IsHiddenObject(XmlNode object) { return XmlBool(XmlChild(object.first_child(), "xdr:cNvPr"), "hidden"); }

XmlNode FindSlicer(XmlNode object) { return XmlChild(object, "a:graphic", "a:graphicData", "sle:slicer"); }

XmlNode FindChart(XmlNode object) { return XmlChild(object, "a:graphic", "a:graphicData", "c:chart"); }

bool IsDrawnFrame(XmlNode frame) { return FindChart(frame) || FindSlicer(frame); }

bool IsDrawnAnchor(const DrawingAnchor& anchor) {
  // This comes before the test for alternate content, since such an anchor is drawn when its
  // legacy object was found.
  if (anchor.legacyObject) return true;
  if (anchor.isAlternateContent) return false;
  const XmlNode object = FindAnchoredObject(anchor.element);
  if (!object || IsHiddenObject(object)) return false;
  return !XmlIsNamed(object, "xdr:graphicFrame") || IsDrawnFrame(object);
}

}  // namespace XlsxMultiplatform
