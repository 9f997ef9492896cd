#pragma once

#include <vector>

#include "model/anchor.h"

namespace XlsxMultiplatform {

/// The anchors of an `xdr:wsDr` element in the order in which they are drawn: two-cell anchors, one-cell
/// anchors, alternate content. One beyond the last column throws Status::InvalidFile.
std::vector<DrawingAnchor> ReadDrawingAnchors(XmlNode drawing);

/// The OLE objects, then the controls, of a `worksheet` element.
std::vector<EmbeddedObject> ReadEmbeddedObjects(XmlNode worksheet);

}  // namespace XlsxMultiplatform
