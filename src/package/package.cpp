#include "package/package.h"

#include <algorithm>

#include "base/limits.h"
#include "base/text.h"

namespace XlsxMultiplatform {
namespace {

constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;
constexpr auto kNotFound = std::string_view::npos;

/// Small enough for a chunk and the nodes made of it to stay in the processor's cache.
constexpr std::size_t kChunkSize = 16 * 1024;
constexpr std::size_t kChunksPerPoll = 256;

/// A list is handed on in pieces of at most this size; what cannot be cut so is parsed, and counted, whole.
constexpr std::size_t kLargestPiece = 4 << 20;

// What reading costs of the poll's meter. A deflated stream can be long and hold nothing.
constexpr std::uint64_t kStepsPerPart = 1000;
constexpr std::uint64_t kStepsPerCompressedByte = 10;
constexpr std::uint64_t kBytesPerStep = 2;
constexpr std::uint64_t kTreeBytesPerStep = 8;

/// What the parser will allocate, and the text twice: once more for what is taken from it. A part can have
/// 100 MB, so the host is asked while it is looked at.
std::uint64_t EstimateTreeSize(std::string_view text, const AbortPoll& poll) {
  constexpr std::uint64_t kNodeSize = 64;
  constexpr std::uint64_t kAttributeSize = 40;
  constexpr std::size_t kBytesBetweenPolls = 16 << 20;
  std::uint64_t nodes = 0;
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (i % kBytesBetweenPolls == 0) poll.CheckTimeout();
    const bool startsElement = text[i - 1] == '<' && text[i] != '/';
    const bool startsText = text[i - 1] == '>' && text[i] != '<';
    nodes += startsElement || startsText ? 1 : 0;
  }
  return 2 * text.size() + kNodeSize * nodes + kAttributeSize * std::ranges::count(text, '=');
}

pugi::xml_parse_status CheckMemory(const pugi::xml_parse_result& result) {
  if (result.status == pugi::status_out_of_memory) throw Aborted(Status::NoMemory);
  return result.status;
}

/// The text of an element whose first child is text becomes the element's own value, which XmlContent reads
/// as it reads a child: the rows of a sheet hold a million values, and each would be a node.
constexpr unsigned kPieceOptions = kParseOptions | pugi::parse_fragment | pugi::parse_embed_pcdata;

pugi::xml_parse_status ParseCopy(pugi::xml_document& document, std::string_view text) {
  return CheckMemory(document.load_buffer(text.data(), text.size(), kPieceOptions, pugi::encoding_utf8));
}

/// Whether `text` starts with the start tag of an element that XmlIsNamed would call `name`.
bool StartsElement(std::string_view text, std::string_view name) {
  text.remove_prefix(text.starts_with("<x:") ? 3 : 1);
  if (text.size() <= name.size() || !text.starts_with(name)) return false;
  const char next = text[name.size()];
  return next == '>' || next == '/' || IsWhiteSpace(next);
}

std::size_t FindFirstElement(std::string_view text, std::string_view name) {
  std::size_t at = text.find('<');
  while (at != kNotFound && !StartsElement(text.substr(at), name)) at = text.find('<', at + 1);
  return at;
}

/// The start of the last such element, or 0.
std::size_t FindLastElement(std::string_view text, std::string_view name) {
  std::size_t at = text.rfind('<');
  while (at != 0 && at != kNotFound && !StartsElement(text.substr(at), name)) at = text.rfind('<', at - 1);
  return at == kNotFound ? 0 : at;
}

/// The text of a part as it streams in. It keeps the room that it once took, so that a chunk is inflated into
/// room that is there already, not into bytes that were first set to zero. Its size(), data() and resize()
/// are those that InflateMore asks of a string.
class StreamedText {
 public:
  std::size_t size() const { return m_size; }
  char* data() { return m_room.data(); }
  /// What it grows by holds whatever its room held, and is to be written over at once.
  void resize(std::size_t size) {
    if (size > m_room.size()) m_room.resize(size);
    m_size = size;
  }

  std::string_view View() const { return std::string_view(m_room).substr(0, m_size); }
  void Erase(std::size_t at, std::size_t count) {
    const auto start = m_room.begin() + static_cast<std::ptrdiff_t>(at);
    std::copy(start + static_cast<std::ptrdiff_t>(count),
              m_room.begin() + static_cast<std::ptrdiff_t>(m_size), start);
    m_size -= count;
  }
  std::string Take() && {
    m_room.resize(m_size);
    return std::move(m_room);
  }

 private:
  std::string m_room;
  std::size_t m_size = 0;
};

/// Cuts complete items out of a growing text. It looks only for their start tags: a stretch between two of
/// them that parses is a run of whole siblings, and one that does not (it ends in a comment, or passes the
/// end of the list) is left for a later, longer try.
class ListCutter {
 public:
  explicit ListCutter(std::string_view item) : m_item(item) {}

