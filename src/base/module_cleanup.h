// What the module has the toolkit's kernel do for it before it is unloaded.
#pragma once

#include <zembra/kernel.h>

namespace XlsxMultiplatform {

/// Has `callback` run once with the module's clean-up. Calls must not overlap.
void RegisterModuleCleanup(Z_CLEANUPCALLBACK callback);

/// Lets the kernel run what is registered; nothing when nothing is. No request may be running.
void RunModuleCleanup();

}  // namespace XlsxMultiplatform
