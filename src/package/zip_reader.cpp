/*
 * Feeds minizip from a File and turns its result codes into exceptions. ListPackageEntries walks
 * the central directory once and keeps the position of each entry, so that OpenEntry can later
 * jump straight to it, even in another reader of the same file. Read then inflates the open entry
 * until it gives 0.
 */
#include "package/zip_reader.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <array>
#include <limits>

#include "base/status.h"

namespace XlsxMultiplatform {

/// minizip's view of the file. It reads headers a byte at a time, so small reads are served from a window.
class ZipReader::RedirectedZipIo {
 public:
  explicit RedirectedZipIo(const File& file) : m_file(file), m_size(file.Size()) {}

  unzFile OpenRedirectedZip() {
    // minizip copies this table, so it may be a local, but it keeps the opaque pointer: this
    // object must stay at its address until the archive is closed. The error callback gives 1 so
    // that a byte that cannot be read is reported as an error; with 0 minizip would give UNZ_EOF,
    // which has the same value as UNZ_OK.
    zlib_filefunc64_def functions{
        .zopen64_file = [](void* self, const void*, int) { return self; },
        .zread_file = [](void* self, void*, void* buffer, uLong size) -> uLong {
          return Of(self).Read({static_cast<std::uint8_t*>(buffer), size});
        },
        .ztell64_file = [](void* self, void*) -> ZPOS64_T { return Of(self).m_position; },
        .zseek64_file = [](void* self, void*, ZPOS64_T offset,
                           int origin) { return Of(self).Seek(offset, origin); },
        .zclose_file = [](void*, void*) { return 0; },
        .zerror_file = [](void*, void*) { return 1; },
        .opaque = this};
    return unzOpen2_64("", &functions);
  }

  /// Whether a read ever gave fewer bytes than the file has.
  bool HasFailed() const { return m_hasFailed; }

 private:
  static RedirectedZipIo& Of(void* self) { return *static_cast<RedirectedZipIo*>(self); }

  long Seek(std::uint64_t offset, int origin) {
    const std::uint64_t base = origin == ZLIB_FILEFUNC_SEEK_END   ? m_size
                               : origin == ZLIB_FILEFUNC_SEEK_CUR ? m_position
                                                                  : 0;
    // The position moves even when the target lies past the end and -1 is returned. Reads from
    // there give 0 bytes.
    m_position = base + offset;
    return m_position <= m_size ? 0 : -1;
  }

  std::size_t Read(std::span<std::uint8_t> buffer) {
    const std::size_t count = buffer.size() < m_window.size() ? ReadFromWindow(buffer) : ReadFromFile(buffer);
    m_position += count;
    return count;
  }

  std::size_t ReadFromWindow(std::span<std::uint8_t> buffer) {
    // A request that is not wholly inside the window refills it from the current position. With a
    // window over 0 to 4096, 10 bytes at 4090 load 4090 to 8186, so one copy is enough. Near the
    // end of the file the window is shorter and count shrinks with it.
    if (m_position < m_windowStart || m_position + buffer.size() > m_windowEnd) {
      m_windowStart = m_position;
      m_windowEnd = m_position + ReadFromFile(m_window);
    }
    const std::size_t count = std::min<std::uint64_t>(buffer.size(), m_windowEnd - m_position);
    std::copy_n(m_window.begin() + (m_position - m_windowStart), count, buffer.begin());
    return count;
  }

  std::size_t ReadFromFile(std::span<std::uint8_t> buffer) {
    if (m_position >= m_size) return 0;
    const std::size_t count = m_file.ReadAt(m_position, buffer);
    // Running into the end of the file is no failure. At position 8000 of 10000 bytes, a request
    // for 4096 may give 2000, but 1500 sets the flag. It is not cleared again, so later checks
    // throw too.
    if (count < buffer.size() && count < m_size - m_position) m_hasFailed = true;
    return count;
  }

