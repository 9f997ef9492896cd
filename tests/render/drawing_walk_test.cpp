/*
 * Renders one page of small workbooks into a trace and checks which shapes and pictures come out,
 * where and in what order. The free functions write the markup of objects and anchors; Draw adds
 * the image parts, loads the workbook, renders the page and keeps only the path and image lines.
 * Decode plays the host's decoder and logs the files it is given in m_decoded, so tests can check
 * what was decoded as well as what was drawn. Expected positions follow from the fixture's cells
 * of 70 by 20 pixels.
 */
#include <gmock/gmock.h>

#include "render/drawing_fixture.h"
#include "render/drawing_walk.h"
#include "render/page_renderer.h"
#include "support/loaded_workbook.h"
#include "support/status_of.h"

namespace XlsxMultiplatform::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Le;
using ::testing::SizeIs;
using ::testing::StartsWith;
using Lines = std::vector<std::string>;

const XlsxOptions kPaged{.dPageWidth = 700, .dPageHeight = 1000, .uFlags = PageLayout::Paged};

/// A filled shape; a line is drawn from the corner of its box to the opposite one.
std::string Shape(const std::string& transform = "", std::string_view preset = "line",
                  std::string_view guides = "") {
  return fmt::format(
      "<xdr:sp><xdr:spPr>{}<a:prstGeom prst='{}'><a:avLst>{}</a:avLst></a:prstGeom>"
      "<a:solidFill><a:srgbClr val='FF0000'/></a:solidFill></xdr:spPr></xdr:sp>",
      transform, preset, guides);
}

// The id must be one of those in m_images to be found, since Draw relates these to the drawing.
std::string Picture(std::string_view id, const std::string& transform = "") {
  return fmt::format(
      "<xdr:pic><xdr:blipFill><a:blip r:embed='{}'/></xdr:blipFill><xdr:spPr>{}</xdr:spPr></xdr:pic>", id,
      transform);
}

// Starts 5 pixels into cell 1,1, at 70 + 5 = 75 and 20 + 5 = 25. With its own 30 by 10 pixels the
// anchor ends at 105,35.
std::string OneCell(const std::string& object) {
  return "<xdr:oneCellAnchor>" + Marker("xdr:from", 1, 1, 5) + Extent("xdr:ext", 30, 10) + object +
         "</xdr:oneCellAnchor>";
}

/// Its children count 100 units across and down.
std::string Group(const std::string& children) {
  // The group's own size equals that of its child space, and the anchor stretches both to its box,
  // so a child's unit is a hundredth of that box.
  return "<xdr:grpSp><xdr:grpSpPr><a:xfrm><a:ext cx='100' cy='100'/><a:chExt cx='100' cy='100'/></a:xfrm>"
         "</xdr:grpSpPr>" +
         children + "</xdr:grpSp>";
}

// The lower right quarter of a Group. In an anchor from cell 1,1 to 3,3, which is 140 by 40 pixels
// at 70,20, it lies at 140,40 and measures 70 by 20.
const std::string kLowerRight = "<a:xfrm><a:off x='50' y='50'/><a:ext cx='50' cy='50'/></a:xfrm>";

/// Draws pages for a host whose image files are "WIDTH HEIGHT", followed by "plain" for a single colour.
class DrawingWalk : public ::testing::Test {
 protected:
  // Takes the builder by value, so the images are added to a copy and a test can go on using its
  // own. A failure to load or render leaves as an exception, which a test can turn into a status
  // with StatusOf.
  Lines Draw(WorkbookBuilder builder, const XlsxOptions& options = {}, std::int32_t page = 1,
             AbortPoll poll = {}) {
    // Pictures of a drawing are looked up among the drawing's relationships, but the background
    // and embedded objects among those of the sheet, so each image is related to both.
    for (const auto& [id, file] : m_images) {
      builder.Part(id, file)
          .Relate(kDrawingPart, id, "image", id)
          .Relate(WorkbookBuilder::kFirstSheet, id, "image", id);
    }
    LoadedWorkbook loaded(builder, options);
    TraceEngine engine;
    const auto decode = [this](std::span<const std::uint8_t> file, ColorOrder) {
      return Decode({file.begin(), file.end()});
    };
    RenderExcelWorksheet({loaded.workbook, page, loaded.package, loaded.utilEngine, decode, poll}, engine);
    Lines lines = engine.Lines();
    // Clips, text and whatever else the engine traces are dropped, which lets tests list whole
    // pages with ElementsAre.
    std::erase_if(lines, [](const std::string& line) {
      return !line.starts_with("path") && !line.starts_with("image");
    });
    return lines;
  }

