#pragma once

#include <string>
#include <vector>

namespace zfx::bench {

/// Runs zfx with its standard output thrown away, and gives its peak memory in megabytes. That figure is
/// never below what the calling process holds. Throws unless zfx succeeds.
double RunZfx(std::vector<std::string> arguments);

}  // namespace zfx::bench
