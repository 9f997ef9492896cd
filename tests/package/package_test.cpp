/*
 * Checks the reading of ZIP packages, their XML parts and the relationships between parts.
 * Archives are made in memory with MakeZip, damaged byte by byte where a test needs it, and opened
 * as an XlsxPackage over a File. Parts are then taken out as text, as a parsed document, or item
 * by item as a stream. The relationship tests follow a target from its source part to a part name
 * and back into the package.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "package/relationships.h"
#include "support/status_of.h"
#include "support/workbook_builder.h"

namespace XlsxMultiplatform::testing {
namespace {

Status StatusOfReading(std::string_view archive, std::string_view part) {
  // The status covers opening the archive as well as finding, inflating and parsing the part.
  const File file = MakeFile(archive);
  return StatusOf([&] { XlsxPackage(file, {}).LoadPackageXmlPart(part); });
}

/// The archive with bytes of its first central-directory entry replaced.
std::string Patched(std::string archive, std::size_t offset, std::string_view bytes) {
  // Offsets count from the signature of the central-directory entry, so the archive must have at
  // least one entry. The bytes replace as many others, which leaves every other position in the
  // archive as it was.
  return archive.replace(archive.find("PK\1\2") + offset, bytes.size(), bytes);
}

TEST(Package, FindsPartsWhateverTheirCaseAndTakesTheFirstOfTwo) {
  // The second entry repeats the first name exactly and the third differs in case alone; both must
  // give way to the first.
  const File file =
      MakeFile(MakeZip({{"xl/a.xml", "first"}, {"xl/a.xml", "second"}, {"XL/A.xml", "third"}, {"b", "b"}}));
  XlsxPackage package(file, {});
  for (const char* name : {"xl/a.xml", "/xl/a.xml", "XL/a.xml", "/Xl/A.XML"}) {
    EXPECT_EQ(package.ExtractPackageText(name), "first") << name;
  }
  EXPECT_EQ(package.ExtractPackageText("B"), "b");
  // One leading slash is accepted, two are not. A backslash does not stand for a slash, and a name
  // that is one letter short or long does not match.
  for (const char* name : {"//xl/a.xml", "xl\\a.xml", "xl/a.xm", "xl/a.xmlx", ""}) {
    EXPECT_FALSE(package.PackagePartExists(name)) << name;
  }
}

TEST(Package, RefusesWhatCannotBeRead) {
  // Both are field offsets in a central-directory entry. The local header lacks one two-byte field
  // before them, so the same field sits 2 bytes earlier there, and with a single entry the local
  // header starts at byte 0.
  constexpr std::size_t kFlags = 8;
  constexpr std::size_t kChecksum = 16;
  const std::string good = MakeZip({{"a", "<a/>"}});
  std::string wrongChecksum = Patched(good, kChecksum, "1234");
  wrongChecksum.replace(kChecksum - 2, 4, "1234");  // the local header agrees; the data does not

  EXPECT_EQ(StatusOfReading(good, "a"), Status::Success);
  EXPECT_EQ(StatusOfReading(good, "b"), Status::InvalidFile);
  EXPECT_EQ(StatusOfReading("not an archive", "a"), Status::InvalidFile);
  EXPECT_EQ(StatusOfReading(MakeZip({}), "a"), Status::InvalidFile);
  // An empty part is found but holds no XML element, so it fails like a missing one.
  EXPECT_EQ(StatusOfReading(MakeZip({{"a", ""}}), "a"), Status::InvalidFile);
  // Bit 0 of the flags marks an entry as encrypted.
  EXPECT_EQ(StatusOfReading(Patched(good, kFlags, "\1"), "a"), Status::InvalidFile);
  EXPECT_EQ(StatusOfReading(wrongChecksum, "a"), Status::InvalidFile);
}

TEST(Package, DoesNotTrustADeclaredSize) {
  constexpr std::size_t kSize = 24;
  // The four bytes are little-endian 0xFFFFFFF0, almost 4 GiB, written to both headers so that
  // they agree. The part must still come out as its real four bytes.
  std::string archive = Patched(MakeZip({{"a", "<a/>"}}), kSize, "\xF0\xFF\xFF\xFF");
  archive.replace(kSize - 2, 4, "\xF0\xFF\xFF\xFF");
  const File file = MakeFile(archive);
  EXPECT_EQ(XlsxPackage(file, {}).ExtractPackageText("a"), "<a/>");
}

TEST(Package, RefusesToInflateOrParseOutOfAllProportion) {
  // Both parts are a single repeated character and shrink to very little in the archive, so its
  // size gives no hint of the cost.
  const File file =
      MakeFile(MakeZip({{"blanks", std::string(8 << 20, ' ')}, {"nodes", std::string(5 << 20, '<')}}));
  XlsxPackage package(file, {});
  EXPECT_EQ(StatusOf([&] { package.LoadPackageXmlPart("nodes"); }), Status::NoMemory);
  const auto readOverAndOver = [&] {
    // The rounds would inflate 800 MiB in all from one package, and the load must be refused
    // before they are done.
    for (int i = 0; i < 100; ++i) package.ExtractPackageText("blanks");
  };
  EXPECT_EQ(StatusOf(readOverAndOver), Status::NoMemory);
}

TEST(Package, AsksTheHostWhileALargePartIsSizedUpForParsing) {
  const File file = MakeFile(MakeZip({{"a", "<a/>"}}));
  int polls = 0;
  // The lambda captures nothing, since it has to convert to a plain function pointer; the counter
  // reaches it through the user pointer.
  const auto count = [](std::uint32_t /*percent*/, void* counter) -> std::int32_t {
    ++*static_cast<int*>(counter);
    return Z_SUCCESS;
  };
  XlsxPackage package(file, {count, &polls});
  // Opening the package may have polled already, and those calls must not count.
  polls = 0;
  package.ParseXml("<a>" + std::string(40 << 20, 'x') + "</a>");
  // 40 MiB hold two full steps of 16 MB.
  EXPECT_GE(polls, 2);  // once for each 16 MB
}