  /// The items cut out of `text`, or an empty node when it has none to give yet.
  XmlNode Cut(StreamedText& text) {
    if (text.size() < m_nextTry) return {};
    m_nextTry = 2 * text.size();  // keeps the work linear when tries fail
    if (m_listStart == kNotFound) m_listStart = FindListStart(text.View());
    if (m_listStart == kNotFound) return {};

    const std::string_view list = text.View().substr(m_listStart, kLargestPiece);
    const std::size_t length = FindLastElement(list, m_item);
    if (length == 0 || ParseCopy(m_piece, list.substr(0, length)) != pugi::status_ok) return {};
    text.Erase(m_listStart, length);
    m_nextTry = 0;
    return m_piece;
  }

 private:
  /// The first item's place, provided that nothing but open elements surrounds it.
  std::size_t FindListStart(std::string_view text) {
    const std::size_t start = FindFirstElement(text.substr(0, kLargestPiece), m_item);
    if (start == kNotFound) return kNotFound;
    return ParseCopy(m_piece, text.substr(0, start)) == pugi::status_end_element_mismatch ? start : kNotFound;
  }

  std::string_view m_item;
  std::size_t m_listStart = kNotFound;
  std::size_t m_nextTry = 0;
  pugi::xml_document m_piece;
};

}  // namespace

XmlDocument::XmlDocument(std::string text) : m_content(std::make_unique<Content>()) {
  std::string& own = m_content->text = std::move(text);
  const auto result = m_content->document.load_buffer_inplace(
      own.data(), std::string_view(own.c_str()).size(), kParseOptions, pugi::encoding_utf8);
  m_content->isWellFormed = CheckMemory(result) == pugi::status_ok;
}

XmlNode XmlDocument::Top() const { return m_content ? m_content->document.root() : XmlNode(); }

XlsxPackage::XlsxPackage(const File& file, AbortPoll poll)
    : m_file(file),
      m_poll(poll),
      m_room(limits::ForFile(limits::kKeptBytesPerFileByte, file.Size())),
      m_roomLeft(m_room) {
  m_entries = std::make_shared<const PackageEntryList>(Zip().ListPackageEntries());
}

XlsxPackage::XlsxPackage(const File& file, AbortPoll poll, std::shared_ptr<const PackageEntryList> entries,
                         std::uint64_t room)
    : m_file(file), m_poll(poll), m_entries(std::move(entries)), m_room(room), m_roomLeft(room) {}

ZipReader& XlsxPackage::Zip() {
  if (m_zip) return *m_zip;
  m_bytesLeft = limits::kInflateAllowance + limits::kInflateRatio * m_file.Size();
  return m_zip.emplace(m_file);
}

void XlsxPackage::OpenPart(std::string_view name) {
  const PackageEntry* entry = m_entries->Find(name);
  if (!entry) throw Failure(Status::InvalidFile);
  m_poll.Charge(kStepsPerPart + kStepsPerCompressedByte * entry->compressedSize);
  Zip().OpenEntry(*entry);
}

/// Appends the next chunk of the open part; false at its end.
template <typename Bytes>
bool XlsxPackage::InflateMore(Bytes& bytes) {
  if (++m_chunkCount % kChunksPerPoll == 0) m_poll.CheckTimeout();
  const std::size_t oldSize = bytes.size();
  bytes.resize(oldSize + kChunkSize);
  const std::size_t count = Zip().Read({reinterpret_cast<char*>(bytes.data()) + oldSize, kChunkSize});
  bytes.resize(oldSize + count);
  if (count > m_bytesLeft) throw Failure(Status::NoMemory);
  m_bytesLeft -= count;
  m_poll.Charge(count / kBytesPerStep);
  return count > 0;
}

template <typename Bytes>
Bytes XlsxPackage::Extract(std::string_view name) {
  OpenPart(name);
  Bytes bytes;
  while (InflateMore(bytes)) continue;
  if (bytes.empty()) throw Failure(Status::InvalidFile);
  return bytes;
}

std::vector<std::uint8_t> XlsxPackage::ExtractPackagePart(std::string_view name) {
  return Extract<std::vector<std::uint8_t>>(name);
}

std::string XlsxPackage::ExtractPackageText(std::string_view name) { return Extract<std::string>(name); }

XmlDocument XlsxPackage::ParseXml(std::string text) {
  if (text.empty()) throw Failure(Status::InvalidFile);
  if (text.front() == '\0') throw Failure(Status::Nothing);
  const std::uint64_t size = EstimateTreeSize(text, m_poll);
  Keep(size);
  m_poll.Charge(size / kTreeBytesPerStep);
  text.shrink_to_fit();
  return XmlDocument(std::move(text));
}

XmlDocument XlsxPackage::StreamPackageXmlPart(std::string_view name, std::string_view item,
                                              const std::function<void(XmlNode list)>& readItems) {
  OpenPart(name);
  ListCutter cutter(item);
  StreamedText text;
  while (InflateMore(text)) {
    if (const XmlNode items = cutter.Cut(text)) readItems(items);
  }
  return ParseXml(std::move(text).Take());
}

}  // namespace XlsxMultiplatform
