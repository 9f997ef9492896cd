#pragma once

#include <cstddef>

#include "base/abort_poll.h"
#include "base/limits.h"

namespace XlsxMultiplatform::formula {

/// Bounds the work that the formulas of one load may cause, and asks the host now and then whether to go on.
/// A step is a segment evaluated, a cell, row or character looked at, or a byte kept.
class WorkBudget {
 public:
  explicit WorkBudget(AbortPoll poll) : m_poll(poll) {}

  /// Each evaluation brings a few steps of its own, so that cheap formulas still compute after dear ones.
  void BeginEvaluation();

  /// False when the steps cannot be had: the evaluation is then given up.
  [[nodiscard]] bool Spend(std::size_t steps);

  /// False when no room is left to keep a formula of that length compiled.
  [[nodiscard]] bool MakeRoomFor(std::size_t formulaLength);

  void GiveUp() { m_isGivenUp = true; }
  /// Whether the current evaluation has left something out, so that its result must not be used.
  bool IsGivenUp() const { return m_isGivenUp; }

 private:
  AbortPoll m_poll;
  std::size_t m_stepsLeft = limits::kFormulaStepAllowance;
  std::size_t m_stepsSincePoll = 0;
  std::size_t m_roomLeft = limits::kMaxKeptFormulaLength;
  bool m_isGivenUp = false;
};

}  // namespace XlsxMultiplatform::formula
