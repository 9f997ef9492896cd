#pragma once

#include <csetjmp>

namespace zfx {

/// Runs calls into a C library that reports a failure by jumping to `jump`; false when it did. The jump skips
/// destructors, so `calls` must own nothing.
template <typename Calls>
bool Succeeds(std::jmp_buf& jump, Calls calls) {
  if (setjmp(jump) != 0) return false;
  calls();
  return true;
}

}  // namespace zfx
