/*
 * Turns the anchors of a drawing, and of a worksheet's OLE objects and controls, into one-based
 * cells with offsets. ReadMarker is the step they share, and it refuses a point outside the
 * sheet's limits. The readers of each form of anchor pass that refusal on as an empty optional,
 * which AppendIfAny drops, so an object off the sheet does not keep the others from being read.
 */
#include "load/xml/anchor_reader.h"

#include "base/numbers.h"

namespace XlsxMultiplatform {
namespace {

// Text that gives no number counts as 0, so such an offset places the object at the edge of its
// cell.
double NumberIn(XmlNode marker, std::string_view name) {
  return ReadDouble(XmlContent(XmlChild(marker, name))).value_or(0);
}

/// A marker counts from 0.
std::uint32_t LineIn(XmlNode marker, std::string_view name) {
  return Truncate<std::uint32_t>(std::max(NumberIn(marker, name), 0.0) + 1);
}

/// None for a point beyond the sheet's last column or row, which no cell holds.
std::optional<CellMarker> ReadMarker(XmlNode marker) {
  const CellKey cell{LineIn(marker, "xdr:row"), LineIn(marker, "xdr:col")};
  if (cell.row > limits::kMaxRow || cell.col > limits::kMaxColumn) return std::nullopt;
  return CellMarker{cell, {NumberIn(marker, "xdr:colOff"), NumberIn(marker, "xdr:rowOff")}};
}

/// An object that reaches beyond the sheet cannot be placed on it, and is left out.
std::optional<DrawingAnchor> ReadTwoCellAnchor(XmlNode anchor) {
  const std::optional<CellMarker> from = ReadMarker(XmlChild(anchor, "xdr:from"));
  const std::optional<CellMarker> to = ReadMarker(XmlChild(anchor, "xdr:to"));
  if (!from || !to) return std::nullopt;
  return DrawingAnchor{anchor, *from, *to};
}

// Only the starting cell is tested against the sheet's limits: the size comes from `xdr:ext`, and
// no end cell is worked out here.
std::optional<DrawingAnchor> ReadOneCellAnchor(XmlNode anchor) {
  const std::optional<CellMarker> from = ReadMarker(XmlChild(anchor, "xdr:from"));
  if (!from) return std::nullopt;
  const XmlNode extent = XmlChild(anchor, "xdr:ext");
  return DrawingAnchor{
      .element = anchor, .from = *from, .extent = {XmlDouble(extent, "cx"), XmlDouble(extent, "cy")}};
}

/// The names of the elements that hold one kind of embedded object.
struct EmbeddedKind {
  std::string_view list;
  std::string_view object;
  std::string_view properties;
};

constexpr EmbeddedKind kEmbeddedKinds[] = {{"oleObjects", "oleObject", "objectPr"},
                                           {"controls", "control", "controlPr"}};

// The anchor lies inside the properties element, under `mc:Choice`. Its `from` and `to` have no
// prefix, unlike the numbers within them, which ReadMarker looks up with `xdr:`.
std::optional<EmbeddedObject> ParseAltContent(XmlNode alternateContent, const EmbeddedKind& kind) {
  const XmlNode properties = XmlChild(alternateContent, "mc:Choice", kind.object, kind.properties);
  const XmlNode anchor = XmlChild(properties, "anchor");
  const std::optional<CellMarker> from = ReadMarker(XmlChild(anchor, "from"));
  const std::optional<CellMarker> to = ReadMarker(XmlChild(anchor, "to"));
  if (!from || !to) return std::nullopt;
  return EmbeddedObject{std::string(XmlAttribute(properties, "r:id")), *from, *to};
}

template <typename Object>
void AppendIfAny(std::optional<Object> object, std::vector<Object>& objects) {
  if (object) objects.push_back(std::move(*object));
}

}  // namespace

std::vector<DrawingAnchor> ReadDrawingAnchors(XmlNode drawing) {
  std::vector<DrawingAnchor> anchors;
  for (const XmlNode anchor : XmlChildren(drawing, "xdr:twoCellAnchor")) {
    AppendIfAny(ReadTwoCellAnchor(anchor), anchors);
  }
  for (const XmlNode anchor : XmlChildren(drawing, "xdr:oneCellAnchor")) {
    AppendIfAny(ReadOneCellAnchor(anchor), anchors);
  }
  for (const XmlNode content : XmlChildren(drawing, "mc:AlternateContent")) {
    // Stays empty for content with neither kind of anchor, which then adds nothing.
    std::optional<DrawingAnchor> anchor;
    if (const XmlNode twoCell = XmlChild(content, "mc:Choice", "xdr:twoCellAnchor")) {
      anchor = ReadTwoCellAnchor(twoCell);
    } else if (const XmlNode oneCell = XmlChild(content, "mc:Choice", "xdr:oneCellAnchor")) {
      anchor = ReadOneCellAnchor(oneCell);
    }
    // BindLegacyObjects goes by this flag: it looks for a control's link in such an anchor, and
    // for a graphic frame's link in the others.
    if (anchor) anchor->isAlternateContent = true;
    AppendIfAny(anchor, anchors);
  }
  return anchors;
}

std::vector<EmbeddedObject> ReadEmbeddedObjects(XmlNode worksheet) {
  std::vector<EmbeddedObject> objects;
  for (const EmbeddedKind& kind : kEmbeddedKinds) {
    for (const XmlNode content : XmlChildren(XmlChild(worksheet, kind.list), "mc:AlternateContent")) {
      AppendIfAny(ParseAltContent(content, kind), objects);
    }
  }
  return objects;
}

}  // namespace XlsxMultiplatform
