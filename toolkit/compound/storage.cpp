// A compound file is a header and equal sectors, chained into streams by a table (the FAT). Small streams lie
// in the 64-byte sectors of one ordinary stream, chained by a table of their own.
#include <zembra/compound.h>

#include <algorithm>
#include <map>
#include <span>
#include <string>
#include <utility>

#include "kernel/guarded.h"

namespace zbcfb {
namespace {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;
using SectorIds = std::vector<std::uint32_t>;

/// Where the fields of the header and of a directory entry lie.
namespace header {
constexpr std::size_t kSectorShift = 30;
constexpr std::size_t kFatSectorCount = 44;
constexpr std::size_t kFirstDirectorySector = 48;
constexpr std::size_t kFirstMiniFatSector = 60;
constexpr std::size_t kFirstDifatSector = 68;
constexpr std::size_t kDifat = 76;
constexpr std::size_t kSize = 512;
}  // namespace header

namespace entry {
// Serves both as the offset of the name's length and as the size of the name field, which fills
// the record up to that offset.
constexpr std::size_t kNameBytes = 64;
constexpr std::size_t kType = 66;
constexpr std::size_t kLeft = 68;
constexpr std::size_t kRight = 72;
constexpr std::size_t kChild = 76;
constexpr std::size_t kFirstSector = 116;
constexpr std::size_t kStreamSize = 120;
constexpr std::size_t kSize = 128;
}  // namespace entry

constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t kNone = 0xFFFFFFFF;
constexpr std::uint8_t kStreamType = 2;
constexpr std::size_t kSmallSector = 512;
constexpr std::size_t kLargeSector = 4096;
constexpr std::size_t kMiniSector = 64;
constexpr std::size_t kMiniStreamCutoff = 4096;

// Thrown by Require and turned into a status by Reading, so code that calls Require has to run
// inside Reading.
struct Damaged {};

void Require(bool condition) {
  if (!condition) throw Damaged();
}

// The inner handler deals with damaged files. Other exceptions, such as a failed allocation, pass
// on to the guard around it.
template <typename Work>
std::int32_t Reading(const Work& work) {
  return zbkrn::Guarded([&]() -> std::int32_t {
    try {
      work();
      return Z_SUCCESS;
    } catch (const Damaged&) {
      return Z_ERROR_FILE_READ;
    }
  });
}

template <typename Integer = std::uint32_t>
Integer NumberAt(ByteView bytes, std::size_t offset) {
  std::uint64_t value = 0;
  // The lowest byte comes first, whatever the machine: 34 12 gives 0x1234. The caller must make
  // sure that the bytes exist.
  for (std::size_t i = sizeof(Integer); i-- > 0;) value = value << 8 | bytes[offset + i];
  return static_cast<Integer>(value);
}

void AppendIds(SectorIds& ids, ByteView bytes) {
  for (std::size_t at = 0; at < bytes.size(); at += sizeof(std::uint32_t)) ids.push_back(NumberAt(bytes, at));
}

/// A chain longer than its table has looped.
SectorIds FollowChain(const SectorIds& table, std::uint32_t first) {
  SectorIds chain;
  for (std::uint32_t id = first; id != kEndOfChain && id != kNone; id = table[id]) {
    // The id is checked before the loop's step uses it as an index. The limit on the length ends a
    // chain that runs in a circle.
    Require(id < table.size() && chain.size() < table.size());
    chain.push_back(id);
  }
  return chain;
}

std::u16string NameOf(ByteView record) {
  const std::size_t length =
      std::min<std::size_t>(NumberAt<std::uint16_t>(record, entry::kNameBytes), entry::kNameBytes);
  std::u16string name;
  // The stored length counts bytes and includes the two of the terminator, so a length of 4 gives
  // one character and 0 or 2 gives an empty name.
  for (std::size_t at = 0; at + 2 < length; at += 2) name += NumberAt<char16_t>(record, at);
  return name;
}

// Reads the tables and the directory once, on construction, and the content of streams on demand.
// It keeps the file handle without closing it, so the file has to stay open as long as the object
// is used, and each read moves its position.
class FileStorage final : public Storage {
 public:
  explicit FileStorage(Z_HFILE file) : m_file(file) {
    Bytes head(header::kSize);
    ReadAt(0, head);
    const auto shift = NumberAt<std::uint16_t>(head, header::kSectorShift);
    Require(std::ranges::equal(ByteView(head).first(sizeof kSignature), kSignature) &&
            (shift == 9 || shift == 12));
    m_sectorSize = shift == 9 ? kSmallSector : kLargeSector;
    // The header takes the place of one sector, and a partly filled last sector counts. With
    // sectors of 512 bytes, a file of 1636 bytes has (1636 - 1) / 512 = 3. An empty file or a
    // failed seek gives 0.
    m_sectorCount = (std::max<std::int64_t>(Z_RedirectedSeek(file, 0, Z_SEEK_END), 1) - 1) / m_sectorSize;

    // The order matters: the FAT is needed to follow the chains of the small table and of the
    // directory.
    AppendIds(m_fat, ReadSectors(ListFatSectors(head)));
    // The table fills whole sectors and usually has entries beyond the end of the file. Without
    // them, an id that passes the check in FollowChain also names a sector of the file.
    m_fat.resize(std::min(m_fat.size(), m_sectorCount));
    AppendIds(m_miniFat, ReadSectors(FollowChain(m_fat, NumberAt(head, header::kFirstMiniFatSector))));
    ReadDirectory(ReadSectors(FollowChain(m_fat, NumberAt(head, header::kFirstDirectorySector))));
  }