  Bitmap Decode(const std::string& file) {
    // Logged before anything can fail, so a file that cannot be decoded still counts as tried. The
    // log grows over all calls of Draw within a test.
    m_decoded.push_back(file);
    Bitmap image;
    // For "400 600 plain", stoi reads 400 and stops at the blank; from the blank on it skips the
    // space and reads 600.
    Check(Z_AllocBitmapPixels(image.Handle(), std::stoi(file), std::stoi(file.substr(file.find(' '))), 24));
    Check(Z_FillBitmap(image.Handle(), kWhite));
    // A single byte that is not white is enough to make the image one of several colours.
    if (!file.ends_with("plain")) *Z_GetBitmapRow(image.Handle(), 0) = 0;
    return image;
  }

  // The sizes of "bad" are negative so that the allocation in Decode refuses them.
  const ZipEntries m_images = {
      {"photo", "400 600"}, {"plain", "400 600 plain"}, {"tiny", "2 1"}, {"bad", "-1 -1"}};
  Lines m_decoded;
};

TEST_F(DrawingWalk, PutsObjectsWhereTheirAnchorsSay) {
  const std::string ownSize = Extent("a:ext", 100, 40);
  // A two-cell anchor overrides the object's own size and position, while in a one-cell anchor a
  // shape keeps its own size and a picture takes the anchor's. Angles count 60000 to the degree,
  // so 5400000 is a quarter turn. The turned shape still fills its anchor: the line's start moves
  // from the upper left corner, 70,20, to the upper right one, 210,20. An anchor without height
  // still gives a line.
  const std::pair<std::string, const char*> cases[] = {
      {TwoCells(1, 1, 3, 4, Shape("<a:xfrm><a:off x='9' y='9'/>" + ownSize + "</a:xfrm>")),
       "path [M 70,20 L 210,80]"},
      {TwoCells(1, 1, 3, 1, Shape()), "path [M 70,20 L 210,20]"},
      {TwoCells(1, 1, 3, 4, Shape("<a:xfrm rot='5400000'/>")), "path [M 210,20 L 70,80]"},
      {TwoCells(0, 70'000, 1, 70'001, Shape()), "path [M 0,1400000 L 70,1400020]"},
      {OneCell(Shape("<a:xfrm>" + ownSize + "</a:xfrm>")), "path [M 75,25 L 175,65]"},
      {OneCell(Shape("<a:xfrm rot='5400000'>" + ownSize + "</a:xfrm>")), "path [M 115,25 L 75,125]"},
      {OneCell(Shape()), "path [M 75,25 L 105,35]"},
      {OneCell(Picture("photo", "<a:xfrm>" + ownSize + "</a:xfrm>")), "to 75,25 30x10"},
      {TwoCells(1, 1, 3, 3, Group(Group("") + Picture("photo", kLowerRight))), "to 140,40 70x20"},
      {TwoCells(1, 1, 3, 3, Group(Group(Shape(kLowerRight)))), "path [M 140,40 L 210,60]"},
      {OneCell("<mc:AlternateContent><mc:Choice><xdr:sp/></mc:Choice><mc:Fallback>" + Shape() +
               "</mc:Fallback></mc:AlternateContent>"),
       "path [M 75,25 L 105,35]"},
  };
  // Each case is a workbook of its own and must leave exactly one line, so an object drawn twice
  // fails as well.
  for (const auto& [anchor, line] : cases) {
    EXPECT_THAT(Draw(WithDrawing(anchor)), ElementsAre(HasSubstr(line))) << anchor;
  }
}

