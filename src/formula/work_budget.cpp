/*
 * Counts down steps and room, and once the steps fall short refuses further ones until
 * BeginEvaluation clears the mark.
 */
#include "formula/work_budget.h"

#include <algorithm>

namespace XlsxMultiplatform::formula {
namespace {

/// Less than a millisecond of work.
constexpr std::size_t kStepsBetweenPolls = 10'000;

}  // namespace

void WorkBudget::BeginEvaluation() {
  // Unused steps carry over, up to the allowance.
  m_stepsLeft = std::min(m_stepsLeft + limits::kFormulaStepsPerEvaluation, limits::kFormulaStepAllowance);
  m_isGivenUp = false;
}

bool WorkBudget::MakeRoomFor(std::size_t formulaLength) {
  if (formulaLength > m_roomLeft) return false;
  m_roomLeft -= formulaLength;
  return true;
}

bool WorkBudget::Spend(std::size_t steps) {
  if (steps > m_stepsLeft) GiveUp();
  if (m_isGivenUp) return false;
  m_stepsLeft -= steps;
  m_stepsSincePoll += steps;
  // Three calls of 4,000 steps poll once, at the third, and the count restarts from 0.
  if (m_stepsSincePoll >= kStepsBetweenPolls) {
    m_stepsSincePoll = 0;
    m_poll.CheckTimeout();
  }
  return true;
}

}  // namespace XlsxMultiplatform::formula
