#pragma once

#include "base/xml.h"
#include "load/workbook_content.h"

namespace XlsxMultiplatform {

/// Reads the `workbook` element.
WorkbookContent ReadWorkbookXml(XmlNode workbook);

}  // namespace XlsxMultiplatform
