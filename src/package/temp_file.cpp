#include "package/temp_file.h"

#include <array>

#include "base/status.h"

namespace XlsxMultiplatform {

TempFile::TempFile(const char16_t* prefix) {
  std::array<char16_t, 260> name{};
  if (Z_MakeTempFileName(name.data(), name.size(), prefix) != Z_SUCCESS) throw Failure(Status::CannotOpen);
  m_name = name.data();
}

// Delegating makes the destructor delete the file when the writing fails.
TempFile::TempFile(const char16_t* prefix, std::span<const std::uint8_t> content) : TempFile(prefix) {
  const Z_HFILE file = Z_RedirectedTempFileOpen(
      m_name.c_str(), Z_OPEN_WRITE | Z_OPEN_CREATE | Z_OPEN_TRUNCATE, Z_PERMISSION_READ);
  if (file == Z_INVALID_HFILE) throw Failure(Status::CannotOpen);
  const std::int64_t written = Z_RedirectedWrite(file, content.data(), content.size());
  Z_RedirectedClose(file);
  if (std::cmp_not_equal(written, content.size())) throw Failure(Status::CannotOpen);
}

TempFile::~TempFile() {
  if (!m_name.empty()) Z_DeleteTempFile(m_name.c_str());
}

File TempFile::Open() const {
  std::optional<File> file = File::OpenTemp(m_name.c_str());
  if (!file) throw Failure(Status::CannotOpen);
  return std::move(*file);
}

}  // namespace XlsxMultiplatform
