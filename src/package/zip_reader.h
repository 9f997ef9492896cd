// The ZIP archive of a package. Whatever is wrong with it throws Status::InvalidFile, and a read that fails
// Status::ShortRead.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "package/file.h"

namespace XlsxMultiplatform {

struct PackageEntry {
  std::string name;  ///< as stored
  std::uint64_t directoryOffset = 0;
  std::uint64_t index = 0;
  std::uint32_t compressedSize = 0;  ///< as the entry claims it, held to the type
};

/// The entries of one archive. It outlives the file's handle, so that a page request need not list them
/// again.
class PackageEntryList {
 public:
  explicit PackageEntryList(std::vector<PackageEntry> entries);

  /// In the order of the central directory.
  std::span<const PackageEntry> Entries() const { return m_entries; }
  /// The first entry with that name, one "/" in front of it aside; null when there is none. Part names are
  /// compared without regard to the case of ASCII letters, as the package format defines them.
  const PackageEntry* Find(std::string_view name) const;

 private:
  std::vector<PackageEntry> m_entries;
  std::map<std::string, std::size_t, LessNoCase> m_indexByName;
};

/// Reads one entry at a time. The file must outlive the reader.
class ZipReader {
 public:
  explicit ZipReader(const File& file);
  ZipReader(const ZipReader&) = delete;
  ZipReader& operator=(const ZipReader&) = delete;
  ~ZipReader();

  /// An archive without entries, or with an encrypted one, is refused.
  PackageEntryList ListPackageEntries();

  void OpenEntry(const PackageEntry& entry);
  /// Inflates the next bytes of the open entry. Gives 0 at its end, where its checksum is tested.
  std::size_t Read(std::span<char> buffer);

 private:
  class RedirectedZipIo;

  void CheckZip(int result) const;
  /// `nameBuffer` has room for the longest name that the format can hold.
  PackageEntry ReadCurrentEntry(std::span<char> nameBuffer) const;

  std::unique_ptr<RedirectedZipIo> m_io;
  void* m_archive;
};

}  // namespace XlsxMultiplatform
