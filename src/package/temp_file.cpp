/*
 * Makes a named toolkit temp file, writes the given bytes to it once, and opens further handles by
 * that name until the owner is destroyed and deletes it. The name marks ownership: a moved-from
 * object has an empty one and deletes nothing.
 */
#include "package/temp_file.h"

#include <array>

#include "base/status.h"

namespace XlsxMultiplatform {

TempFile::TempFile(const char16_t* prefix) {
  std::array<char16_t, 260> name{};
  if (!Succeeded(Z_MakeTempFileName(name.data(), name.size(), prefix))) throw Failure(Status::CannotOpen);
  m_name = name.data();
}

// Delegating makes the destructor delete the file when the writing fails.
TempFile::TempFile(const char16_t* prefix, std::span<const std::uint8_t> content) : TempFile(prefix) {
  const std::optional<File> file =
      File::OpenTemp(m_name.c_str(), Z_OPEN_WRITE | Z_OPEN_CREATE | Z_OPEN_TRUNCATE);
  // cmp_not_equal compares by value, so a negative result of the write never matches a size.
  if (!file ||
      std::cmp_not_equal(Z_RedirectedWrite(file->Handle(), content.data(), content.size()), content.size())) {
    throw Failure(Status::CannotOpen);
  }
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
