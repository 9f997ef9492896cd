#pragma once

#include <csignal>
#include <map>

#include "document.h"

namespace zfx {

/// While it lives, a signal that would end the program stops the document instead, so that half-written files
/// are removed. The signal then takes its course; a second one does so at once. There is one at a time.
class StopOnSignal {
 public:
  explicit StopOnSignal(Document& document);
  StopOnSignal(const StopOnSignal&) = delete;
  StopOnSignal& operator=(const StopOnSignal&) = delete;
  ~StopOnSignal();

 private:
  std::map<int, struct sigaction> m_formerActions;
};

}  // namespace zfx
