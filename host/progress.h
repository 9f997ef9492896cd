#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>

namespace zfx {

/// A line on a terminal that counts the pages once a render takes long, and is wiped at its end.
class Progress {
 public:
  explicit Progress(std::int32_t pageCount);
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;
  ~Progress();

  /// For any thread.
  void CountPage();

 private:
  std::mutex m_mutex;
  std::int32_t m_pageCount;
  std::int32_t m_doneCount = 0;
  std::chrono::steady_clock::time_point m_nextShowing;
  bool m_isShown = false;
};

}  // namespace zfx
