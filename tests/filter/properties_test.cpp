/*
 * Stores core properties in small packages and compares the name and value pairs that a properties
 * request delivers. The packages hold no workbook, so the request must manage with the properties
 * part alone. Dates are shown in the time zone of the process, which the tests concerned set
 * first. Missing or unreadable properties count as a success without items, whereas a file of
 * another kind or a failing callback gives a status.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>

#include "support/fake_host.h"
#include "support/workbook_builder.h"

namespace XlsxMultiplatform::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

// The prefixes are not declared here, and the properties are still found under the customary cp,
// dc and dcterms.
std::string WithProperties(const std::string& markup) {
  return MakeZip({{"docProps/core.xml", "<cp:coreProperties>" + markup + "</cp:coreProperties>"}});
}

/// The value of the one element given; empty when it gives no item.
std::string ValueOf(const std::string& element, const std::string& content) {
  const auto items =
      FakeHost(WithProperties("<" + element + ">" + content + "</" + element + ">")).Properties().items;
  return items.empty() ? "" : items.front().second;
}

// Changes the zone for the whole process, and it stays changed for later tests. tzset makes the C
// library take up the new value.
void SetTimeZone(const char* zone) {
  setenv("TZ", zone, 1);
  tzset();
}

TEST(Properties, ComeInTheirOrderWithoutTheEmptyOnes) {
  SetTimeZone("UTC0");
  FakeHost host(
      WithProperties("<dc:title>Bücher &amp; "
                     "Co</dc:title><dc:subject/><cp:revision>3</cp:revision><dc:creator>Ann</dc:creator>"
                     "<cp:lastModifiedBy>Bo</cp:lastModifiedBy><cp:keywords>a, "
                     "b</cp:keywords><dc:description>x</dc:description>"
                     "<dcterms:modified>2024-02-29T12:00:00Z</dcterms:modified>"));
  // The order is fixed and does not follow the document, where the title comes first. The empty
  // subject gives no item, and neither does the description, although it has text.
  EXPECT_THAT(host.Properties().items,
              ElementsAre(Pair("author", "Ann"), Pair("modified_date", "02/29/2024 12:00:00 PM"),
                          Pair("keywords", "a, b"), Pair("last_saved_by", "Bo"), Pair("revision_number", "3"),
                          Pair("title", "Bücher & Co")));
}

TEST(Properties, AreFoundByTheirNamespacesWhateverThePrefixes) {
  constexpr std::string_view kCore =
      "http://schemas.openxmlformats.org/package/2006/metadata/core-properties";
  constexpr std::string_view kElements = "http://purl.org/dc/elements/1.1/";
  // The namespace decides and not the prefix: a default namespace, an unusual prefix and a
  // declaration on the element itself all work. An unprefixed title in the core namespace is not
  // the Dublin Core title, and a customary prefix bound to another namespace does not count.
  // Unprefixed names without a declaration give nothing.
  const std::pair<std::string, std::vector<std::pair<std::string, std::string>>> cases[] = {
      {fmt::format(R"(<coreProperties xmlns="{}" xmlns:e="{}"><creator xmlns="{}">Ann</creator>
           <e:title>T</e:title><title>not one</title><revision>2</revision></coreProperties>)",
                   kCore, kElements, kElements),
       {{"author", "Ann"}, {"revision_number", "2"}, {"title", "T"}}},
      {fmt::format(
           R"(<c:coreProperties xmlns:c="{}" xmlns:dc="{}"><dc:title>T</dc:title></c:coreProperties>)", kCore,
           kElements),
       {{"title", "T"}}},
      {fmt::format(R"(<cp:coreProperties xmlns:cp="{}" xmlns:dc="urn:other"><dc:title>T</dc:title>
           <dc:creator xmlns:dc="{}">Ann</dc:creator></cp:coreProperties>)",
                   kCore, kElements),
       {{"author", "Ann"}}},
      {fmt::format(R"(<cp:coreProperties xmlns:cp="urn:other"><dc:title>T</dc:title></cp:coreProperties>)"),
       {}},
      {"<coreProperties><title>T</title></coreProperties>", {}},
  };
  for (const auto& [part, items] : cases) {
    EXPECT_EQ(FakeHost(MakeZip({{"docProps/core.xml", part}})).Properties().items, items) << part;
  }
}

TEST(Properties, ShowDatesInLocalTime) {
  // POSIX counts zones westwards, so EAST-1 is one hour ahead of UTC.
  SetTimeZone("EAST-1");
  // 19:50:30.999 at -03:30 is 23:20:30 UTC and therefore 00:20:30 on the next day, shown as 12 AM
  // with the fraction dropped. A time without a zone counts as UTC, and missing parts start at
  // their lowest value, so "2023" becomes 1 AM on the first of January. A day that does not exist,
  // the year 1601 and plain words give no item.
  const std::pair<std::string, std::string> cases[] = {
      {"2023-01-15T10:20:30Z", "01/15/2023 11:20:30 AM"},
      {"2023-01-15T12:20:30+02:00", "01/15/2023 11:20:30 AM"},
      {"2023-01-15T19:50:30.999-03:30", "01/16/2023 12:20:30 AM"},
      {"2023-01-15T10:20", "01/15/2023 11:20:00 AM"},
      {"2023", "01/01/2023 01:00:00 AM"},
      {"2023-02-30T00:00:00Z", ""},
      {"1601-01-01T00:00:00Z", ""},
      {"yesterday", ""},
  };
  for (const auto& [stored, shown] : cases) EXPECT_EQ(ValueOf("dcterms:created", stored), shown) << stored;
}

TEST(Properties, AreCutBetweenCharacters) {
  // A value holds at most 127 units.
  EXPECT_EQ(ValueOf("dc:title", std::string(200, 'x')), std::string(127, 'x'));
  // The emoji needs four units in UTF-8 and two in UTF-16, so it does not fit behind 126 others.
  // It must be left out whole, not cut in half.
  EXPECT_EQ(ValueOf("dc:title", std::string(126, 'x') + "😀"), std::string(126, 'x'));
}

TEST(Properties, AreAbsentWithoutAReadablePart) {
  // In the broken markup the title stands complete before the error, yet it is not delivered
  // either.
  for (const std::string& file :
       {MakeZip({{"xl/workbook.xml", "<workbook/>"}}), WithProperties(""),
        WithProperties("<dc:title>a</dc:title><broken"), std::string("PK\3\4 and no more")}) {
    // The null callback shows that nothing is delivered: with an item to hand over, the same
    // request is refused in the next test.
    const PropertiesAnswer answer =
        FakeHost(file).Properties([](auto& request) { request.pfnItems = nullptr; });
    EXPECT_EQ(answer.status, Z_SUCCESS);
    EXPECT_THAT(answer.items, IsEmpty());
  }
}

TEST(Properties, FailWithTheFileOrTheHost) {
  // A 0 from the callback ends the request and becomes its status. A callback that returns 1
  // without touching the record leads to Z_ERROR_INVALID_ARGUMENT.
  const std::pair<FakeHost::Edit<_METADATADISPATCH>, std::int32_t> cases[] = {
      {[](auto& request) { request.pszFileName = nullptr; }, Z_ERROR_INVALID_ARGUMENT},
      {[](auto& request) { request.pszFileName = u"other"; }, Z_ERROR_FILE_OPEN},
      {[](auto& request) { request.pItems = nullptr; }, Z_ERROR_INVALID_ARGUMENT},
      {[](auto& request) { request.pfnItems = nullptr; }, Z_ERROR_INVALID_ARGUMENT},
      {[](auto& request) { request.pfnItems = [](_METADATAITEMS*, std::uint32_t) { return 0; }; }, 0},
      {[](auto& request) { request.pfnItems = [](_METADATAITEMS*, std::uint32_t) { return 1; }; },
       Z_ERROR_INVALID_ARGUMENT},
  };
  FakeHost host(WithProperties("<dc:title>a</dc:title>"));
  for (const auto& [edit, status] : cases) EXPECT_EQ(host.Properties(edit).status, status);
  EXPECT_EQ(FakeHost("neither kind of file").Properties().status, Z_ERROR_FILE_FORMAT);
}

}  // namespace
}  // namespace XlsxMultiplatform::testing
