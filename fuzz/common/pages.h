#pragma once

#include <string>
#include <string_view>

#include "support/workbook_builder.h"

namespace XlsxMultiplatform::fuzz {

/// Asks the exports for the properties and a few pages of a file, as a host with the password "password" and
/// the options of an Input. Any status is an answer; a file that is left open is a finding.
void DrawPages(std::string file, std::string_view options);

/// One sheet with a drawing part of that content, whose relationship "rId1" leads to `target`.
testing::WorkbookBuilder WithDrawingPart(std::string_view drawing, std::string_view target);

/// The part of a workbook from WithDrawingPart that holds a picture.
inline constexpr std::string_view kPicturePart = "xl/media/image1.bmp";

}  // namespace XlsxMultiplatform::fuzz
