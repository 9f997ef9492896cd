#pragma once

#include "base/status.h"

namespace XlsxMultiplatform::testing {

/// The status that `work` ends with.
template <typename Work>
Status StatusOf(Work work) {
  try {
    work();
    return Status::Success;
  } catch (const Failure& failure) {
    return failure.GetStatus();
  }
}

}  // namespace XlsxMultiplatform::testing
