#pragma once

#include <optional>
#include <string>

#include "format/date_picture.h"
#include "format/date_time.h"

namespace XlsxMultiplatform::format {

/// Nothing for a serial outside the calendar.
std::optional<std::u16string> WriteDateTime(const DatePicture& picture, double serial, DateSystem system);

}  // namespace XlsxMultiplatform::format
