/*
 * Builds a process-wide recursive mutex on demand and runs a first-come, first-served
 * reader-writer lock. Threads that queue for the latter take a ticket and sleep until
 * m_ticketsServed reaches it. A reader passes the turn on as soon as it is in, a writer when it
 * leaves.
 */
#include "base/locks.h"

#include <algorithm>
#include <optional>

#include "base/module_cleanup.h"

namespace XlsxMultiplatform {
namespace {

constinit std::mutex creationMutex;
constinit std::optional<std::recursive_mutex> criticalSection;

void DeleteCritSect(void* /*argument1*/, void* /*argument2*/) {
  const std::scoped_lock lock(creationMutex);
  criticalSection.reset();
}

std::recursive_mutex& GetCriticalSection() {
  const std::scoped_lock lock(creationMutex);
  if (!criticalSection) {
    // Registering comes first: if it throws, the optional stays empty and the next call tries
    // again. Holding creationMutex also keeps the registrations made here from overlapping.
    RegisterModuleCleanup(DeleteCritSect);
    criticalSection.emplace();
  }
  return *criticalSection;
}

}  // namespace

std::unique_lock<std::recursive_mutex> ZBCriticalSection::Enter() {
  return std::unique_lock(GetCriticalSection());
}

void CReaderWriterLock::EnterReadLock() {
  std::unique_lock lock(m_mutex);
  // A thread that already reads skips the queue. Behind a waiting writer it would wait for its own
  // earlier entry to end.
  if (!HasReader(std::this_thread::get_id())) {
    const std::uint64_t ticket = m_ticketsIssued++;
    m_changed.wait(lock, [&] { return m_ticketsServed == ticket; });
    AdvanceQueue();
  }
  m_readers.push_back(std::this_thread::get_id());
}

void CReaderWriterLock::ExitReadLock() {
  const std::scoped_lock lock(m_mutex);
  const auto reader = std::ranges::find(m_readers, std::this_thread::get_id());
  if (reader != m_readers.end()) m_readers.erase(reader);
  if (m_readers.empty()) m_changed.notify_all();
}

// A writer keeps its turn until it leaves, which holds back everybody behind it.
void CReaderWriterLock::EnterWriteLock() {
  std::unique_lock lock(m_mutex);
  // With a reader in on ticket 0, a writer with 1 waits for it to leave, and a reader with 2 waits
  // until the writer's exit raises m_ticketsServed to 2.
  const std::uint64_t ticket = m_ticketsIssued++;
  m_changed.wait(lock, [&] { return m_ticketsServed == ticket && m_readers.empty(); });
}

void CReaderWriterLock::ExitWriteLock() {
  const std::scoped_lock lock(m_mutex);
  AdvanceQueue();
}

bool CReaderWriterLock::IsReadByThisThread() const {
  const std::scoped_lock lock(m_mutex);
  return HasReader(std::this_thread::get_id());
}

bool CReaderWriterLock::HasReader(std::thread::id thread) const {
  return std::ranges::find(m_readers, thread) != m_readers.end();
}

void CReaderWriterLock::AdvanceQueue() {
  ++m_ticketsServed;
  m_changed.notify_all();
}

ReaderWriterLockHolder::ReaderWriterLockHolder(CReaderWriterLock& lock, Access access)
    : m_lock(lock), m_access(access) {
  if (access == Access::Write) {
    lock.EnterWriteLock();
  } else {
    lock.EnterReadLock();
  }
}

ReaderWriterLockHolder::~ReaderWriterLockHolder() {
  if (m_access == Access::Write) {
    m_lock.ExitWriteLock();
  } else {
    m_lock.ExitReadLock();
  }
}

}  // namespace XlsxMultiplatform
