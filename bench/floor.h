#pragma once

#include <string>

namespace zfx::bench {

/// The least that any reader must do, and the unit of the targets: inflates every part of a workbook and
/// hands it to pugixml in small fragments. It uses none of the module's code.
void InflateAndParse(const std::string& workbook);

}  // namespace zfx::bench
