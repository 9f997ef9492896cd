/*
 * Wraps the toolkit's file calls in an object that closes only the handles it owns. Running out of
 * memory is thrown, while other failures to open give an empty result.
 */
#include "package/file.h"

#include <algorithm>
#include <cerrno>

#include "base/status.h"

namespace XlsxMultiplatform {

std::optional<File> File::OpenWith(decltype(&Z_RedirectedOpen) open, const char16_t* name,
                                   std::int32_t flags) {
  // Cleared so that an ENOMEM left by an earlier call is not taken for this one's.
  errno = 0;
  const Z_HFILE handle = open(name, flags, Z_PERMISSION_READ);
  if (handle != Z_INVALID_HFILE) return File(handle, true);
  if (errno == ENOMEM) throw Aborted(Status::NoMemory);
  return std::nullopt;
}

std::optional<File> File::Open(const char16_t* name) { return OpenWith(Z_RedirectedOpen, name, Z_OPEN_READ); }

std::optional<File> File::OpenTemp(const char16_t* name, std::int32_t flags) {
  return OpenWith(Z_RedirectedTempFileOpen, name, flags);
}

File::~File() {
  if (m_isOwned) Z_RedirectedClose(m_handle);
}

std::uint64_t File::Size() const {
  // This moves the file position, which does not disturb ReadAt, as that seeks before it reads.
  const std::int64_t size = Z_RedirectedSeek(m_handle, 0, Z_SEEK_END);
  if (size < 0) throw Aborted(Status::ShortRead);
  return size;
}

std::size_t File::ReadAt(std::uint64_t offset, std::span<std::uint8_t> buffer) const {
  if (Z_RedirectedSeek(m_handle, static_cast<std::int64_t>(offset), Z_SEEK_BEGIN) < 0) return 0;
  // A negative result, an error, becomes 0 bytes.
  return std::max<std::int64_t>(Z_RedirectedRead(m_handle, buffer.data(), buffer.size()), 0);
}

}  // namespace XlsxMultiplatform
