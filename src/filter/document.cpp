/*
 * Opens documents for reading; a protected one is decrypted once, when its source is built, and
 * later opens read that temporary file.
 */
#include "filter/document.h"

namespace XlsxMultiplatform {

File OpenDocument(const char16_t* fileName, Status failure) {
  if (!fileName) throw Failure(Status::InvalidArgument);
  std::optional<File> file = File::Open(fileName);
  if (!file) throw Failure(failure);
  return std::move(*file);
}

PackageSource::PackageSource(const File& document, const DocumentAccess& access) {
  if (DetectEncryptedDocument(document)) m_decrypted.emplace(DecryptPackageToTempFile(document, access));
}

File PackageSource::Open(const char16_t* fileName) const {
  // Once decrypted, the name is not looked at, not even for null.
  return m_decrypted ? m_decrypted->Open() : OpenDocument(fileName, Status::CannotOpen);
}

}  // namespace XlsxMultiplatform
