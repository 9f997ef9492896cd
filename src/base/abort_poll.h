#pragma once

#include <cstddef>
#include <cstdint>

#include "base/status.h"

namespace XlsxMultiplatform {

/// The host's way to cut long work short. A default one never stops anything.
class AbortPoll {
 public:
  using Callback = std::int32_t (*)(std::uint32_t percent, void* userData);

  AbortPoll() = default;
  AbortPoll(Callback callback, void* userData) : m_callback(callback), m_userData(userData) {}

  /// Asks the host, and throws Aborted with its answer unless that is "go on".
  void CheckTimeout() const {
    if (!m_callback) return;
    const auto answer = static_cast<Status>(m_callback(0, m_userData));
    if (answer != Status::Success) throw Aborted(answer);
  }

  /// For loops over cheap items such as cells: asks at item 0 and at every thousandth after it.
  void CheckTimeoutAt(std::size_t index) const {
    if (index % 1000 == 0) CheckTimeout();
  }

 private:
  Callback m_callback = nullptr;
  void* m_userData = nullptr;
};

}  // namespace XlsxMultiplatform
