#pragma once

#include <optional>

#include "settings.h"

namespace zfx {

/// Empty when the arguments asked for the help or the version, which is then printed. Throws a usage error.
std::optional<Settings> ParseCommandLine(int argc, const char* const* argv);

}  // namespace zfx
