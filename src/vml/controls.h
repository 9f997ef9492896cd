// The form controls. Each takes its `v:shape` and its box on the sheet.
#pragma once

#include "base/xml.h"
#include "vml/context.h"

namespace XlsxMultiplatform::vml {

void DrawVmlCheckbox(const DrawingContext& context, XmlNode shape, const Z_RECTD& box);
void DrawVmlButton(const DrawingContext& context, XmlNode shape, const Z_RECTD& box);

}  // namespace XlsxMultiplatform::vml
