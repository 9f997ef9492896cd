#pragma once

#include <cstddef>
#include <utility>

#include "base/abort_poll.h"

namespace XlsxMultiplatform {

/// Bounds work that can be left undone, and asks the host now and then whether to go on. The steps are those
/// of the poll's meter, which pays for them too.
class StepBudget {
 public:
  StepBudget(std::size_t steps, AbortPoll poll) : m_stepsLeft(steps), m_poll(poll) {}

  void Grant(std::size_t steps) { m_stepsLeft += steps; }
  std::size_t StepsLeft() const { return m_stepsLeft; }
  bool IsSpent() const { return m_stepsLeft == 0; }

  /// False when the steps cannot be had; the budget is then spent.
  [[nodiscard]] bool Spend(std::size_t steps) {
    const bool isCovered = steps <= m_stepsLeft;
    m_stepsLeft = isCovered ? m_stepsLeft - steps : 0;
    m_stepsSincePoll += isCovered ? steps : 1;
    if (m_stepsSincePoll >= kStepsBetweenPolls) {
      m_poll.Charge(std::exchange(m_stepsSincePoll, 0));
      m_poll.CheckTimeout();
    }
    return isCovered;
  }

 private:
  static constexpr std::size_t kStepsBetweenPolls = 10'000;

  std::size_t m_stepsLeft;
  std::size_t m_stepsSincePoll = 0;
  AbortPoll m_poll;
};

}  // namespace XlsxMultiplatform
