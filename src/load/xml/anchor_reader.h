#pragma once

#include <vector>

#include "model/anchor.h"

namespace XlsxMultiplatform {

/// The anchors of an `xdr:wsDr` element in the order in which they are drawn: two-cell anchors, one-cell
/// anchors, alternate content. An object whose anchor reaches beyond the sheet's last column or row is left
/// out.
std::vector<DrawingAnchor> ReadDrawingAnchors(XmlNode drawing);

/// The OLE objects, then the controls, of a `worksheet` element; left out like anchors beyond the sheet.
std::vector<EmbeddedObject> ReadEmbeddedObjects(XmlNode worksheet);

}  // namespace XlsxMultiplatform
