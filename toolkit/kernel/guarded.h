// The boundary that no exception crosses.
#pragma once

#include <zembra/kernel.h>

#include <new>
#include <type_traits>

namespace zbkrn {

/// Ends an operation with the result that a callback gave.
struct Stopped {
  std::int32_t result;
};

/// Runs `work` and gives its result, Z_SUCCESS when it has none, or the code for what it threw.
template <typename Work>
std::int32_t Guarded(const Work& work) noexcept {
  try {
    if constexpr (std::is_void_v<decltype(work())>) {
      work();
      return Z_SUCCESS;
    } else {
      return work();
    }
  } catch (const Stopped& stopped) {
    return stopped.result;
  } catch (const std::bad_alloc&) {
    return Z_ERROR_NO_MEMORY;
  } catch (...) {
    return Z_ERROR_ENGINE;
  }
}

}  // namespace zbkrn
