// Objects that lie on the grid.
#pragma once

#include <zembra/kernel.h>

#include <optional>
#include <string>

#include "base/cell_ref.h"
#include "base/xml.h"

namespace XlsxMultiplatform {

/// A point on the grid.
struct CellMarker {
  CellKey cell{1, 1};
  Z_POINTD offset{};  ///< EMU from the cell's corner
};

/// One object of the sheet's drawing part.
struct DrawingAnchor {
  XmlNode element;  ///< the two-cell or one-cell anchor, in the sheet's drawing document
  CellMarker from;
  std::optional<CellMarker> to;     ///< none for a one-cell anchor
  Z_POINTD extent{};                ///< EMU; of a one-cell anchor
  bool isAlternateContent = false;  ///< the anchor stands for an object of the legacy drawing
  XmlNode legacyObject;  ///< the group or shape that it names in the sheet's legacy drawing document
  Z_RECTD box{};         ///< in grid pixels
  Z_RECTD reach{};       ///< a box in grid pixels that its objects do not leave
};

/// The object that stands for alternate content, which offers its choice to readers that know it and its
/// fallback to the others. A shape in the choice holds an equation, which the fallback spells in plain text;
/// a frame that is not drawn here has the picture or the shape of its fallback in its place. Any other object
/// is itself.
XmlNode Unwrapped(XmlNode object);

/// The object that an anchor of the drawing part shows: the first of a shape, a connector, a group, a picture
/// and a graphic frame, the last perhaps as alternate content. Null when it holds none.
XmlNode FindAnchoredObject(XmlNode anchor);

/// Whether the file hides the object.
bool IsHiddenObject(XmlNode object);

/// Null when the object is no slicer.
XmlNode FindSlicer(XmlNode object);

/// The `c:chart` of a graphic frame; null when the object is no chart.
XmlNode FindChart(XmlNode object);

/// Charts and slicers; a frame of any other kind, such as a web extension, shows nothing here.
bool IsDrawnFrame(XmlNode frame);

/// Whether anything of the anchor can be drawn: a chart, a slicer, a picture, a shape, a group or a legacy
/// object. Other graphic frames, hidden objects and alternate content that stands for nothing are not drawn.
bool IsDrawnAnchor(const DrawingAnchor& anchor);

/// The picture of an OLE object or a control.
struct EmbeddedObject {
  std::string rId;  ///< among the sheet's relationships
  CellMarker from;
  CellMarker to;
  Z_RECTD box{};  ///< in grid pixels
};

}  // namespace XlsxMultiplatform
