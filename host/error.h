#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zfx {

enum class ExitCode { Done = 0, Input = 1, Output = 2, Password = 3, TimedOut = 4, Usage = 64 };

/// Ends the program. Its text is the line that the user reads.
class Error : public std::runtime_error {
 public:
  Error(ExitCode code, const std::string& text) : std::runtime_error(text), m_code(code) {}
  ExitCode Code() const { return m_code; }

 private:
  ExitCode m_code;
};

/// What the status callback stops a request with; the module has no status of that number.
inline constexpr std::int32_t kStatusTimedOut = -1000;

/// Says in words why a request on `file` ended with `status`; `advice` follows them.
Error RequestError(std::string_view file, std::int32_t status, std::string_view advice = "");

/// Says that `what` failed on `file` for the reason in errno.
Error SystemError(ExitCode code, std::string_view file, std::string_view what);

}  // namespace zfx
