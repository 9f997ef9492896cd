#pragma once

#include <cstddef>
#include <cstdint>

#include "base/limits.h"
#include "base/status.h"

namespace XlsxMultiplatform {

/// The work that is left to one load or one page, in steps of some ten nanoseconds.
struct WorkMeter {
  explicit WorkMeter(std::uint64_t steps) : stepsLeft(steps), mostAtOnce(steps / limits::kFewestWorkPieces) {}

  std::uint64_t stepsLeft;
  std::uint64_t mostAtOnce;
  std::uint64_t stepsSincePoll = 0;
  Status verdict = Status::Success;  ///< any other stays, so that it is not lost with an object that fails
};

/// What cuts long work short: the host's wish, or a meter that has run out. A default one never stops
/// anything.
class AbortPoll {
 public:
  using Callback = std::int32_t (*)(std::uint32_t percent, void* userData);

  AbortPoll() = default;
  AbortPoll(Callback callback, void* userData) : m_callback(callback), m_userData(userData) {}
  /// The poll of `host` for work that is paid from `meter`, which must outlive it and its copies.
  AbortPoll(const AbortPoll& host, WorkMeter& meter)
      : m_callback(host.m_callback), m_userData(host.m_userData), m_meter(&meter) {}

  /// Asks the host, and throws Aborted with its answer unless that is "go on".
  void CheckTimeout() const { Obey(Ask()); }

  /// For loops over cheap items such as cells: asks at item 0 and at every thousandth after it.
  void CheckTimeoutAt(std::size_t index) const {
    if (index % 1000 == 0) CheckTimeout();
  }

  /// Pays for work that a file can multiply, and asks the host now and then. Throws Aborted, with
  /// Status::NoMemory when the meter has run out.
  void Charge(std::uint64_t steps) const { Obey(Pay(steps)); }
  /// Charge, for a caller that must not throw.
  Status Pay(std::uint64_t steps) const;

 private:
  static void Obey(Status answer) {
    if (answer != Status::Success) throw Aborted(answer);
  }

  Status Ask() const;

  Callback m_callback = nullptr;
  void* m_userData = nullptr;
  WorkMeter* m_meter = nullptr;
};

}  // namespace XlsxMultiplatform