  const File& m_file;
  std::uint64_t m_size;
  std::uint64_t m_position = 0;
  std::uint64_t m_windowStart = 0;
  std::uint64_t m_windowEnd = 0;
  std::array<std::uint8_t, 4096> m_window{};
  bool m_hasFailed = false;
};

PackageEntryList::PackageEntryList(std::vector<PackageEntry> entries) : m_entries(std::move(entries)) {
  // The first of several entries with equal names keeps the key, since emplace does not overwrite.
  for (std::size_t i = 0; i < m_entries.size(); ++i) m_indexByName.emplace(m_entries[i].name, i);
}

const PackageEntry* PackageEntryList::Find(std::string_view name) const {
  if (name.starts_with('/')) name.remove_prefix(1);
  const auto found = m_indexByName.find(name);
  return found == m_indexByName.end() ? nullptr : &m_entries[found->second];
}

ZipReader::ZipReader(const File& file)
    : m_io(std::make_unique<RedirectedZipIo>(file)), m_archive(m_io->OpenRedirectedZip()) {
  // A null archive comes without a code, so UNZ_BADZIPFILE is passed in its place. CheckZip still
  // reports a short read first if there was one.
  if (!m_archive) CheckZip(UNZ_BADZIPFILE);
}

ZipReader::~ZipReader() { unzClose(m_archive); }

// minizip takes a failed read for damage, or goes on without the bytes, so the reads are asked about first.
void ZipReader::CheckZip(int result) const {
  if (m_io->HasFailed()) throw Aborted(Status::ShortRead);
  // Both codes are negative, so they must be tested before the general case below, which would
  // call them a damaged file.
  if (result == UNZ_INTERNALERROR || result == Z_MEM_ERROR) throw Aborted(Status::NoMemory);
  if (result < 0) throw Failure(Status::InvalidFile);
}

PackageEntry ZipReader::ReadCurrentEntry(std::span<char> nameBuffer) const {
  constexpr unsigned kEncryptedFlag = 1;
  unz_file_info64 info{};
  unz64_file_pos position{};
  CheckZip(unzGetCurrentFileInfo64(m_archive, &info, nameBuffer.data(), nameBuffer.size(), nullptr, 0,
                                   nullptr, 0));
  CheckZip(unzGetFilePos64(m_archive, &position));
  if (info.flag & kEncryptedFlag) throw Failure(Status::InvalidFile);
  // The name is built from its length because minizip adds no zero byte when the name fills the
  // whole buffer.
  return {std::string(nameBuffer.data(), info.size_filename), position.pos_in_zip_directory,
          position.num_of_file,
          static_cast<std::uint32_t>(std::min<std::uint64_t>(info.compressed_size, UINT32_MAX))};
}

PackageEntryList ZipReader::ListPackageEntries() {
  unz_global_info64 directory{};
  CheckZip(unzGetGlobalInfo64(m_archive, &directory));
  if (directory.number_entry == 0) throw Failure(Status::InvalidFile);

  std::vector<char> nameBuffer(std::numeric_limits<std::uint16_t>::max());
  std::vector<PackageEntry> entries;
  while (entries.size() < directory.number_entry) {
    // The directory's claimed count drives the loop, so a directory that ends early fails here in
    // CheckZip.
    CheckZip(entries.empty() ? unzGoToFirstFile(m_archive) : unzGoToNextFile(m_archive));
    entries.push_back(ReadCurrentEntry(nameBuffer));
  }
  return PackageEntryList(std::move(entries));
}

void ZipReader::OpenEntry(const PackageEntry& entry) {
  const unz64_file_pos position{entry.directoryOffset, entry.index};
  CheckZip(unzGoToFilePos64(m_archive, &position));
  CheckZip(unzOpenCurrentFile(m_archive));
}

std::size_t ZipReader::Read(std::span<char> buffer) {
  const int count = unzReadCurrentFile(m_archive, buffer.data(), static_cast<unsigned>(buffer.size()));
  CheckZip(count);
  // minizip compares the checksum when the entry is closed. The buffer must not be empty, because
  // that also gives 0 and would close the entry before its end.
  if (count == 0) CheckZip(unzCloseCurrentFile(m_archive));
  return count;
}

}  // namespace XlsxMultiplatform
