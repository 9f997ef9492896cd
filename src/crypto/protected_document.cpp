#include "crypto/protected_document.h"

#include <zembra/compound.h>

#include <algorithm>

#include "base/locks.h"
#include "base/name_table.h"
#include "crypto/scheme.h"
#include "package/zip_reader.h"

namespace XlsxMultiplatform {
namespace {

using crypto::Bytes;
using zbcfb::Storage;

constexpr std::uint8_t kZipSignature[] = {'P', 'K', 3, 4};
constexpr std::u16string_view kInfoStream = u"EncryptionInfo";
constexpr std::u16string_view kPackageStream = u"EncryptedPackage";

/// What marks a text, a presentation and a workbook of the older binary formats.
constexpr std::u16string_view kBinaryDocumentStreams[] = {u"WordDocument", u"Current User", u"Workbook"};

/// The kinds of package, as the toolkit's format identifiers.
enum class DocumentKind : std::int32_t {
  WordProcessing = ZFX_FORMAT_DOCX,
  Spreadsheet = ZFX_FORMAT_XLSX,
  Presentation = ZFX_FORMAT_PPTX,
};

constexpr Named<DocumentKind> kKindsByFolder[] = {{"word/", DocumentKind::WordProcessing},
                                                  {"xl/", DocumentKind::Spreadsheet},
                                                  {"ppt/", DocumentKind::Presentation}};

std::unique_ptr<Storage> OpenStorage(const File& document) {
  std::unique_ptr<Storage> storage;
  Check(Storage::Open(document.Handle(), &storage));
  return storage;
}

Bytes ReadStream(const Storage& storage, std::u16string_view name) {
  Bytes bytes;
  Check(storage.ReadStream(name, &bytes));
  return bytes;
}

/// Some writers end the chain of this stream before the size that their directory gives it. What the chain
/// holds serves when it holds all that the stream announces; the rest of its last sector is not the stream's.
Bytes ReadPackageStream(const Storage& storage) {
  Bytes bytes;
  bool isWhole = false;
  Check(storage.ReadChainedStream(kPackageStream, &bytes, &isWhole));
  if (isWhole) return bytes;
  const std::uint64_t announced = crypto::AnnouncedStreamSize(bytes);
  if (bytes.size() < announced) throw Failure(Status::ShortRead);
  bytes.resize(announced);
  return bytes;
}

/// None for a wrong password.
std::optional<Bytes> DecryptEncryptedPackage(const crypto::EncryptedStreams& streams,
                                             std::u16string_view password, const AbortPoll& poll) {
  const crypto::CryptoLibrary library;
  return crypto::GetScheme(streams.info) == crypto::Scheme::Agile
             ? DecryptAgileEncryption(library, streams, password, poll)
             : DecryptStandardEncryption(library, streams, password);
}

/// The streams are read once a password is at hand, so that a request without one is told so, whatever they
/// hold.
Bytes TryPasswords(const File& document, const DocumentAccess& access) {
  const auto section = ZBCriticalSection::Enter();
  PasswordSource passwords(access);
  std::u16string_view password = passwords.Next();
  const std::unique_ptr<Storage> storage = OpenStorage(document);
  const crypto::EncryptedStreams streams{ReadStream(*storage, kInfoStream), ReadPackageStream(*storage)};
  for (;; password = passwords.Next()) {
    if (std::optional<Bytes> package = DecryptEncryptedPackage(streams, password, access.poll)) {
      passwords.Remember();
      return std::move(*package);
    }
  }
}

/// An information request gets one status for all that kept a sound file closed, and the reason beside it.
Status ReportPasswordError(Status status, _INFODISPATCH* info) {
  if (!info || status >= Status::Success || status == Status::InvalidFile ||
      status == Status::DecryptionFailed) {
    return status;
  }
  info->nErrorDetail = static_cast<std::int32_t>(status);
  return Status::DecryptionFailed;
}

Bytes Decrypt(const File& document, const DocumentAccess& access) {
  try {
    return TryPasswords(document, access);
  } catch (const Failure& failure) {
    throw Failure(ReportPasswordError(failure.GetStatus(), access.info));
  }
}

/// The first entry in one of the kinds' folders decides.
DocumentKind DetectPackageKind(const File& package) {
  const PackageEntryList list = ZipReader(package).ListPackageEntries();
  for (const PackageEntry& entry : list.Entries()) {
    const std::string_view folder = std::string_view(entry.name).substr(0, entry.name.find('/') + 1);
    if (const auto kind = FindNamed(kKindsByFolder, folder)) return *kind;
  }
  throw Failure(Status::InvalidFile);
}

}  // namespace

bool DetectEncryptedDocument(const File& document) {
  std::array<std::uint8_t, sizeof zbcfb::kSignature> start{};
  if (document.ReadAt(0, start) < start.size()) throw Failure(Status::ShortRead);
  if (std::ranges::equal(std::span(start).first(sizeof kZipSignature), kZipSignature)) return false;
  if (!std::ranges::equal(start, zbcfb::kSignature)) throw Failure(Status::InvalidFile);

  const std::unique_ptr<Storage> storage = OpenStorage(document);
  const auto exists = [&](std::u16string_view stream) { return storage->Exists(stream); };
  if (exists(kInfoStream) && exists(kPackageStream)) {
    return crypto::GetScheme(ReadStream(*storage, kInfoStream)).has_value();
  }
  if (std::ranges::none_of(kBinaryDocumentStreams, exists)) throw Failure(Status::InvalidFile);
  return false;
}

TempFile DecryptPackageToTempFile(const File& document, const DocumentAccess& access) {
  TempFile package(u"zoz", Decrypt(document, access));
  const DocumentKind kind = DetectPackageKind(package.Open());
  if (kind != DocumentKind::Spreadsheet) {
    if (access.info) access.info->nOtherFormat = static_cast<std::int32_t>(kind);
    throw Failure(Status::OtherDocumentKind);
  }
  return package;
}

}  // namespace XlsxMultiplatform
