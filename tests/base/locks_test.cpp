/*
 * Runs the locks under real contention and checks who may be inside together. The reader-writer
 * lock must let a waiting writer in without blocking a thread that already reads, and it keeps
 * track of reading per thread. The critical section must be reentrant in one thread, closed to
 * others, and usable again after the module cleanup. Several failures would show as a test that
 * never ends, because the threads are joined at the end of a scope.
 */
#include "base/locks.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>

#include "base/module_cleanup.h"

namespace XlsxMultiplatform {
namespace {

using Access = ReaderWriterLockHolder::Access;

// Four readers overlap so that the lock is hardly ever free of them, and they stop only once the
// writer has been in. A starved writer would therefore hang the test. The holder is declared after
// the readers, so it is destroyed first; in the opposite order the joins would wait for readers
// that the write lock keeps out.
TEST(ReaderWriterLock, AWriterGetsInAlthoughThereIsAlwaysAReader) {
  CReaderWriterLock lock;
  bool isWritten = false;
  std::atomic<int> readCount = 0;
  std::vector<std::jthread> readers(4);
  for (std::jthread& reader : readers) {
    reader = std::jthread([&] {
      for (bool isDone = false; !isDone; ++readCount) {
        const ReaderWriterLockHolder outer(lock, Access::Read);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        // If this second read queued behind the waiting writer, the writer would wait for outer
        // and outer for the writer, a deadlock.
        const ReaderWriterLockHolder again(lock, Access::Read);  // the writer may be waiting by now
        // A plain bool is enough, as it is read under the read lock and set under the write lock.
        isDone = isWritten;
      }
    });
  }
  while (readCount < 8) std::this_thread::yield();
  // The count rises after both holders of a pass are gone, so eight finished passes show that the
  // readers are running before the writer asks.
  const ReaderWriterLockHolder writing(lock, Access::Write);
  EXPECT_FALSE(lock.IsReadByThisThread());
  isWritten = true;
}

TEST(ReaderWriterLock, ReadersShareItAndAWriterIsAlone) {
  CReaderWriterLock lock;
  {
    const ReaderWriterLockHolder reading(lock, Access::Read);
    EXPECT_TRUE(lock.IsReadByThisThread());
    EXPECT_FALSE(std::async(std::launch::async, [&] { return lock.IsReadByThisThread(); }).get());
    // The join would hang if a second reader had to wait for the first.
    std::jthread([&] { const ReaderWriterLockHolder beside(lock, Access::Read); }).join();
  }
  // The weight must exceed the number of readers that can be inside together, here at most 6, so
  // that one sum tells readers from a writer.
  constexpr int kWriterWeight = 100;
  std::atomic<int> inside = 0;
  std::vector<std::jthread> threads(6);
  for (std::jthread& thread : threads) {
    thread = std::jthread([&] {
      for (int round = 0; round < 60; ++round) {
        const bool writes = round % 3 == 0;
        const ReaderWriterLockHolder holder(lock, writes ? Access::Write : Access::Read);
        // fetch_add returns the sum before the addition. A writer must find 0, and a reader must
        // find less than 100, which means other readers at most.
        EXPECT_LT(inside.fetch_add(writes ? kWriterWeight : 1), writes ? 1 : kWriterWeight);
        std::this_thread::yield();
        // The weight is taken off while the lock is still held; after the release, the next thread
        // could still find it and fail.
        inside -= writes ? kWriterWeight : 1;
      }
    });
  }
}

TEST(CriticalSection, IsReentrantExclusiveAndComesBackAfterTheCleanUp) {
  // Static, so that the callback can reach it without a capture; it is set to 0 again because a
  // static keeps its value if the test is repeated in one process.
  static int cleanupCount;
  cleanupCount = 0;
  for (int round = 1; round <= 2; ++round) {
    {
      const auto outer = ZBCriticalSection::Enter();
      const auto inner = ZBCriticalSection::Enter();
      // Tried from another thread, since this one owns the mutex and could lock it again.
      EXPECT_FALSE(std::async(std::launch::async, [&] { return outer.mutex()->try_lock(); }).get());
    }
    RegisterModuleCleanup([](void*, void*) { ++cleanupCount; });
    RunModuleCleanup();
    // The second run must find nothing left to call, so the count rises by one per round. Round
    // two then enters the section again after a cleanup.
    RunModuleCleanup();
    EXPECT_EQ(cleanupCount, round);
  }
}

}  // namespace
}  // namespace XlsxMultiplatform
