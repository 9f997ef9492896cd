/*
 * Checks which buttons a slicer shows, and how they look, when its items come from a pivot cache
 * or from a table. WithSlicer builds a workbook with a drawing frame, a slicer part and two slicer
 * caches; WithPivotSlicer adds two pivot caches to it. Draw renders the first page and keeps the
 * lines that belong to buttons. To reach an item, the code under test has to go from the frame to
 * the slicer by name, then to its cache by name, and from there to the pivot cache or table by id.
 * Decoys stand first in the workbook, so taking the first part found gives wrong captions.
 */
#include <gmock/gmock.h>

#include "render/drawing_fixture.h"
#include "support/status_of.h"
#include "support/traced_page.h"

namespace XlsxMultiplatform::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

constexpr std::string_view kBook = WorkbookBuilder::kWorkbook;

/// A slicer in a frame of 210 by 500 pixels, with buttons 20 high. Another cache comes before its own.
WorkbookBuilder WithSlicer(std::string_view attributes, std::string_view cache,
                           const std::string& sheet = "") {
  // The frame writes the line feed in the name as an XML character reference and the slicer part
  // as _x000a_, so the two match only once both are decoded.
  const std::string frame = "<mc:AlternateContent><mc:Choice>" +
                            GraphicFrame("<sle:slicer name='a&#10;b'/>") +
                            "</mc:Choice></mc:AlternateContent>";
  // The frame spans three columns of 70 and 25 rows of 20 pixels, beginning at x 350. A row height
  // of 190500 EMU is 20 pixels at 9525 EMU each.
  return WithDrawing(TwoCells(5, 0, 8, 25, frame), sheet)
      .Part("slicers",
            fmt::format("<slicers><slicer name='a_x000a_b' cache='own' rowHeight='190500' {}/></slicers>",
                        attributes))
      .Relate(WorkbookBuilder::kFirstSheet, "slicers", "slicer", "slicers")
      .Part("other", "<slicerCacheDefinition name='other' sourceName='Kind'/>")
      .Relate(kBook, "other", "slicerCache", "other")
      .Part("own",
            fmt::format("<slicerCacheDefinition name='own' sourceName='Kind'>{}</slicerCacheDefinition>",
                        cache))
      .Relate(kBook, "own", "slicerCache", "own");
}

WorkbookBuilder WithPivotSlicer(std::string_view attributes, std::string_view items,
                                std::string_view values) {
  WorkbookBuilder builder = WithSlicer(
      attributes, fmt::format("<data><tabular pivotCacheId='2'><items>{}</items></tabular></data>", items));
  // Cache 1 is related first and holds a wrong value; the slicer's data asks for pivotCacheId 2.
  for (const std::string id : {"1", "2"}) {
    builder.Relate(kBook, id, "pivotCacheDefinition", id)
        .Part(id,
              fmt::format(
                  "<pivotCacheDefinition><cacheFields><cacheField name='kind'><sharedItems>{}</sharedItems>"
                  "</cacheField></cacheFields><extLst><ext><x14:pivotCacheDefinition pivotCacheId='{}'/>"
                  "</ext></extLst></pivotCacheDefinition>",
                  id == "2" ? values : "<s v='wrong'/>", id));
  }
  return builder;
}

/// What is drawn in the slicer's font or as a button.
std::vector<std::string> Draw(const WorkbookBuilder& builder) {
  LoadedWorkbook loaded(builder);
  TraceEngine engine;
  TracePage(loaded, engine);
  std::vector<std::string> lines = engine.Lines();
  // Cell text is not bold here, so a bold font marks a caption; a roundrect is a button's
  // background.
  std::erase_if(lines, [](const std::string& line) {
    return !line.starts_with("roundrect") && line.find(" bold)") == std::string::npos;
  });
  return lines;
}