  bool Exists(std::u16string_view stream) const override { return m_streams.contains(stream); }

  std::int32_t ReadStream(std::u16string_view stream, Bytes* bytes) const override {
    return Reading([&] {
      const Stream& found = Find(stream);
      *bytes = ReadChained(found);
      // The bytes are already assigned at this point, so after this failure the caller's buffer
      // holds the part that could be read.
      Require(bytes->size() == found.size);
    });
  }

  // Accepts a chain that ends too early and reports it through the flag, where ReadStream fails.
  // The flag is not written when the call fails.
  std::int32_t ReadChainedStream(std::u16string_view stream, Bytes* bytes, bool* isWhole) const override {
    return Reading([&] {
      const Stream& found = Find(stream);
      *bytes = ReadChained(found);
      *isWhole = bytes->size() == found.size;
    });
  }

 private:
  struct Stream {
    std::uint32_t firstSector = kEndOfChain;
    std::uint64_t size = 0;
  };

  void ReadAt(std::uint64_t offset, std::span<std::uint8_t> buffer) const {
    // A short read counts as damage. The comparison works across signs, so a negative result
    // cannot pass for a huge count.
    Require(Z_RedirectedSeek(m_file, static_cast<std::int64_t>(offset), Z_SEEK_BEGIN) >= 0 &&
            std::cmp_equal(Z_RedirectedRead(m_file, buffer.data(), buffer.size()), buffer.size()));
  }

  /// The first `size` bytes of the sectors; a file may end inside its last one.
  Bytes ReadSectors(const SectorIds& ids, std::uint64_t size) const {
    // Checked before the buffer is allocated, so a false size in the file cannot ask for more
    // memory than the sectors would fill.
    Require(size <= ids.size() * m_sectorSize);
    Bytes bytes(size);
    for (std::size_t at = 0; at < size; at += m_sectorSize) {
      // Sector 0 follows the header, so with 512-byte sectors it starts at 512. The id is widened
      // first because the product can exceed 32 bits.
      const std::uint64_t offset = (std::uint64_t{ids[at / m_sectorSize]} + 1) * m_sectorSize;
      ReadAt(offset, std::span(bytes).subspan(at, std::min<std::uint64_t>(m_sectorSize, size - at)));
    }
    return bytes;
  }

  Bytes ReadSectors(const SectorIds& ids) const { return ReadSectors(ids, ids.size() * m_sectorSize); }

  const Stream& Find(std::u16string_view name) const {
    const auto found = m_streams.find(name);
    // An unknown name gives the same status as a damaged file. Callers that need the difference
    // ask Exists first.
    Require(found != m_streams.end());
    return found->second;
  }

  /// As much of the stream as its chain holds.
  Bytes ReadChained(const Stream& stream) const {
    // The size alone decides: 4095 bytes are looked up in the small sectors, 4096 in ordinary
    // ones.
    return stream.size < kMiniStreamCutoff ? ReadMiniStream(stream) : ReadOrdinary(stream);
  }

  Bytes ReadOrdinary(const Stream& stream) const {
    const SectorIds chain = FollowChain(m_fat, stream.firstSector);
    return ReadSectors(chain, std::min<std::uint64_t>(stream.size, chain.size() * m_sectorSize));
  }

