// What a file is, and the way from a password-protected one to its package.
#pragma once

#include "crypto/password_source.h"
#include "package/temp_file.h"

namespace XlsxMultiplatform {

/// Whether the file is a protected package. A ZIP archive is not, nor is a document of the older binary
/// formats; any other file throws Status::InvalidFile, or Status::ShortRead when it is cut off or its sectors
/// are damaged.
bool DetectEncryptedDocument(const File& document);

/// Tries the request's passwords on a protected package, and gives the plain one when that is a workbook.
TempFile DecryptPackageToTempFile(const File& document, const DocumentAccess& access);

}  // namespace XlsxMultiplatform
