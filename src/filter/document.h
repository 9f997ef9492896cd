// The one way from a host's file to the package that a request reads.
#pragma once

#include <optional>

#include "base/status.h"
#include "crypto/protected_document.h"

namespace XlsxMultiplatform {

/// Opens a document by name, or throws `failure`.
File OpenDocument(const char16_t* fileName, Status failure);

/// Where a document's package is read from. Any number of threads may open it.
class PackageSource {
 public:
  /// Probes the document, and decrypts it when it is protected.
  PackageSource(const File& document, const DocumentAccess& access);

  /// A new handle on the package of the document of that name. Throws Status::CannotOpen.
  File Open(const char16_t* fileName) const;

 private:
  std::optional<TempFile> m_decrypted;
};

}  // namespace XlsxMultiplatform
