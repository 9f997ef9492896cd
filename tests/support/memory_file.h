#pragma once

#include <zembra/kernel.h>

#include <atomic>
#include <functional>
#include <string>

namespace XlsxMultiplatform::testing {

/// A file that exists only through Z_RedirectIO. While there is one, no file on disk can be opened.
class MemoryFile {
 public:
  explicit MemoryFile(std::string content);
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;
  ~MemoryFile();

  const char16_t* Name() const { return m_name.c_str(); }

  std::string bytes;
  bool canBeOpened = true;
  std::function<bool()> failsAccess = [] { return false; };  ///< asked at each read and seek
  std::atomic<int> readCount = 0;
  std::atomic<int> openHandles = 0;

 private:
  std::u16string m_name;
};

}  // namespace XlsxMultiplatform::testing
