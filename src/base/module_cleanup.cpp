#include "base/module_cleanup.h"

#include <cstdint>

#include "base/status.h"

namespace XlsxMultiplatform {
namespace {

/// The module's number in the kernel's clean-up registry.
constexpr std::int32_t kLibraryNumber = 9;

/// Empty while nothing is registered.
constinit Z_CLEANUPINTERFACE cleanupInterface{};

void ResetCleanupInterface(void* /*argument1*/, void* /*argument2*/) { cleanupInterface = {}; }

}  // namespace

void RegisterModuleCleanup(Z_CLEANUPCALLBACK callback) {
  if (!cleanupInterface.pfnCleanup) {
    Check(Z_RegisterCleanupCallback(kLibraryNumber, ResetCleanupInterface, nullptr, nullptr));
    Check(Z_GetCleanupInterface(&cleanupInterface, sizeof cleanupInterface));
  }
  Check(Z_RegisterCleanupCallback(kLibraryNumber, callback, nullptr, nullptr));
}

void RunModuleCleanup() {
  constexpr std::int32_t kDetaching = 1;
  if (cleanupInterface.pfnCleanup) cleanupInterface.pfnCleanup(kLibraryNumber, 0, 0, 0, kDetaching);
}

}  // namespace XlsxMultiplatform
