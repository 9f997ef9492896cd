#pragma once

#include <zfxlxu/records.h>

namespace XlsxMultiplatform {

/// Serves fltInfo: the only request that makes, resets and stores a cache record.
void XlsxInfoNative(_INFODISPATCH& request);

}  // namespace XlsxMultiplatform
