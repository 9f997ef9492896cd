#include "load/object_boxes.h"

#include "base/numbers.h"
#include "draw/geometry.h"

namespace XlsxMultiplatform {
namespace {

/// A hidden column or row has no inside: an object that lies in it vanishes with it.
Z_POINTD GetMarkerPosition(const XlsxGrid& grid, const CellMarker& marker, Z_POINTD dpi) {
  const Z_RECTD cell = grid.GetCellDimensions(marker.cell);
  const Z_POINTD offset = EmuToPixels(marker.offset, dpi);
  return {cell.x + (cell.width > 0 ? offset.x : 0), cell.y + (cell.height > 0 ? offset.y : 0)};
}

/// Never less than empty: the ends of an upright line may change sides on a grid that is not its author's.
Z_RECTD GetDimensionsByRowCol(const XlsxGrid& grid, const CellMarker& from, const CellMarker& to,
                              Z_POINTD dpi) {
  const Z_POINTD first = GetMarkerPosition(grid, from, dpi);
  const Z_POINTD last = GetMarkerPosition(grid, to, dpi);
  return RectFromEdges(first.x, first.y, std::max(first.x, last.x), std::max(first.y, last.y));
}

Z_RECTD GetPositionByRowCol(const XlsxGrid& grid, const DrawingAnchor& anchor, Z_POINTD dpi) {
  const Z_POINTD corner = GetMarkerPosition(grid, anchor.from, dpi);
  const Z_POINTD size = EmuToPixels(anchor.extent, dpi);
  return Rounded({corner.x, corner.y, size.x, size.y});
}

/// The largest of the numbers by which the objects of an anchor can leave its box.
class Overhang : public pugi::xml_tree_walker {
 public:
  bool for_each(XmlNode& node) override {
    const std::string_view name = node.name();
    if (name == "a:ext") extent = std::max({extent, XmlDouble(node, "cx"), XmlDouble(node, "cy")});
    if (name == "a:ln") penWidth = std::max(penWidth, XmlDouble(node, "w"));
    if (name == "a:gd") adjust = std::max(adjust, std::abs(ReadAdjust(XmlAttribute(node, "fmla"))));
    hasShape =
        hasShape || name == "xdr:sp" || name == "xdr:cxnSp" || name == "xdr:grpSp" || name == "sle:slicer";
    return true;
  }

  double extent = 0;  ///< these two in EMU
  double penWidth = 0;
  double adjust = 0;  ///< in sizes of the shape
  bool hasShape = false;

 private:
  static double ReadAdjust(std::string_view formula) {
    constexpr std::string_view kValue = "val ";
    constexpr double kWholeSize = 100'000;
    return formula.starts_with(kValue) ? ReadDouble(formula.substr(kValue.size())).value_or(0) / kWholeSize
                                       : 0;
  }
};

/// A box that the anchor's objects do not leave, found without building them. Pictures and charts keep to the
/// anchor. A shape may be turned or have a tail, which its own size allows for, and an adjust value may pull
/// it further.
Z_RECTD GetReach(const DrawingAnchor& anchor, double dpi) {
  Overhang overhang;
  XmlNode(anchor.element).traverse(overhang);
  if (!overhang.hasShape && !anchor.legacyObject) return anchor.box;

  const double ownSize = anchor.to ? 0 : EmuToPixels(overhang.extent, dpi);
  const double size = std::max({anchor.box.width, anchor.box.height, ownSize});
  const double margin = size * (1 + overhang.adjust) + EmuToPixels(overhang.penWidth, dpi) + 1;
  return Inflated({anchor.box.x, anchor.box.y, size, size}, margin, margin);
}

}  // namespace

void PlaceObjects(const XlsxOptions& options, MyWorksheet& sheet) {
  const Z_POINTD dpi = options.Resolution(sheet.dPrintScale);
  std::vector<Z_RECTD> boxes;
  for (DrawingAnchor& anchor : sheet.anchors) {
    anchor.box = anchor.to ? GetDimensionsByRowCol(sheet.grid, anchor.from, *anchor.to, dpi)
                           : GetPositionByRowCol(sheet.grid, anchor, dpi);
    anchor.reach = GetReach(anchor, std::max(dpi.x, dpi.y));
    boxes.push_back(anchor.reach);
  }
  sheet.anchorIndex = BoxIndex(boxes);

  boxes.clear();
  for (EmbeddedObject& object : sheet.embeddedObjs) {
    object.box = Rounded(GetDimensionsByRowCol(sheet.grid, object.from, object.to, dpi));
    boxes.push_back(object.box);
  }
  sheet.embeddedObjIndex = BoxIndex(boxes);
}

}  // namespace XlsxMultiplatform