TEST(Package, StreamsEveryItemOnceAndKeepsWhatSurroundsThem) {
  constexpr int kCount = 6000;
  // The forms try an entity, a namespace prefix, a row inside a comment, a line break after the
  // tag name and a row tag inside CDATA. The false rows carry number 0, so taking one for an item
  // breaks the count.
  const char* const forms[] = {"<row r='{}'><c/></row>", "<row r='{}'><c><v>1&amp;2</v></c></row>",
                               "<x:row r='{}'/>", "<row r='{}'/><!-- <row r='0'/> -->",
                               "<row\nr='{}'><![CDATA[<row r='0'>]]></row>"};
  for (const char* form : forms) {
    std::string xml = "<sheet><cols/><data>";
    for (int i = 1; i <= kCount; ++i) xml += fmt::format(fmt::runtime(form), i);
    const File file = MakeFile(MakeZip({{"a", xml + "</data><tail><row r='0'/></tail></sheet>"}}));

    int count = 0;
    const auto readRows = [&](XmlNode list) {
      for (const XmlNode row : XmlChildren(list, "row")) {
        // The number must be one more than the last, which catches a row that is lost, doubled or
        // out of order. A failed ASSERT leaves this lambda only, not the test.
        ASSERT_EQ(XmlInt(row, "r"), ++count) << form;
        if (const XmlNode value = XmlChild(row, "c", "v")) {
          ASSERT_EQ(XmlContent(value), "1&2") << form;
        }
      }
    };
    // The callback gets the rows in lists, and rows not handed to it stay in the document
    // returned. That is why readRows runs once more over the rest, with the same count going on.
    // The row in the tail is not inside the data element and must not be counted.
    const XmlDocument rest = XlsxPackage(file, {}).StreamPackageXmlPart("a", "row", readRows);
    EXPECT_GT(count, 0) << form;
    readRows(XmlChild(rest.Top(), "sheet", "data"));
    EXPECT_EQ(count, kCount) << form;
    EXPECT_TRUE(rest.IsWellFormed() && XmlChild(rest.Top(), "sheet", "cols") &&
                XmlChild(rest.Top(), "sheet", "tail"));
  }
}

TEST(Relationships, ResolveTargetsAsRelativePartNames) {
  // A target counts from the folder of its source, a leading slash from the root. Steps up stop at
  // the root: the last source is two folders deep, and four steps up still give a.xml.
  const std::string_view cases[][3] = {
      {"", "xl/workbook.xml", "xl/workbook.xml"},
      {"xl/workbook.xml", "worksheets/sheet1.xml", "xl/worksheets/sheet1.xml"},
      {"xl/workbook.xml", "/xl/worksheets/sheet1.xml", "xl/worksheets/sheet1.xml"},
      {"xl/workbook.xml", "./xlsheets/axle.xml", "xl/xlsheets/axle.xml"},
      {"xl/worksheets/sheet1.xml", "../drawings/drawing1.xml", "xl/drawings/drawing1.xml"},
      {"xl/worksheets/sheet1.xml", "../../../../a.xml", "a.xml"},
  };
  for (const auto& [source, target, name] : cases) EXPECT_EQ(ResolvePartName(source, target), name);
}

TEST(Relationships, AreReadAndFollowedWhateverTheCaseOfTheirPartNames) {
  // Case differs twice on the way: between Sheet1.xml and the name of its relationship part, and
  // between the target and the drawing's entry.
  const File file = MakeFile(MakeZip({{"xl/worksheets/Sheet1.xml", "<worksheet/>"},
                                      {"xl/worksheets/_rels/sheet1.xml.rels", R"(<Relationships>
      <Relationship Id="rId1" Type="http://x/drawing" Target="../Drawings/Drawing1.XML"/></Relationships>)"},
                                      {"xl/drawings/drawing1.xml", "<xdr:wsDr/>"}}));
  XlsxPackage package(file, {});
  const Relationships relationships = ReadRelationships(package, "xl/worksheets/Sheet1.xml");
  const Relationship* drawing = relationships.FindRelationshipById("rId1");
  ASSERT_NE(drawing, nullptr);
  EXPECT_TRUE(XmlChild(package.LoadPackageXmlPart(drawing->path).Top(), "xdr:wsDr"));
}

TEST(Relationships, AreFoundInAnyCaseAndExternalOnesNameNoPart) {
  // Counted from the folder of xl/book.xml the first target would be xl/xl/a.png, which is not in
  // the archive; the expected path is xl/a.png, which is. The second target names an existing file
  // too, but it is external and so gets an empty path.
  const File file = MakeFile(MakeZip({{"xl/a.png", "a"}, {"xl/_rels/book.xml.rels", R"(<Relationships>
      <Relationship Id="rId1" Type="http://x/Image" Target="xl/a.png"/>
      <Relationship Id="rId2" Type="http://x/image" Target="a.png" TargetMode="External"/></Relationships>)"}}));
  XlsxPackage package(file, {});
  const Relationships relationships = ReadRelationships(package, "xl/book.xml");
  EXPECT_EQ(relationships.FindRelationshipById("RID1")->path, "xl/a.png");
  // The type is matched by the last segment of its address, whatever its case.
  EXPECT_EQ(relationships.FindRelationshipByType("image")->Id, "rId1");
  EXPECT_EQ(relationships.FindRelationshipById("rId2")->path, "");
}

}  // namespace
}  // namespace XlsxMultiplatform::testing
