// What the kernel does for the modules that are loaded over it.
#include <dlfcn.h>
#include <zembra/kernel.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "kernel/guarded.h"

namespace zbkrn {
namespace {

struct Cleanup {
  std::int32_t library;
  Z_CLEANUPCALLBACK callback;
  void* argument1;
  void* argument2;
};

class Cleanups {
 public:
  /// Never destroyed: modules run their clean-up while the process exits.
  static Cleanups& Instance() {
    static auto* const cleanups = new Cleanups;
    return *cleanups;
  }

  void Add(const Cleanup& cleanup) {
    const std::scoped_lock lock(m_mutex);
    m_cleanups.push_back(cleanup);
  }

  std::optional<Cleanup> TakeNewest(std::int32_t library) {
    const std::scoped_lock lock(m_mutex);
    const auto found = std::ranges::find(m_cleanups.rbegin(), m_cleanups.rend(), library, &Cleanup::library);
    if (found == m_cleanups.rend()) return std::nullopt;
    const Cleanup cleanup = *found;
    m_cleanups.erase(std::next(found).base());
    return cleanup;
  }

 private:
  std::mutex m_mutex;
  std::vector<Cleanup> m_cleanups;
};

/// No lock is held during a callback, which may itself register one.
std::int32_t RunCleanup(std::int32_t library, std::int32_t /*reserved1*/, std::int32_t /*reserved2*/,
                        std::int32_t /*reserved3*/, std::int32_t /*detaching*/) {
  return Guarded([&] {
    while (const std::optional<Cleanup> cleanup = Cleanups::Instance().TakeNewest(library)) {
      cleanup->callback(cleanup->argument1, cleanup->argument2);
    }
  });
}

std::size_t BytesWithTerminator(const char16_t* text) {
  return (std::char_traits<char16_t>::length(text) + 1) * sizeof(char16_t);
}

}  // namespace
}  // namespace zbkrn

using namespace zbkrn;

// The system's loader already keeps the list of modules; the kernel only checks that this one is on it.
int32_t Z_RegisterModuleEntry(const void* entry) {
  Dl_info module{};
  return dladdr(entry, &module) != 0 ? Z_SUCCESS : Z_ERROR_INVALID_ARGUMENT;
}

int32_t Z_GetCleanupInterface(Z_CLEANUPINTERFACE* cleanup, size_t size) {
  if (!cleanup || size < sizeof *cleanup) return Z_ERROR_INVALID_ARGUMENT;
  *cleanup = {.uStructSize = sizeof *cleanup, .pfnCleanup = RunCleanup};
  return Z_SUCCESS;
}

int32_t Z_RegisterCleanupCallback(int32_t library, Z_CLEANUPCALLBACK callback, void* argument1,
                                  void* argument2) {
  if (!callback) return Z_ERROR_INVALID_ARGUMENT;
  return Guarded([&] { Cleanups::Instance().Add({library, callback, argument1, argument2}); });
}

char16_t* Z_AllocCallbackString(const char16_t* text) {
  if (!text) return nullptr;
  const std::size_t size = BytesWithTerminator(text);
  void* const copy = std::malloc(size);
  return static_cast<char16_t*>(copy ? std::memcpy(copy, text, size) : nullptr);
}

void Z_FreeCallbackString(const char16_t* text) {
  if (!text) return;
  void* const memory = const_cast<char16_t*>(text);
  explicit_bzero(memory, BytesWithTerminator(text));
  std::free(memory);
}

const char* Z_IntGetResourceDirectory() { return ZEMBRA_RESOURCE_DIRECTORY; }
