// What the requests have in common.
#pragma once

#include <zfxlxu/records.h>

#include <cstdint>
#include <new>

#include "base/abort_poll.h"
#include "base/status.h"
#include "model/workbook.h"
#include "package/file.h"

namespace XlsxMultiplatform {

inline constexpr std::int32_t kPageBitsPerPixel = 24;

/// What a pointer of the host's points to. A null one ends the request.
template <typename Target>
Target& Required(Target* pointer) {
  if (!pointer) throw Failure(Status::InvalidArgument);
  return *pointer;
}

/// Runs `work` so that it throws nothing but a Failure: `unexpected` stands for a foreign exception.
template <typename Work>
auto FailingAs(Status unexpected, Work work) {
  try {
    return work();
  } catch (const Failure&) {
    throw;
  } catch (const std::bad_alloc&) {
    throw Failure(Status::NoMemory);
  } catch (...) {
    throw Failure(unexpected);
  }
}

AbortPoll MakeAbortPoll(const _DISPATCHEXTRA* extra);

/// For one load, or one page, of the package in `file`.
WorkMeter MakeWorkMeter(const File& file);

/// The page asked for. A number below 1 becomes 1, also in the host's records; `info` may be null.
std::int32_t TakePageNumber(_LOADFILEOPTION& option, _FILEINFO* info);

/// Parses the package in `file`.
Xlsx LoadWorkbook(const File& file, const XlsxOptions& options, const AbortPoll& host);

}  // namespace XlsxMultiplatform
