// The one way from a host's file to the package that a request reads.
#pragma once

#include <zfxlxu/records.h>

#include "base/status.h"
#include "package/file.h"

namespace XlsxMultiplatform {

/// Opens a document by name, or throws `failure`.
File OpenDocument(const char16_t* fileName, Status failure);

/// Throws Status::InvalidFile unless the file is a ZIP archive or a compound file.
void ProbeDocument(const File& document);

/// What a request has to open a protected document with. All but the name may be null.
struct DocumentAccess {
  const char16_t* fileName = nullptr;
  const _PASSWORDOPTIONS* passwords = nullptr;
  _FILTERDATASLOT* slot = nullptr;
  _INFODISPATCH* info = nullptr;  ///< told why a decryption failed
};

/// Where a document's package is read from. Any number of threads may open it.
class PackageSource {
 public:
  /// Probes the document.
  PackageSource(const File& document, const DocumentAccess& access);

  /// A new handle on the package of the document of that name. Throws Status::CannotOpen.
  File Open(const char16_t* fileName) const;
};

}  // namespace XlsxMultiplatform
