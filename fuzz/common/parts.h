// Named parts as one text, without compression or checksums: each is a line "==> name" and then its content.
#pragma once

#include <string>
#include <string_view>

#include "support/workbook_builder.h"

namespace XlsxMultiplatform::fuzz {

/// Empty for a text that does not start with a part.
testing::ZipEntries SplitParts(std::string_view text);
std::string JoinParts(const testing::ZipEntries& parts);

}  // namespace XlsxMultiplatform::fuzz
