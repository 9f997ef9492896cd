// The module's two locks. A request takes its document's lock first and the critical section inside it, never
// the other way round.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace XlsxMultiplatform {

/// The one process-wide section. It is created on first use and deleted with the module's clean-up.
class ZBCriticalSection {
 public:
  /// Held until the result goes. A thread may enter again, as a host does from inside a callback.
  [[nodiscard]] static std::unique_lock<std::recursive_mutex> Enter();
};

/// Guards a cached document. Threads are let in in the order of their arrival, neighbouring readers together,
/// so nobody starves. A thread that reads may read again at once, but must not ask to write.
class CReaderWriterLock {
 public:
  void EnterReadLock();
  void ExitReadLock();
  void EnterWriteLock();
  void ExitWriteLock();

  bool IsReadByThisThread() const;

 private:
  /// The callers of these two hold the mutex.
  bool HasReader(std::thread::id thread) const;
  void AdvanceQueue();

  mutable std::mutex m_mutex;
  std::condition_variable m_changed;
  std::uint64_t m_ticketsIssued = 0;
  std::uint64_t m_ticketsServed = 0;
  std::vector<std::thread::id> m_readers;  ///< once for each time that a thread entered
};

/// Holds a document's lock for a scope.
class ReaderWriterLockHolder {
 public:
  enum class Access { Read, Write };

  ReaderWriterLockHolder(CReaderWriterLock& lock, Access access);
  ReaderWriterLockHolder(const ReaderWriterLockHolder&) = delete;
  ReaderWriterLockHolder& operator=(const ReaderWriterLockHolder&) = delete;
  ~ReaderWriterLockHolder();

 private:
  CReaderWriterLock& m_lock;
  Access m_access;
};

}  // namespace XlsxMultiplatform
