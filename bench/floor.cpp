/*
 * Inflates each entry of a zip archive in turn and parses it up to the last whole row or shared
 * string that has arrived. The rest waits in a buffer until later fragments complete it, and a
 * part that has no such items is parsed in one go at its end.
 */
#include "floor.h"

#include <minizip/unzip.h>

#include <memory>
#include <pugixml.hpp>
#include <stdexcept>

namespace zfx::bench {
namespace {

constexpr unsigned kFragmentSize = 8 * 1024;

/// Where the last whole row or shared string ends; 0 when there is none.
std::size_t EndOfLastItem(std::string_view text) {
  for (const std::string_view endTag : {"</row>", "</si>"}) {
    if (const std::size_t at = text.rfind(endTag); at != std::string_view::npos) return at + endTag.size();
  }
  return 0;
}

void ParseOpenPart(unzFile archive) {
  pugi::xml_document document;
  std::string text;
  for (int count = 1; count > 0;) {
    const std::size_t kept = text.size();
    text.resize(kept + kFragmentSize);
    count = unzReadCurrentFile(archive, &text[kept], kFragmentSize);
    if (count < 0) throw std::runtime_error("a part cannot be inflated");
    text.resize(kept + count);

    const std::size_t length = count == 0 ? text.size() : EndOfLastItem(text);
    // The parse works inside text and the tree points into it, so the tree must not be read after
    // the erase that follows.
    document.load_buffer_inplace(text.data(), length, pugi::parse_default | pugi::parse_fragment,
                                 pugi::encoding_utf8);
    text.erase(0, length);
  }
}

}  // namespace

void InflateAndParse(const std::string& workbook) {
  const std::unique_ptr<void, int (*)(unzFile)> archive(unzOpen64(workbook.c_str()), unzClose);
  if (!archive) throw std::runtime_error(workbook + " cannot be opened");
  do {
    unzOpenCurrentFile(archive.get());
    ParseOpenPart(archive.get());
  } while (unzGoToNextFile(archive.get()) == UNZ_OK);
}

}  // namespace zfx::bench
