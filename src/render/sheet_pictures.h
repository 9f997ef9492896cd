// The pictures that a sheet names itself, outside its drawing.
#pragma once

#include "render/page_context.h"
#include "render/part_images.h"

namespace XlsxMultiplatform {

/// Covers the page with the sheet's background picture, in tiles that start at the corner of A1.
void DrawSheetBackground(const PageContext& page, PartImages& images);

/// The pictures that stand for OLE objects and controls.
void DrawEmbeddedObjects(const PageContext& page, PartImages& images);

}  // namespace XlsxMultiplatform
