#pragma once

#include <zfxlxu/records.h>

namespace XlsxMultiplatform {

/// Serves fltLoad, from the cache record when that suits the request. It never changes the record.
void XlsxLoadNative(_LOADDISPATCH& request);

}  // namespace XlsxMultiplatform