  Bytes ReadMiniStream(const Stream& stream) const {
    if (stream.size == 0) return {};
    // The container is read as an ordinary stream even if it is shorter than the cutoff, since its
    // own sectors are chained by the FAT. This happens again for each small stream read.
    const Bytes container = ReadOrdinary(m_miniContainer);
    Require(container.size() == m_miniContainer.size);
    Bytes bytes;
    for (const std::size_t id : FollowChain(m_miniFat, stream.firstSector)) {
      // A stream of 100 bytes takes 64 from its first small sector and 36 from the second. Sectors
      // further along the chain add nothing.
      const std::size_t count = std::min<std::size_t>(kMiniSector, stream.size - bytes.size());
      Require(id * kMiniSector + count <= container.size());
      std::copy_n(container.begin() + id * kMiniSector, count, std::back_inserter(bytes));
    }
    return bytes;
  }

  /// The header lists the first; further sectors (the DIFAT) list the rest, each ending with the id of the
  /// next.
  SectorIds ListFatSectors(ByteView head) const {
    const std::size_t count = NumberAt(head, header::kFatSectorCount);
    // Keeps the final resize from growing the list beyond the number of sectors in the file.
    Require(count <= m_sectorCount);
    SectorIds ids;
    // The rest of the header, 436 bytes, holds 109 ids.
    AppendIds(ids, head.subspan(header::kDifat));
    std::vector<bool> isListed(m_sectorCount);
    // The step removes the link to the next sector before the size is compared, so links are not
    // counted as FAT sectors. A 512-byte sector adds 127 ids: for a count of 120, the 109 from the
    // header grow to 236 and are then cut to 120.
    for (std::uint32_t next = NumberAt(head, header::kFirstDifatSector); ids.size() < count; ids.pop_back()) {
      // A sector listed twice would make the loop run in a circle.
      Require(next < m_sectorCount && !isListed[next]);
      isListed[next] = true;
      AppendIds(ids, ReadSectors({next}));
      next = ids.back();
    }
    ids.resize(count);
    return ids;
  }

  Stream StreamOf(ByteView record) const {
    // Writers of version 3 leave rubbish in the upper half of the size.
    return {NumberAt(record, entry::kFirstSector), m_sectorSize == kSmallSector
                                                       ? NumberAt(record, entry::kStreamSize)
                                                       : NumberAt<std::uint64_t>(record, entry::kStreamSize)};
  }

  /// The first entry is the root. Its children form a binary tree.
  void ReadDirectory(ByteView directory) {
    std::vector<bool> isSeen(directory.size() / entry::kSize);
    const auto visit = [&](std::size_t id) {
      // Refuses ids beyond the directory and entries reached twice, so a damaged tree cannot loop.
      // An empty directory already fails here on the root.
      Require(id < isSeen.size() && !isSeen[id]);
      isSeen[id] = true;
      return directory.subspan(id * entry::kSize, entry::kSize);
    };
    const ByteView root = visit(0);
    m_miniContainer = StreamOf(root);
    // An explicit stack keeps a deep, one-sided tree from using up the call stack. The child field
    // is read for the root alone, so streams inside nested storages are not found.
    for (SectorIds pending{NumberAt(root, entry::kChild)}; !pending.empty();) {
      const std::uint32_t id = pending.back();
      pending.pop_back();
      if (id == kNone) continue;
      const ByteView record = visit(id);
      // If two entries have the same name, the first one visited stays.
      if (record[entry::kType] == kStreamType) m_streams.emplace(NameOf(record), StreamOf(record));
      pending.insert(pending.end(), {NumberAt(record, entry::kLeft), NumberAt(record, entry::kRight)});
    }
  }

  Z_HFILE m_file;
  std::size_t m_sectorSize = 0;
  std::size_t m_sectorCount = 0;
  SectorIds m_fat;
  SectorIds m_miniFat;
  Stream m_miniContainer;
  // The transparent comparison lets a string view be looked up without building a string. Names
  // are matched with their exact case.
  std::map<std::u16string, Stream, std::less<>> m_streams;
};

}  // namespace

std::int32_t Storage::Open(Z_HFILE file, std::unique_ptr<Storage>* storage) {
  // The caller's pointer is assigned after the constructor has succeeded, so a failed open leaves
  // it as it was.
  return Reading([&] { *storage = std::make_unique<FileStorage>(file); });
}

}  // namespace zbcfb
