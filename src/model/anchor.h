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
};

/// The picture of an OLE object or a control.
struct EmbeddedObject {
  std::string rId;  ///< among the sheet's relationships
  CellMarker from;
  CellMarker to;
  Z_RECTD box{};  ///< in grid pixels
};

}  // namespace XlsxMultiplatform
