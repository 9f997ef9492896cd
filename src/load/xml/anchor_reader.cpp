#include "load/xml/anchor_reader.h"

#include "base/numbers.h"
#include "base/status.h"

namespace XlsxMultiplatform {
namespace {

double NumberIn(XmlNode marker, std::string_view name) {
  return ReadDouble(XmlContent(XmlChild(marker, name))).value_or(0);
}

/// A marker counts from 0.
std::uint32_t LineIn(XmlNode marker, std::string_view name) {
  return Truncate<std::uint32_t>(std::max(NumberIn(marker, name), 0.0) + 1);
}

CellMarker ReadMarker(XmlNode marker) {
  const CellKey cell{std::min(LineIn(marker, "xdr:row"), limits::kMaxRow), LineIn(marker, "xdr:col")};
  if (cell.col > limits::kMaxColumn) throw Failure(Status::InvalidFile);
  return {cell, {NumberIn(marker, "xdr:colOff"), NumberIn(marker, "xdr:rowOff")}};
}

DrawingAnchor ReadTwoCellAnchor(XmlNode anchor) {
  return {anchor, ReadMarker(XmlChild(anchor, "xdr:from")), ReadMarker(XmlChild(anchor, "xdr:to"))};
}

DrawingAnchor ReadOneCellAnchor(XmlNode anchor) {
  const XmlNode extent = XmlChild(anchor, "xdr:ext");
  return {.element = anchor,
          .from = ReadMarker(XmlChild(anchor, "xdr:from")),
          .extent = {XmlDouble(extent, "cx"), XmlDouble(extent, "cy")}};
}

/// The names of the elements that hold one kind of embedded object.
struct EmbeddedKind {
  std::string_view list;
  std::string_view object;
  std::string_view properties;
};

constexpr EmbeddedKind kEmbeddedKinds[] = {{"oleObjects", "oleObject", "objectPr"},
                                           {"controls", "control", "controlPr"}};

EmbeddedObject ParseAltContent(XmlNode alternateContent, const EmbeddedKind& kind) {
  const XmlNode properties = XmlChild(alternateContent, "mc:Choice", kind.object, kind.properties);
  const XmlNode anchor = XmlChild(properties, "anchor");
  return {std::string(XmlAttribute(properties, "r:id")), ReadMarker(XmlChild(anchor, "from")),
          ReadMarker(XmlChild(anchor, "to"))};
}

}  // namespace

std::vector<DrawingAnchor> ReadDrawingAnchors(XmlNode drawing) {
  std::vector<DrawingAnchor> anchors;
  for (const XmlNode anchor : XmlChildren(drawing, "xdr:twoCellAnchor")) {
    anchors.push_back(ReadTwoCellAnchor(anchor));
  }
  for (const XmlNode anchor : XmlChildren(drawing, "xdr:oneCellAnchor")) {
    anchors.push_back(ReadOneCellAnchor(anchor));
  }
  for (const XmlNode content : XmlChildren(drawing, "mc:AlternateContent")) {
    if (const XmlNode anchor = XmlChild(content, "mc:Choice", "xdr:twoCellAnchor")) {
      anchors.emplace_back(ReadTwoCellAnchor(anchor)).isAlternateContent = true;
    } else if (const XmlNode oneCell = XmlChild(content, "mc:Choice", "xdr:oneCellAnchor")) {
      anchors.emplace_back(ReadOneCellAnchor(oneCell)).isAlternateContent = true;
    }
  }
  return anchors;
}

std::vector<EmbeddedObject> ReadEmbeddedObjects(XmlNode worksheet) {
  std::vector<EmbeddedObject> objects;
  for (const EmbeddedKind& kind : kEmbeddedKinds) {
    for (const XmlNode content : XmlChildren(XmlChild(worksheet, kind.list), "mc:AlternateContent")) {
      objects.push_back(ParseAltContent(content, kind));
    }
  }
  return objects;
}

}  // namespace XlsxMultiplatform
