/*
 * Counts paid work against a meter and asks the host once enough has built up; the first refusal
 * stays in the meter and answers later calls.
 */
#include "base/abort_poll.h"

#include <algorithm>

namespace XlsxMultiplatform {

Status AbortPoll::Pay(std::uint64_t steps) const {
  constexpr std::uint64_t kStepsBetweenPolls = 5'000'000;
  if (!m_meter) return Status::Success;
  if (m_meter->verdict != Status::Success) return m_meter->verdict;
  // Tested before the subtraction, which could otherwise wrap around; one charge above mostAtOnce
  // fails even with enough steps left.
  if (steps > std::min(m_meter->stepsLeft, m_meter->mostAtOnce)) return m_meter->verdict = Status::NoMemory;
  m_meter->stepsLeft -= steps;
  m_meter->stepsSincePoll += steps;
  return m_meter->stepsSincePoll < kStepsBetweenPolls ? Status::Success : Ask();
}

Status AbortPoll::Ask() const {
  const auto askHost = [this] {
    return m_callback ? static_cast<Status>(m_callback(0, m_userData)) : Status::Success;
  };
  if (!m_meter) return askHost();
  m_meter->stepsSincePoll = 0;
  if (m_meter->verdict == Status::Success) m_meter->verdict = askHost();
  return m_meter->verdict;
}

}  // namespace XlsxMultiplatform
