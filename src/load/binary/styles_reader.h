#pragma once

#include "base/abort_poll.h"
#include "biff/records.h"
#include "style/styles.h"
#include "style/theme.h"

namespace XlsxMultiplatform {

/// Reads a binary styles part. `dpi` is the vertical resolution, at which fonts are sized.
XlsxStyles ReadXlsbStyles(biff::XlsbRecordList records, const Theme& theme, double dpi,
                          const AbortPoll& poll = {});

}  // namespace XlsxMultiplatform