TEST_F(DrawingWalk, DrawsTheFallbackOfAChoiceThatIsNotDrawnHere) {
  const auto alternate = [](const std::string& choice, const std::string& transform = "") {
    return "<mc:AlternateContent><mc:Choice Requires='a15'>" + choice + "</mc:Choice><mc:Fallback>" +
           Picture("photo", transform) + "</mc:Fallback></mc:AlternateContent>";
  };
  // Neither a web extension nor an empty choice is something the walk draws, so the picture of the
  // fallback takes the place, within groups too.
  const std::string webExtension = GraphicFrame("<we:webextension r:id='extension'/>");
  // No relationship has the id "none", so this chart cannot be read; the choice still counts as
  // taken and the fallback stays out.
  const std::string chart = GraphicFrame("<c:chart r:id='none'/>");
  const std::pair<std::string, Lines> cases[] = {
      {TwoCells(1, 1, 3, 4, alternate(webExtension)), {"image 400x600 0,0 400x600 to 70,20 140x60"}},
      {TwoCells(1, 1, 3, 4, alternate("")), {"image 400x600 0,0 400x600 to 70,20 140x60"}},
      {TwoCells(1, 1, 3, 3, Group(alternate(webExtension, kLowerRight))),
       {"image 400x600 0,0 400x600 to 140,40 70x20"}},
      // The chart is drawn in its place, or nothing when its part cannot be read.
      {TwoCells(1, 1, 3, 4, alternate(chart)), {}},
  };
  for (const auto& [anchor, lines] : cases) {
    EXPECT_THAT(Draw(WithDrawing(anchor)), ::testing::ContainerEq(lines)) << anchor;
  }
}

TEST_F(DrawingWalk, FollowsThePrintScaleAndTheMargins) {
  XlsxOptions options = kPaged;
  options.dLeftMargin = 7;
  options.dTopMargin = 3;
  // Cells 2,2 to 4,4 span 140,40 to 280,80. Half of that is 70,20 to 140,40, and the margins are
  // added unscaled: 70 + 7 = 77 and 20 + 3 = 23.
  EXPECT_THAT(Draw(WithDrawing(TwoCells(2, 2, 4, 4, Shape()), "<pageSetup scale='50'/>"), options),
              ElementsAre(StartsWith("path [M 77,23 L 147,43]")));
}

TEST_F(DrawingWalk, DrawsNothingOfWhatIsHiddenEmptyOrNestedTooDeep) {
  std::string deep = Shape(kLowerRight);
  // The loop includes the limit itself, so the shape ends up in kMaxGroupDepth + 1 groups, one
  // more than are followed.
  for (std::size_t depth = 0; depth <= limits::kMaxGroupDepth; ++depth) deep = Group(deep);
  std::string hidden = Shape();
  hidden.insert(hidden.find("<xdr:spPr>"), "<xdr:nvSpPr><xdr:cNvPr hidden='1'/></xdr:nvSpPr>");
  // The last anchor ends at a cell above and to the left of its start.
  for (const std::string& anchor :
       {TwoCells(0, 0, 2, 2, deep), OneCell(hidden), TwoCells(2, 2, 1, 1, Shape())}) {
    EXPECT_THAT(Draw(WithDrawing(anchor)), IsEmpty());
  }
}

TEST_F(DrawingWalk, LetsAPictureVanishWithItsRow) {
  // Both markers lie in row 1, at 2 and 18 pixels, which gives a height of 16. The width runs from
  // 70 + 2 to 140 + 18, which is 86.
  const std::string anchor = "<xdr:twoCellAnchor>" + Marker("xdr:from", 1, 1, 2) +
                             Marker("xdr:to", 2, 1, 18) + Picture("photo") + "</xdr:twoCellAnchor>";
  EXPECT_THAT(Draw(WithDrawing(anchor)), ElementsAre(HasSubstr("to 72,22 86x16")));
  // Rows count from 1 in r but from 0 in markers, so r='2' hides the very row that holds both. The
  // offsets then have no height to count in.
  EXPECT_THAT(Draw(WithDrawing(anchor, "<sheetData><row r='2' hidden='1'/></sheetData>")), IsEmpty());
}

// The anchor holds no object and still widens the sheet: it starts at 75 and reaches 75 + 900 =
// 975.
TEST_F(DrawingWalk, FindsTheSheetGrownToTheFarCornerOfAOneCellAnchor) {
  const std::string anchor = "<xdr:oneCellAnchor>" + Marker("xdr:from", 1, 1, 5) +
                             Extent("xdr:ext", 900, 10) + "</xdr:oneCellAnchor>";
  EXPECT_NEAR(LoadedWorkbook(WithDrawing(anchor)).Sheet().grid.columns.Total(), 975, 0.01);
}

