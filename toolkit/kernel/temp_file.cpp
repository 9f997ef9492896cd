// Temp files live in memory and have no name in any file system, so nothing of them is left when the process
// ends.
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "kernel/file.h"

namespace zbkrn {
namespace {

class TempFiles {
 public:
  /// Never destroyed: a module may still delete its files while the process exits.
  static TempFiles& Instance() {
    static auto* const files = new TempFiles;
    return *files;
  }

  std::u16string MakeName(std::u16string prefix) {
    const std::string number = std::to_string(++m_lastNumber);
    return prefix.append(u"-").append(number.begin(), number.end());
  }

  std::unique_ptr<File> Open(std::u16string_view name, std::int32_t flags) {
    std::shared_ptr<const Descriptor> descriptor = Find(name, (flags & Z_OPEN_CREATE) != 0);
    if (!descriptor) return nullptr;
    if ((flags & Z_OPEN_TRUNCATE) && ftruncate(descriptor->Number(), 0) != 0) return nullptr;
    return OpenOnDescriptor(std::move(descriptor), flags);
  }

  /// Takes no memory, so that a file is deleted even when none is left.
  bool Delete(std::u16string_view name) {
    const std::scoped_lock lock(m_mutex);
    const auto found = m_files.find(name);
    if (found == m_files.end()) return false;
    m_files.erase(found);
    return true;
  }

 private:
  std::shared_ptr<const Descriptor> Find(std::u16string_view name, bool create) {
    const std::scoped_lock lock(m_mutex);
    if (const auto found = m_files.find(name); found != m_files.end()) return found->second;
    if (!create) return nullptr;
    auto descriptor = std::make_shared<const Descriptor>([] { return memfd_create("zembra", MFD_CLOEXEC); });
    if (!descriptor->IsOpen()) return nullptr;
    return m_files[std::u16string(name)] = std::move(descriptor);
  }

  std::atomic<std::uint64_t> m_lastNumber = 0;
  std::mutex m_mutex;
  std::map<std::u16string, std::shared_ptr<const Descriptor>, std::less<>> m_files;
};

}  // namespace
}  // namespace zbkrn

using namespace zbkrn;

int32_t Z_MakeTempFileName(char16_t* name, size_t capacity, const char16_t* prefix) {
  if (!name || !prefix) return Z_ERROR_INVALID_ARGUMENT;
  return Guarded([&] {
    const std::u16string made = TempFiles::Instance().MakeName(prefix);
    if (made.size() >= capacity) return Z_ERROR_INVALID_ARGUMENT;
    name[made.copy(name, made.size())] = 0;
    return Z_SUCCESS;
  });
}

Z_HFILE Z_RedirectedTempFileOpen(const char16_t* name, int32_t flags, int32_t /*permission*/) {
  if (!name) return Z_INVALID_HFILE;
  return MakeHandle([&] { return TempFiles::Instance().Open(name, flags); });
}

int32_t Z_DeleteTempFile(const char16_t* name) {
  if (!name) return Z_ERROR_INVALID_ARGUMENT;
  return Guarded([&] { return TempFiles::Instance().Delete(name) ? Z_SUCCESS : Z_ERROR_FILE_OPEN; });
}
