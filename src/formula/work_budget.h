#pragma once

#include <algorithm>
#include <cstddef>

#include "base/limits.h"
#include "base/step_budget.h"

namespace XlsxMultiplatform::formula {

/// Bounds the work and the memory that the formulas of one load may take. A step is a segment evaluated, a
/// cell, row or character looked at, or a byte kept.
class WorkBudget {
 public:
  explicit WorkBudget(AbortPoll poll) : m_steps(limits::kFormulaStepAllowance, poll) {}

  /// Each evaluation brings a few steps of its own, so that cheap formulas still compute after dear ones.
  /// They cannot be saved up beyond the allowance.
  void BeginEvaluation() {
    m_steps.Grant(
        std::min(limits::kFormulaStepsPerEvaluation, limits::kFormulaStepAllowance - m_steps.StepsLeft()));
    m_stepsAtStart = m_steps.StepsLeft();
    m_isGivenUp = false;
  }

  /// False when the steps cannot be had: the evaluation is then given up.
  [[nodiscard]] bool Spend(std::size_t steps) {
    m_isGivenUp = m_isGivenUp || !m_steps.Spend(steps);
    return !m_isGivenUp;
  }

  /// Those of the current evaluation.
  std::size_t StepsTaken() const { return m_stepsAtStart - m_steps.StepsLeft(); }

  /// False when no room is left to keep a formula of that length compiled.
  [[nodiscard]] bool MakeRoomFor(std::size_t formulaLength) { return m_room.Spend(formulaLength); }
  /// The same for the shape of a cell's own formula, whose room is apart, so that these never crowd out
  /// those.
  [[nodiscard]] bool MakeRoomForShape(std::size_t keyLength) { return m_shapeRoom.Spend(keyLength); }

  void GiveUp() { m_isGivenUp = true; }
  /// Whether the current evaluation has left something out, so that its result must not be used.
  bool IsGivenUp() const { return m_isGivenUp; }

 private:
  StepBudget m_steps;
  std::size_t m_stepsAtStart = 0;
  StepBudget m_room{limits::kMaxKeptFormulaLength, {}};
  StepBudget m_shapeRoom{limits::kMaxFormulaShapesLength, {}};
  bool m_isGivenUp = false;
};

}  // namespace XlsxMultiplatform::formula
