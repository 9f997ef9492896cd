#include "model/anchor.h"

namespace XlsxMultiplatform {
namespace {

/// Of several in one anchor, the first of this list is drawn.
constexpr std::string_view kObjectNames[] = {"xdr:sp",  "xdr:cxnSp",           "xdr:grpSp",
                                             "xdr:pic", "mc:AlternateContent", "xdr:graphicFrame"};

}  // namespace

XmlNode Unwrapped(XmlNode object) {
  if (!XmlIsNamed(object, "mc:AlternateContent")) return object;
  const XmlNode choice = XmlChild(object, "mc:Choice");
  return XmlChild(choice, "xdr:sp") ? XmlChild(object, "mc:Fallback", "xdr:sp")
                                    : XmlChild(choice, "xdr:graphicFrame");
}

XmlNode FindAnchoredObject(XmlNode anchor) {
  for (const std::string_view name : kObjectNames) {
    if (const XmlNode object = XmlChild(anchor, name)) return Unwrapped(object);
  }
  return {};
}

bool IsHiddenObject(XmlNode object) { return XmlBool(XmlChild(object.first_child(), "xdr:cNvPr"), "hidden"); }

XmlNode FindSlicer(XmlNode object) { return XmlChild(object, "a:graphic", "a:graphicData", "sle:slicer"); }

bool IsDrawnAnchor(const DrawingAnchor& anchor) {
  if (anchor.legacyObject) return true;
  if (anchor.isAlternateContent) return false;
  const XmlNode object = FindAnchoredObject(anchor.element);
  if (!object || IsHiddenObject(object)) return false;
  return !XmlIsNamed(object, "xdr:graphicFrame") ||
         XmlChild(object, "a:graphic", "a:graphicData", "c:chart") || FindSlicer(object);
}

}  // namespace XlsxMultiplatform
