// The module's whole boundary. No exception passes it.
#include <zfxlxu/filter.h>

#include "base/module_cleanup.h"
#include "filter/filter_data.h"
#include "filter/info_request.h"
#include "filter/page_request.h"
#include "filter/properties.h"
#include "filter/request.h"

namespace XlsxMultiplatform {
namespace {

// Runs a request and turns its outcome into a status number. Only Failure is caught here, so
// FailingAs has to turn other exceptions into one with the status `unexpected`. The null check
// sits inside the try, so a missing request also comes back as a status.
template <typename Request>
std::int32_t Serve(void (*serve)(Request&), Request* request, Status unexpected) {
  try {
    FailingAs(unexpected, [&] { serve(Required(request)); });
    return static_cast<std::int32_t>(Status::Success);
  } catch (const Failure& failure) {
    return static_cast<std::int32_t>(failure.GetStatus());
  }
}

// Runs when the module is unloaded or the process exits normally.
[[gnu::destructor]] void OnUnload() { RunModuleCleanup(); }

}  // namespace
}  // namespace XlsxMultiplatform

using namespace XlsxMultiplatform;

int32_t fltInfo(_INFODISPATCH* request) { return Serve(XlsxInfoNative, request, Status::Nothing); }

int32_t fltLoad(_LOADDISPATCH* request) { return Serve(XlsxLoadNative, request, Status::Unexpected); }

int32_t fltFreeData(void* filterData, uint32_t keep) {
  // A nonzero `keep` leaves the data alone. Null and other filters' data are ignored by the call,
  // so there is no failure to report.
  if (keep == 0) FreeXlsxFilterData(filterData);
  return Z_SUCCESS;
}

int32_t fltReadFileMetaDataItems(_METADATADISPATCH* request) {
  return Serve(ReadFileMetaData, request, Status::Nothing);
}

int32_t _ORVO_Load() { return Z_RegisterModuleEntry(reinterpret_cast<const void*>(_ORVO_Load)); }
