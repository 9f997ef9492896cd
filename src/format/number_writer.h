#pragma once

#include <string>

#include "format/number_picture.h"

namespace XlsxMultiplatform::format {

/// `value` is finite. A negative one has a minus in front, unless the text shows only zeros or no number.
std::u16string WriteNumber(const NumberPicture& picture, double value);

}  // namespace XlsxMultiplatform::format
