#pragma once

#include "base/xml.h"
#include "vml/context.h"

namespace XlsxMultiplatform::vml {

/// Writes the text of a `v:textbox` in the font of its first run. Its lines lie half way down `room`, at the
/// left or in the centre; they are wrapped where there is height for one more.
void DrawVmlTextbox(const DrawingContext& context, XmlNode textbox, const Z_RECTD& room,
                    zbdrw::Alignment horizontal);

}  // namespace XlsxMultiplatform::vml