TEST_F(DrawingWalk, PassesOverBadPicturesAndDecodesEachPartOnce) {
  std::string children;
  // "missing" has no relationship and so never reaches the decoder. "bad" reaches it once although
  // it is used twice, so failures are remembered like images.
  for (const char* id : {"bad", "missing", "photo", "bad", "photo"}) children += Picture(id, kLowerRight);
  EXPECT_THAT(Draw(WithDrawing(TwoCells(0, 0, 2, 2, Group(children)) + OneCell(Shape()))),
              ElementsAre(StartsWith("image"), StartsWith("image"), StartsWith("path")));
  EXPECT_THAT(m_decoded, ElementsAre("-1 -1", "400 600"));
}

TEST_F(DrawingWalk, BuildsOnlyWhatCanReachThePage) {
  // The tail's tip lies adj2 / 100000 box heights below the centre of the box: 10 + 90 * 20 =
  // 1810. That is on page 2, from 1000 to 2000, though the box itself is on page 1.
  const std::string longTail = Shape("", "wedgeRectCallout", "<a:gd name='adj2' fmla='val 9000000'/>");
  const WorkbookBuilder builder =
      WithDrawing(TwoCells(0, 0, 1, 1, Picture("photo")) + TwoCells(0, 0, 1, 1, Shape()) +
                  TwoCells(0, 0, 1, 1, longTail) + TwoCells(0, 140, 1, 141, Shape()));
  EXPECT_THAT(Draw(builder, kPaged, 2), ElementsAre(HasSubstr(",1810 ")));
  // The picture lies wholly on page 1, so drawing page 2 must not pay for decoding it.
  EXPECT_THAT(m_decoded, IsEmpty());
}

TEST_F(DrawingWalk, KeepsThePagesOnWhichItsObjectsLeaveInk) {
  // Pages of 700 by 1000 pixels, each 50 rows high and 10 columns wide. K100 keeps one page of the second row
  // of pages; what the objects reach below row 50 keeps the one beside it.
  const auto pageCount = [](const std::string& anchor, const AnchorInk& ink) {
    const std::string cell = "<sheetData><row r='100'><c r='K100'><v>1</v></c></row></sheetData>";
    return LoadedWorkbook(WithDrawing(anchor, cell), kPaged, {}, ink).workbook.totalPageCount;
  };
  // Half of the 40 pixel pen lies outside the box: a bottom edge at 980 reaches 1000 and keeps the
  // page, one at 960 reaches just 980.
  const std::string pen = fmt::format(
      "<a:ln w='{}'><a:solidFill><a:srgbClr val='000000'/></a:solidFill></a:ln>", 40 * kEmuPerPixel);
  const std::string framed = "<xdr:sp><xdr:spPr><a:prstGeom prst='rect'/>" + pen + "</xdr:spPr></xdr:sp>";
  const std::string text =
      "<xdr:sp><xdr:spPr><a:prstGeom prst='rect'/></xdr:spPr><xdr:txBody><a:bodyPr wrap='none'/>"
      "<a:p><a:r><a:t>Total</a:t></a:r></a:p></xdr:txBody></xdr:sp>";
  const std::string upperLeft = "<a:xfrm><a:ext cx='40' cy='40'/></a:xfrm>";
  // The flat box from y 920 to 980 crosses the border once turned by 30 degrees, as half of its
  // 490 pixel width then rises and falls by about 122. In the groups, from y 800 to 1200, the
  // child's share decides: 40 hundredths end at 960, while the lower half begins at 1000.
  const std::pair<std::string, std::int32_t> cases[] = {
      {TwoCells(1, 44, 3, 48, Shape("", "rect")), 2},
      {TwoCells(1, 44, 3, 49, framed), 3},
      {TwoCells(1, 44, 3, 48, framed), 2},
      {TwoCells(1, 46, 8, 49, Shape("", "rect")), 2},
      {TwoCells(1, 46, 8, 49, Shape("<a:xfrm rot='1800000'/>", "rect")), 3},
      {TwoCells(1, 44, 3, 48, text), 2},
      {TwoCells(1, 40, 3, 60, Group(Shape(upperLeft, "rect"))), 2},
      {TwoCells(1, 40, 3, 60, Group(Shape(kLowerRight, "rect"))), 3},
  };
  for (const auto& [anchor, pages] : cases) {
    EXPECT_EQ(pageCount(anchor, FindAnchorInk), pages) << anchor;
    EXPECT_GE(pageCount(anchor, {}), 3) << "a load without drawers keeps the page under " << anchor;
  }
}

