/*
 * Serves strings in memory as files through the callbacks of Z_RedirectIO. A constructor registers
 * its file under a new name, Open finds it there, and each handle then keeps its own position. The
 * mutex guards the registry, not the reads, and a file has to outlive its handles, which hold a
 * reference to it.
 */
#include "support/memory_file.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

#include "base/text.h"

namespace XlsxMultiplatform::testing {
namespace {

std::mutex registryMutex;
std::map<std::u16string, MemoryFile*> registry;
int madeCount = 0;

struct Handle {
  MemoryFile& file;
  std::int64_t position = 0;
};

Handle& HandleOf(Z_HFILE handle) { return *reinterpret_cast<Handle*>(handle); }

Z_HFILE Open(const char16_t* name, std::int32_t /*flags*/, std::int32_t /*permission*/, void* /*user*/) {
  const std::scoped_lock lock(registryMutex);
  const auto found = registry.find(name);
  if (found == registry.end() || !found->second->canBeOpened) return Z_INVALID_HFILE;
  auto* const handle = new Handle{*found->second};
  ++handle->file.openHandles;
  return reinterpret_cast<Z_HFILE>(handle);
}

std::int64_t Read(Z_HFILE handle, void* buffer, std::size_t size, void* /*user*/) {
  auto& [file, position] = HandleOf(handle);
  ++file.readCount;
  if (file.failsAccess()) return -1;
  if (position >= std::ssize(file.bytes)) return 0;
  // copy() stops at the end of the bytes, so the last read may be short.
  const auto count = static_cast<std::int64_t>(file.bytes.copy(static_cast<char*>(buffer), size, position));
  position += count;
  return count;
}

std::int64_t Seek(Z_HFILE handle, std::int64_t offset, std::int32_t origin, void* /*user*/) {
  auto& [file, position] = HandleOf(handle);
  const std::int64_t origins[] = {0, position, std::ssize(file.bytes)};
  // A target before the start fails and leaves the position alone. In ten bytes, -3 from the end
  // gives 7 and -11 gives -1. A target past the end is allowed, and Read then returns 0.
  return file.failsAccess() || offset < -origins[origin] ? -1 : position = origins[origin] + offset;
}

std::int32_t Close(Z_HFILE handle, void* /*user*/) {
  const std::unique_ptr<Handle> owned(&HandleOf(handle));
  --owned->file.openHandles;
  return Z_SUCCESS;
}

}  // namespace

MemoryFile::MemoryFile(std::string content) : bytes(std::move(content)) {
  const std::scoped_lock lock(registryMutex);
  m_name = ToUtf16("memory-" + std::to_string(++madeCount));
  registry[m_name] = this;
  const Z_FILEIO io{.open = Open, .read = Read, .seek = Seek, .close = Close};
  Z_RedirectIO(&io);
}

MemoryFile::~MemoryFile() {
  const std::scoped_lock lock(registryMutex);
  registry.erase(m_name);
  // The last file takes the callbacks away, which makes files on disk reachable again.
  if (registry.empty()) Z_RedirectIO(nullptr);
}

}  // namespace XlsxMultiplatform::testing
