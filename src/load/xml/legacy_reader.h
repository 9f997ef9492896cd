// A sheet's legacy drawing part, and the anchors that stand for its objects.
#pragma once

#include <span>

#include "model/anchor.h"
#include "package/relationships.h"

namespace XlsxMultiplatform {

/// Empty when the sheet has none.
XmlPart LoadVmlDrawing(XlsxPackage& package, const Relationships& sheetRelationships);

/// Sets the `legacyObject` of each anchor that names a child of `vmlRoot`. An object goes to the first anchor
/// that names it, so that it is drawn once.
void BindLegacyObjects(XmlNode vmlRoot, std::span<DrawingAnchor> anchors);

}  // namespace XlsxMultiplatform