TEST_F(DrawingWalk, EndsWhenTheHostSaysSo) {
  const WorkbookBuilder builder =
      WithDrawing(OneCell(Picture("photo")) + OneCell(Picture("plain")) + OneCell(Picture("tiny")));
  // Polls the log that Decode fills: 1 lets the work go on, and once two images are decoded the 7
  // ends it and must come back as the status.
  const auto untilTwoImages = [](std::uint32_t, void* decoded) {
    return static_cast<Lines*>(decoded)->size() < 2 ? 1 : 7;
  };
  EXPECT_EQ(StatusOf([&] { Draw(builder, {}, 1, {untilTwoImages, &m_decoded}); }), Status{7});
  // The third picture was never decoded, so the walk ended at the abort and did not just report it
  // afterwards.
  EXPECT_THAT(m_decoded, SizeIs(2));
}

TEST_F(DrawingWalk, TilesTheBackgroundOverEveryPage) {
  const auto tiles = [&](const char* id, std::int32_t page) {
    // The empty picture draws nothing; its anchor only stretches the sheet to 630 by 2800 pixels,
    // which makes three pages.
    return Draw(WithDrawing(TwoCells(0, 0, 9, 140, "<xdr:pic/>"), fmt::format("<picture r:id='{}'/>", id)),
                kPaged, page);
  };
  EXPECT_THAT(tiles("photo", 1), ElementsAre(HasSubstr("to 0,0 400x600"), HasSubstr("to 0,600 400x600"),
                                             HasSubstr("to 400,0 400x600"), HasSubstr("to 400,600 400x600")));
  // An image of one colour may be laid in wider tiles, here 800 instead of 400, so one spans the
  // page. Tiles are counted from the top of the sheet, not of the page: page 2 starts at 1000,
  // within the tile from 600 to 1200.
  EXPECT_THAT(tiles("plain", 2), ElementsAre(HasSubstr("to 0,600 800x600"), HasSubstr("to 0,1200 800x600"),
                                             HasSubstr("to 0,1800 800x600")));
  // Laid singly, tiles of 2 by 1 pixels would take 350,000 images to fill a page.
  EXPECT_THAT(tiles("tiny", 1), SizeIs(4));
  EXPECT_THAT(tiles("bad", 1), IsEmpty());
}

TEST_F(DrawingWalk, TilesTheBackgroundOfAShrunkSheetAsThePageShowsIt) {
  const XlsxOptions shrunk{
      .dPageWidth = 700, .dPageHeight = 1000, .uFlags = PageLayout::HostPage, .uSizeMode = SizeMode::Shrink};
  const std::string longSheet =
      "<sheetData><row r='1048576'><c r='A1048576'><v>1</v></c></row></sheetData><picture r:id='tiny'/>";
  // Tiles of at least 512 pixels on the page; at the sheet's own size there would be 40,000 of them.
  EXPECT_THAT(Draw(WorkbookBuilder().Sheet(longSheet), shrunk), SizeIs(Le(4)));
}

TEST_F(DrawingWalk, DrawsThePictureOfAnEmbeddedObjectUnderTheDrawing) {
  // The markers have no prefix here, and the picture is found among the sheet's relationships. The
  // box runs from 75,25 to 210,80, hence 135 by 55.
  const std::string object =
      "<oleObjects><mc:AlternateContent><mc:Choice><oleObject><objectPr r:id='photo'><anchor>" +
      Marker("from", 1, 1, 5) + Marker("to", 3, 4) +
      "</anchor></objectPr></oleObject></mc:Choice></mc:AlternateContent></oleObjects>";
  EXPECT_THAT(Draw(WithDrawing(OneCell(Shape()), object)),
              ElementsAre(HasSubstr("to 75,25 135x55"), StartsWith("path")));
}

}  // namespace
}  // namespace XlsxMultiplatform::testing
