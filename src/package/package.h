#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/abort_poll.h"
#include "base/xml.h"
#include "package/zip_reader.h"

namespace XlsxMultiplatform {

/// A parsed part. XML that is not well formed gives the elements before the fault. Once made it may be read
/// by many threads, and its nodes stay valid when it is moved.
class XmlDocument {
 public:
  XmlDocument() = default;
  /// `text` is UTF-8 whatever it declares, and ends at its first zero byte.
  explicit XmlDocument(std::string text);

  /// The node above the root element; empty for a default document.
  XmlNode Top() const;
  std::size_t TextSize() const { return m_content ? m_content->text.size() : 0; }
  bool IsWellFormed() const { return m_content && m_content->isWellFormed; }

 private:
  struct Content {
    std::string text;
    pugi::xml_document document;
    bool isWellFormed = false;
  };
  std::unique_ptr<Content> m_content;
};

/// The parts of a package as one request reads them, on one thread and through a file handle of its own.
/// A part that is missing, empty or damaged throws Status::InvalidFile, and a request that inflates or parses
/// out of all proportion to its file Status::NoMemory. The file must outlive the package.
class XlsxPackage {
 public:
  /// Lists the entries. What is made of the parts may take limits::kKeptBytesPerFileByte.
  XlsxPackage(const File& file, AbortPoll poll);
  /// Takes the entries that an earlier request listed, and reads nothing until a part is asked for. What is
  /// made of the parts, and whatever else is counted here, may take `room` bytes.
  XlsxPackage(const File& file, AbortPoll poll, std::shared_ptr<const PackageEntryList> entries,
              std::uint64_t room);

  const std::shared_ptr<const PackageEntryList>& GetEntryList() const { return m_entries; }
  bool PackagePartExists(std::string_view name) const { return m_entries->Find(name) != nullptr; }

  std::vector<std::uint8_t> ExtractPackagePart(std::string_view name);
  /// The bytes of a part that is to be mended before ParseXml sees it.
  std::string ExtractPackageText(std::string_view name);
  XmlDocument ParseXml(std::string text);
  XmlDocument LoadPackageXmlPart(std::string_view name) { return ParseXml(ExtractPackageText(name)); }

  /// Reads a part that is mostly one long list of `item` elements without ever holding all of them: they go
  /// to `readItems` a few at a time, as the children of a node that lives for that call. Gives the rest of
  /// the part, whose list still holds the last items.
  XmlDocument StreamPackageXmlPart(std::string_view name, std::string_view item,
                                   const std::function<void(XmlNode list)>& readItems);

  /// Counts memory that is about to be taken for something read from the parts. Trees are counted here.
  void Keep(std::uint64_t bytes) {
    if (!TryToKeep(bytes)) throw Failure(Status::NoMemory);
  }
  /// Keep, for what can be done without: false, and nothing counted, when there is no room.
  [[nodiscard]] bool TryToKeep(std::uint64_t bytes) {
    if (bytes > m_roomLeft) return false;
    m_roomLeft -= bytes;
    return true;
  }
  /// Gives back what was kept for something that is gone.
  void Release(std::uint64_t bytes) { m_roomLeft += bytes; }
  std::uint64_t RoomLeft() const { return m_roomLeft; }
  std::uint64_t KeptBytes() const { return m_room - m_roomLeft; }

 private:
  ZipReader& Zip();
  void OpenPart(std::string_view name);
  template <typename Bytes>
  bool InflateMore(Bytes& bytes);
  template <typename Bytes>
  Bytes Extract(std::string_view name);

  const File& m_file;
  AbortPoll m_poll;
  std::optional<ZipReader> m_zip;
  std::shared_ptr<const PackageEntryList> m_entries;
  std::uint64_t m_bytesLeft = 0;
  std::uint64_t m_room;
  std::uint64_t m_roomLeft;
  std::size_t m_chunkCount = 0;
};

}  // namespace XlsxMultiplatform
