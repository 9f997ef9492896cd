/*
 * Builds the exceptions whose text the user reads and whose code becomes the exit status.
 * RequestError looks a filter status up in a table, while SystemError takes its reason from errno.
 */
#include "error.h"

#include <fmt/format.h>
#include <zfxlxu/filter.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace zfx {
namespace {

struct Meaning {
  std::int32_t status;
  std::string_view words;
  ExitCode code = ExitCode::Input;
};

// 0 is listed as a failure, so a status has to be compared with Z_SUCCESS and not tested for zero.
// Entries without a code count as Input.
constexpr Meaning kMeanings[] = {
    {0, "the workbook cannot be read; its XML may not be UTF-8"},
    {Z_ERROR_NO_MEMORY, "too large for the memory or the filter's limits"},
    {Z_ERROR_FILE_READ, "the file is cut short or cannot be read"},
    {Z_ERROR_FILE_FORMAT, "not an .xlsx or .xlsb workbook, or a damaged one"},
    {ZFX_ERROR_FILE_NOT_FOUND, "no such file"},
    {Z_ERROR_FILE_OPEN, "the file cannot be opened"},
    {Z_ERROR_ENGINE, "the drawing engine failed"},
    {ZFX_ERROR_NO_PASSWORD, "a password is needed; give it with --password-file", ExitCode::Password},
    {ZFX_ERROR_WRONG_PASSWORD, "the password is wrong", ExitCode::Password},
    {ZFX_ERROR_NO_CRYPTO_LIBRARY, "libcrypto, which protected workbooks need, cannot be loaded"},
    {ZFX_ERROR_OTHER_DOCUMENT, "the protected document is not a workbook"},
    {kStatusTimedOut, "timed out", ExitCode::TimedOut},
};

}  // namespace

Error RequestError(std::string_view file, std::int32_t status, std::string_view advice) {
  const auto* const known = std::ranges::find(kMeanings, status, &Meaning::status);
  // A status outside the table still gets a message, and its number is printed in either case:
  // "a.xlsx: timed out (status -1000)".
  const Meaning meaning = known != std::end(kMeanings) ? *known : Meaning{status, "the filter failed"};
  return {meaning.code, fmt::format("{}: {}{} (status {})", file, meaning.words, advice, status)};
}

// Call this directly after the failure, since a library call in between may change errno.
Error SystemError(ExitCode code, std::string_view file, std::string_view what) {
  return {code, fmt::format("{}: {}: {}", file, what, std::generic_category().message(errno))};
}

}  // namespace zfx
