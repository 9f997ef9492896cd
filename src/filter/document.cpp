#include "filter/document.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

namespace XlsxMultiplatform {

File OpenDocument(const char16_t* fileName, Status failure) {
  if (!fileName) throw Failure(Status::InvalidArgument);
  std::optional<File> file = File::Open(fileName);
  if (!file) throw Failure(failure);
  return std::move(*file);
}

void ProbeDocument(const File& document) {
  constexpr std::uint8_t kZip[] = {'P', 'K', 3, 4};
  constexpr std::uint8_t kCompoundFile[] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
  std::array<std::uint8_t, sizeof kCompoundFile> start{};
  if (document.ReadAt(0, start) < start.size()) throw Failure(Status::ShortRead);
  if (!std::ranges::equal(std::span(start).first(sizeof kZip), kZip) &&
      !std::ranges::equal(start, kCompoundFile)) {
    throw Failure(Status::InvalidFile);
  }
}

PackageSource::PackageSource(const File& document, const DocumentAccess& /*access*/) {
  ProbeDocument(document);
}

File PackageSource::Open(const char16_t* fileName) const {
  return OpenDocument(fileName, Status::CannotOpen);
}

}  // namespace XlsxMultiplatform
