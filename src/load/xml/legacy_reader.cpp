#include "load/xml/legacy_reader.h"

#include <map>
#include <set>

#include "base/text.h"

namespace XlsxMultiplatform {
namespace {

/// Captions are written as HTML, whose "<br>" has no end tag and would end the parse.
std::string CloseBreaks(std::string_view text) {
  constexpr std::string_view kBreak = "<br>";
  std::string mended;
  for (std::size_t at = text.find(kBreak); at != std::string_view::npos; at = text.find(kBreak)) {
    mended.append(text, 0, at);
    text.remove_prefix(at + kBreak.size());
    mended += text.starts_with("</br>") ? kBreak : "<br/>";
  }
  return mended.append(text);
}

/// The pictures of headers and footers have a part of the same type, but no data of the sheet's.
bool HoldsSheetObjects(XmlNode root) {
  return XmlChild(root, "v:shape", "x:ClientData") || XmlChild(root, "v:group");
}

/// The elements of one name by their ids. An id in an earlier attribute of the list wins over one in a later
/// attribute, and of several with one id in the same attribute, the first element counts.
class IdIndex {
 public:
  IdIndex(XmlNode parent, std::string_view name, std::initializer_list<const char*> idAttributes) {
    for (const char* attribute : idAttributes) {
      for (const XmlNode element : XmlChildren(parent, name)) {
        m_elements.emplace(XmlAttribute(element, attribute), element);
      }
    }
  }

  XmlNode Find(std::string_view id) const {
    const auto found = m_elements.find(id);
    return id.empty() || found == m_elements.end() ? XmlNode() : found->second;
  }

 private:
  std::map<std::string_view, XmlNode> m_elements;
};

XmlNode GraphicData(XmlNode anchor) {
  return XmlChild(anchor, "xdr:graphicFrame", "a:graphic", "a:graphicData");
}

/// The element whose `spid` names the shape of a control.
XmlNode FindControlLink(XmlNode anchor) {
  XmlNode properties = XmlChild(anchor, "xdr:sp", "xdr:nvSpPr");
  if (!properties) properties = XmlChild(anchor, "xdr:graphicFrame", "xdr:nvGraphicFramePr");
  for (const XmlNode extension : XmlChildren(XmlChild(properties, "xdr:cNvPr", "a:extLst"), "a:ext")) {
    if (const XmlNode link = XmlChild(extension, "a14:compatExt")) return link;
  }
  return XmlChild(GraphicData(anchor), "com14:compatSp");
}

/// The same for a graphic frame that holds no chart.
XmlNode FindFrameLink(XmlNode anchor) {
  const XmlNode data = GraphicData(anchor);
  return XmlChild(data, "c:chart") ? XmlNode() : XmlChild(data, "com:legacyDrawing");
}

}  // namespace

XmlPart LoadVmlDrawing(XlsxPackage& package, const Relationships& sheetRelationships) {
  XmlPart drawing;
  for (const Relationship& part : sheetRelationships.All()) {
    if (!EqualsNoCase(part.Type, "vmlDrawing")) continue;
    drawing = {package.ParseXml(CloseBreaks(package.ExtractPackageText(part.path))),
               ReadRelationships(package, part.path)};
    if (HoldsSheetObjects(XmlChild(drawing.document.Top(), "xml"))) break;
  }
  return drawing;
}

void BindLegacyObjects(XmlNode vmlRoot, std::span<DrawingAnchor> anchors) {
  if (anchors.empty()) return;
  const IdIndex groups(vmlRoot, "v:group", {"id"});
  const IdIndex shapes(vmlRoot, "v:shape", {"id", "o:spid"});
  std::set<XmlNode> bound;
  for (DrawingAnchor& anchor : anchors) {
    const bool isControl = anchor.isAlternateContent;
    const std::string_view id =
        XmlAttribute(isControl ? FindControlLink(anchor.element) : FindFrameLink(anchor.element), "spid");
    const XmlNode group = isControl ? XmlNode() : groups.Find(id);
    const XmlNode object = group ? group : shapes.Find(id);
    if (bound.insert(object).second) anchor.legacyObject = object;
  }
}

}  // namespace XlsxMultiplatform
