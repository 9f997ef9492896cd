#pragma once

#include <zfxlxu/records.h>

namespace XlsxMultiplatform {

/// Serves fltReadFileMetaDataItems from the package's core-properties part. A document without a readable one
/// has no properties.
void ReadFileMetaData(_METADATADISPATCH& request);

}  // namespace XlsxMultiplatform
