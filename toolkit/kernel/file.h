// What stands behind a Z_HFILE.
#pragma once

#include <zembra/kernel.h>

#include <cerrno>
#include <concepts>
#include <memory>

#include "kernel/guarded.h"

namespace zbkrn {

/// Each operation answers like the Z_Redirected function of its name.
class File {
 public:
  File() = default;
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  virtual ~File() = default;

  virtual std::int64_t Read(void* buffer, std::size_t size) = 0;
  virtual std::int64_t Write(const void* buffer, std::size_t size) = 0;
  virtual std::int64_t Seek(std::int64_t offset, std::int32_t origin) = 0;
  virtual std::int32_t Close() { return Z_SUCCESS; }
};

/// Owns a file descriptor.
class Descriptor {
 public:
  /// `open` gives the number. It is called here, so that no descriptor exists before its owner does.
  template <std::invocable Open>
  explicit Descriptor(const Open& open) : m_number(open()) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor();

  bool IsOpen() const { return m_number >= 0; }
  int Number() const { return m_number; }

 private:
  int m_number;
};

/// A file with a position of its own, so that several can share one descriptor without a lock.
std::unique_ptr<File> OpenOnDescriptor(std::shared_ptr<const Descriptor> descriptor, std::int32_t flags);

/// The handle of the file that `open` gives; the invalid one when it gives none or throws.
template <typename Open>
Z_HFILE MakeHandle(const Open& open) noexcept {
  std::unique_ptr<File> file;
  if (Guarded([&] { file = open(); }) == Z_ERROR_NO_MEMORY) errno = ENOMEM;
  return file ? reinterpret_cast<Z_HFILE>(file.release()) : Z_INVALID_HFILE;
}

}  // namespace zbkrn
