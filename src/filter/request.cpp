/*
 * Gives the requests their shared steps: a poll of the host's status callback, a work allowance
 * that depends on the file's size, a settled page number and the parsed workbook.
 */
#include "filter/request.h"

#include "draw/engine.h"
#include "load/load_workbook.h"
#include "package/package.h"
#include "render/drawing_walk.h"

namespace XlsxMultiplatform {

AbortPoll MakeAbortPoll(const _DISPATCHEXTRA* extra) {
  return extra ? AbortPoll(extra->pfnStatus, extra->pStatusUserData) : AbortPoll();
}

WorkMeter MakeWorkMeter(const File& file) {
  return WorkMeter(limits::ForFile(limits::kStepsPerFileByte, file.Size()));
}

std::int32_t TakePageNumber(_LOADFILEOPTION& option, _FILEINFO* info) {
  if (option.PageNumber < 1) {
    option.PageNumber = 1;
    // A page number of 1 or more leaves `info` unwritten.
    if (info) info->PageNumber = 1;
  }
  return option.PageNumber;
}

Xlsx LoadWorkbook(const File& file, const XlsxOptions& options, const AbortPoll& host) {
  return FailingAs(Status::InvalidFile, [&] {
    // Declared first so that the poll built on it never outlives it.
    WorkMeter meter = MakeWorkMeter(file);
    const AbortPoll poll(host, meter);
    poll.CheckTimeout();
    XlsxPackage package(file, poll);
    const OwnedEngine utilEngine = CreateMeasuringEngine();
    poll.CheckTimeout();
    return ParseWorkbook(package, options, *utilEngine, poll, FindAnchorInk);
  });
}

}  // namespace XlsxMultiplatform
