#pragma once

#include "render/page_context.h"

namespace XlsxMultiplatform {

/// The fills and lines of the styles of the tables that reach the page. The cells are drawn over them.
void DrawSheetTables(const PageContext& page);

}  // namespace XlsxMultiplatform
