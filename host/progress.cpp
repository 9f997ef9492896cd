/*
 * Counts finished pages under a mutex and redraws one line on stderr, first after 500 ms and then
 * at most every 100 ms.
 */
#include "progress.h"

#include <fmt/format.h>
#include <unistd.h>

#include <iostream>

namespace zfx {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto kQuietTime = 500ms;
constexpr auto kRefreshTime = 100ms;
constexpr std::string_view kWipeLine = "\r\033[K";

}  // namespace

// Without a terminal the next showing lies at the end of time, so CountPage only counts.
Progress::Progress(std::int32_t pageCount)
    : m_pageCount(pageCount),
      m_nextShowing(isatty(STDERR_FILENO) ? Clock::now() + kQuietTime : Clock::time_point::max()) {}

Progress::~Progress() {
  if (m_isShown) std::cerr << kWipeLine;
}

void Progress::CountPage() {
  const std::scoped_lock lock(m_mutex);
  ++m_doneCount;
  // Pages that finish 30 ms apart redraw the line at every fourth.
  if (Clock::now() < m_nextShowing) return;
  std::cerr << fmt::format("{}{} of {} pages", kWipeLine, m_doneCount, m_pageCount);
  m_nextShowing = Clock::now() + kRefreshTime;
  m_isShown = true;
}

}  // namespace zfx
