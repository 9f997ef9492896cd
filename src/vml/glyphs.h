#pragma once

#include "draw/bitmap.h"

namespace XlsxMultiplatform::vml {

/// The resolution that the images are made for.
inline constexpr std::int32_t kGlyphDpi = 384;

/// As the files number them.
enum class CheckState : std::int32_t { Unchecked, Checked, Mixed };

/// The image of a check box, flat or sunken; without pixels for a state that does not exist.
Bitmap MakeCheckboxGlyph(CheckState state, bool isFlat);

}  // namespace XlsxMultiplatform::vml
