/*
 * Turns the first SIGHUP, SIGINT or SIGTERM into a Stop of the document, and raises the signal
 * again once the work has unwound.
 */
#include "stop_on_signal.h"

#include <atomic>

namespace zfx {
namespace {

std::atomic<Document*> documentToStop;
std::atomic<int> caughtSignal;

void Catch(int signal) {
  caughtSignal = signal;
  documentToStop.load()->Stop();
}

}  // namespace

StopOnSignal::StopOnSignal(Document& document) {
  // Set before a handler is installed, since Catch dereferences it.
  documentToStop = &document;
  struct sigaction action {};
  action.sa_handler = Catch;
  action.sa_flags = SA_RESETHAND;
  for (const int signal : {SIGHUP, SIGINT, SIGTERM}) {
    struct sigaction& former = m_formerActions[signal];
    sigaction(signal, nullptr, &former);
    // A signal that was ignored at the start, as under nohup, stays ignored.
    if (former.sa_handler != SIG_IGN) sigaction(signal, &action, nullptr);
  }
}

StopOnSignal::~StopOnSignal() {
  for (const auto& [signal, former] : m_formerActions) sigaction(signal, &former, nullptr);
  if (caughtSignal != 0) std::raise(caughtSignal);
}

}  // namespace zfx