TEST(Slicer, LaysOutTheItemsOfItsOwnPivotCache) {
  // The item's x is an index into these 300 values: 0 is text, 1 is missing, 2 is a number, and
  // the rest are too long for a button.
  std::string values = "<s v='one'/><m/><n v='2'/>";
  for (int index = 3; index < 300; ++index) values += "<s v='far too long a caption'/>";
  const std::string items = "<i x='2'/><i x='1'/><i x='0'/><i x='999'/><i x='299'/>";
  // Index 1 has no value and 999 lies past the end, so both are passed over without leaving a gap:
  // "one" takes the second column and index 299 begins the second row.
  EXPECT_THAT(
      Draw(WithPivotSlicer("columnCount='2'", items, values)),
      ElementsAre("text \"2\" at 385.6,99 font(Calibri 11.25 bold) brush(#000000)",
                  StartsWith("text \"one\" at 471.4,99"), StartsWith("text \"far t...\" at 385.6,131.8")));
  // No columns means no buttons, and the layout must not divide by the count.
  EXPECT_THAT(Draw(WithPivotSlicer("columnCount='0'", items, values)), IsEmpty());
}

TEST(Slicer, GivesEachStateItsFormat) {
  WorkbookBuilder builder =
      WithPivotSlicer("", "<i x='0' s='1'/><i x='1' s='1' nd='1'/>", "<s v='a'/><s v='b'/>");
  // There are two formats, numbered from 0, so dxfId 1 is the blue one with white Arial text while
  // dxfId 2 lies past the end and must leave its button plain.
  builder.Styles(
      R"(<extLst><ext><x14:dxfs><dxf/><dxf><font><sz val="9"/><color rgb="FFFFFFFF"/><name val="Arial"/></font>
      <fill><patternFill><bgColor rgb="FF0000FF"/></patternFill></fill></dxf></x14:dxfs></ext>
      <ext><x14:slicerStyles><x14:slicerStyle><x14:slicerStyleElements>
      <x14:slicerStyleElement type="selectedItemWithData" dxfId="1"/>
      <x14:slicerStyleElement type="selectedItemWithNoData" dxfId="2"/>
      </x14:slicerStyleElements></x14:slicerStyle></x14:slicerStyles></ext></extLst>)");
  // The first item is selected with data and gets the blue button; the second is selected without
  // data and falls back to black text and no background.
  EXPECT_THAT(Draw(builder),
              ElementsAre("roundrect 375,95 159x20 radii 2,2 brush(#0000FF)",
                          HasSubstr("font(Arial 9 bold) brush(#FFFFFF)"), HasSubstr("brush(#000000)")));
}

TEST(Slicer, ListsTheDifferentValuesOfATablesDataRows) {
  std::string rows;
  int row = 0;
  for (const char* text : {"Kind", "A", "B", "A", "C"}) {
    rows += fmt::format("<row r='{0}'><c r='B{0}' t='inlineStr'><is><t>{1}</t></is></c></row>", ++row, text);
  }
  // Column id 7 is the second in the table's list, so its values come from sheet column B, not
  // from the seventh column.
  const auto captions = [&](int totalsRowCount) {
    return Draw(WithSlicer("",
                           "<extLst><x:ext><x15:tableSlicerCache tableId='4' column='7'/></x:ext></extLst>",
                           "<sheetData>" + rows +
                               "</sheetData><tableParts count='1'><tablePart r:id='table'/></tableParts>")
                    .Relate(WorkbookBuilder::kFirstSheet, "table", "table", "table")
                    .Part("table",
                          fmt::format("<table id='4' ref='A1:B5' totalsRowCount='{}'><tableColumns count='2'>"
                                      "<tableColumn id='1'/><tableColumn id='7'/></tableColumns></table>",
                                      totalsRowCount)));
  };
  // Row 1 is the header and the second A is a duplicate, which leaves three captions.
  EXPECT_THAT(captions(0), ElementsAre(HasSubstr("\"A\""), HasSubstr("\"B\""), HasSubstr("\"C\"")));
  // With a totals row, row 5 no longer counts as data and C drops out.
  EXPECT_THAT(captions(1), ElementsAre(HasSubstr("\"A\""), HasSubstr("\"B\"")));
}

TEST(Slicer, FailsThePageWhenOneOfItsPartsCannotBeRead) {
  // The relation "lost" points to a part that is never added. The slicer's own cache is complete,
  // yet the page has to fail.
  const WorkbookBuilder builder = WithSlicer("", "").Relate(kBook, "lost", "slicerCache", "lost");
  EXPECT_EQ(StatusOf([&] { Draw(builder); }), Status::InvalidFile);
}

}  // namespace
}  // namespace XlsxMultiplatform::testing
