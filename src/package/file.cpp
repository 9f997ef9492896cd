#include "package/file.h"

#include <algorithm>

namespace XlsxMultiplatform {

std::optional<File> File::Own(Z_HFILE handle) {
  if (handle == Z_INVALID_HFILE) return std::nullopt;
  return File(handle, true);
}

std::optional<File> File::Open(const char16_t* name) {
  return Own(Z_RedirectedOpen(name, Z_OPEN_READ, Z_PERMISSION_READ));
}

std::optional<File> File::OpenTemp(const char16_t* name) {
  return Own(Z_RedirectedTempFileOpen(name, Z_OPEN_READ, Z_PERMISSION_READ));
}

File::~File() {
  if (m_isOwned) Z_RedirectedClose(m_handle);
}

std::uint64_t File::Size() const {
  return std::max<std::int64_t>(Z_RedirectedSeek(m_handle, 0, Z_SEEK_END), 0);
}

std::size_t File::ReadAt(std::uint64_t offset, std::span<std::uint8_t> buffer) const {
  if (Z_RedirectedSeek(m_handle, static_cast<std::int64_t>(offset), Z_SEEK_BEGIN) < 0) return 0;
  return std::max<std::int64_t>(Z_RedirectedRead(m_handle, buffer.data(), buffer.size()), 0);
}

}  // namespace XlsxMultiplatform
