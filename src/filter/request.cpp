#include "filter/request.h"

#include "draw/engine.h"
#include "load/load_workbook.h"
#include "package/package.h"

namespace XlsxMultiplatform {

AbortPoll MakeAbortPoll(const _DISPATCHEXTRA* extra) {
  return extra ? AbortPoll(extra->pfnStatus, extra->pStatusUserData) : AbortPoll();
}

std::int32_t TakePageNumber(_LOADFILEOPTION& option, _FILEINFO* info) {
  if (option.PageNumber < 1) {
    option.PageNumber = 1;
    if (info) info->PageNumber = 1;
  }
  return option.PageNumber;
}

Xlsx LoadWorkbook(const File& file, const XlsxOptions& options, const AbortPoll& poll) {
  return FailingAs(Status::InvalidFile, [&] {
    poll.CheckTimeout();
    XlsxPackage package(file, poll);
    const OwnedEngine utilEngine = CreateMeasuringEngine();
    poll.CheckTimeout();
    return ParseWorkbook(package, options, *utilEngine, poll);
  });
}

}  // namespace XlsxMultiplatform
