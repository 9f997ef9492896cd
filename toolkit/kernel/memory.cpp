#include <sys/mman.h>
#include <zembra/kernel.h>

#include <cstdlib>
#include <memory>

namespace {

/// A large block is fresh from the system, and touching it page by page would cost more than the work on it.
void AskForHugePages(void* memory, std::size_t size) {
  constexpr std::size_t kHugePage = 2 * 1024 * 1024;
  if (size >= 2 * kHugePage && std::align(kHugePage, kHugePage, memory, size)) {
    madvise(memory, size, MADV_HUGEPAGE);
  }
}

}  // namespace

void* Z_LocalAllocRaw(size_t size) {
  void* block = std::malloc(size);
  if (block) AskForHugePages(block, size);
  return block;
}

void Z_LocalFree(void* block) { std::free(block); }
