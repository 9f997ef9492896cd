/*
 * Builds workbooks in memory as ZIP packages. The WorkbookBuilder methods gather parts,
 * relationship markup and the sheet list; Entries then adds the workbook part and the .rels parts
 * that tie them together. MakeZip turns such entries into archive bytes, and MakeFile opens bytes
 * as a file. Markup is inserted as given, without escaping, so callers pass well-formed XML.
 */
#include "support/workbook_builder.h"

#include <fmt/format.h>
#include <zlib.h>

#include "package/temp_file.h"
#include "support/little_endian.h"

namespace XlsxMultiplatform::testing {
namespace {

// ZIP stores bare deflate data, so the two-byte header and four-byte checksum that zlib puts
// around it are cut off. compress2 lowers `size` from the upper bound to the real length, which
// the cut relies on.
std::string Deflate(std::string_view content) {
  constexpr std::size_t kZlibHeader = 2;
  constexpr std::size_t kZlibTrailer = 4;
  uLongf size = compressBound(content.size());
  std::string stream(size, '\0');
  compress2(reinterpret_cast<Bytef*>(stream.data()), &size, BytesOf(content), content.size(), Z_BEST_SPEED);
  return stream.substr(kZlibHeader, size - kZlibHeader - kZlibTrailer);
}

// "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels". The package itself is the empty source:
// rfind returns npos, adding 1 wraps it to 0, and the name is "_rels/.rels".
std::string RelationshipsName(std::string_view source) {
  const std::size_t nameStart = source.rfind('/') + 1;
  return fmt::format("{}_rels/{}.rels", source.substr(0, nameStart), source.substr(nameStart));
}

std::string Element(std::string_view name, std::string_view markup) {
  return fmt::format("<{0}>{1}</{0}>", name, markup);
}

}  // namespace

std::string MakeZip(const ZipEntries& entries) {
  constexpr int kVersion = 20;
  std::string archive;
  std::string directory;
  for (const auto& [name, content] : entries) {
    const std::string data = Deflate(content);
    // Version, flags, method, time, checksum, both sizes, and the lengths of name and extra field.
    const std::string header = U16(kVersion) + U16(0) + U16(Z_DEFLATED) + U32(0) +
                               U32(crc32_z(0, BytesOf(content), content.size())) + U32(data.size()) +
                               U32(content.size()) + U16(name.size()) + U16(0);
    // The offset is where this entry's local header will start, so it must be taken before the
    // archive grows below. The ten zeros are comment length, disk number and attributes.
    directory += "PK\1\2" + U16(kVersion) + header + std::string(10, '\0') + U32(archive.size()) + name;
    archive += "PK\3\4" + header + name + data;
  }
  return archive + directory + "PK\5\6" + U32(0) + U16(entries.size()) + U16(entries.size()) +
         U32(directory.size()) + U32(archive.size()) + U16(0);
}

File MakeFile(std::string_view bytes) { return TempFile(u"test", {BytesOf(bytes), bytes.size()}).Open(); }

WorkbookBuilder& WorkbookBuilder::Sheet(std::string_view markup, std::string_view attributes) {
  const int number = ++m_sheetCount;
  const std::string name = fmt::format("xl/worksheets/sheet{}.xml", number);
  // The r:id has to equal the id given to Relate below, or the entry would not lead to its sheet
  // part.
  m_sheetList += fmt::format(R"(<sheet name="Sheet{0}" r:id="sheet{0}" {1}/>)", number, attributes);
  return Part(name, Element("worksheet", markup))
      .Relate(kWorkbook, fmt::format("sheet{}", number), "worksheet", name);
}

WorkbookBuilder& WorkbookBuilder::Styles(std::string_view markup) {
  return WorkbookPart("styles", "xl/styles.xml", Element("styleSheet", markup));
}

WorkbookBuilder& WorkbookBuilder::SharedStrings(std::string_view markup) {
  return WorkbookPart("sharedStrings", "xl/sharedStrings.xml", Element("sst", markup));
}

WorkbookBuilder& WorkbookBuilder::Theme(std::string_view markup) {
  return WorkbookPart("theme", "xl/theme/theme1.xml", Element("a:theme", Element("a:themeElements", markup)));
}

WorkbookBuilder& WorkbookBuilder::Workbook(std::string_view markup) {
  m_workbookMarkup += markup;
  return *this;
}

WorkbookBuilder& WorkbookBuilder::Part(std::string_view name, std::string_view content) {
  // A second call with the same name replaces the content, whereas Workbook and Relate append.
  m_parts[std::string(name)] = content;
  return *this;
}

WorkbookBuilder& WorkbookBuilder::Relate(std::string_view source, std::string_view id, std::string_view type,
                                         std::string_view target) {
  m_relationships[std::string(source)] +=
      fmt::format(R"(<Relationship Id="{}" Type="relationships/{}" Target="/{}"/>)", id, type, target);
  return *this;
}

WorkbookBuilder& WorkbookBuilder::WorkbookPart(std::string_view type, std::string_view name,
                                               std::string_view content) {
  return Part(name, content).Relate(kWorkbook, type, type, name);
}

ZipEntries WorkbookBuilder::Entries() const {
  // Works on a copy, so the builder stays as it was and can be extended and asked again.
  WorkbookBuilder whole = *this;
  whole.Relate("", "workbook", "officeDocument", kWorkbook);
  // emplace keeps a part that is already there, so a workbook or .rels part supplied through Part
  // wins over the generated one.
  whole.m_parts.emplace(kWorkbook, Element("workbook", Element("sheets", m_sheetList) + m_workbookMarkup));
  for (const auto& [source, markup] : whole.m_relationships) {
    whole.m_parts.emplace(RelationshipsName(source), Element("Relationships", markup));
  }
  return {whole.m_parts.begin(), whole.m_parts.end()};
}

}  // namespace XlsxMultiplatform::testing
