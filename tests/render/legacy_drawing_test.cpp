/*
 * Checks how anchors in a sheet's drawing are matched with the controls and groups of its legacy
 * VML part. An anchor carries only an id, in a hidden shape or a graphic frame, while the looks
 * and the caption come from the VML object with that id and the place from the anchor's cells.
 * WithLegacyDrawing joins both parts in one workbook, and Trace returns the page's lines of one
 * kind. Captions start with "@" to set them apart from the text of cells.
 */
#include <gmock/gmock.h>

#include "support/traced_page.h"

namespace XlsxMultiplatform::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

const std::string kFrom = "<xdr:from><xdr:col>0</xdr:col><xdr:row>0</xdr:row></xdr:from>";

// Ends in row 2; a lastColumn of 0 gives an anchor without width.
std::string TwoCell(const std::string& object, int lastColumn = 2) {
  return "<xdr:twoCellAnchor>" + kFrom + "<xdr:to><xdr:col>" + std::to_string(lastColumn) +
         "</xdr:col><xdr:row>2</xdr:row></xdr:to>" + object + "</xdr:twoCellAnchor>";
}

// The extent of 914400 EMU is one inch, or 96 pixels.
std::string OneCell(const std::string& object) {
  return "<xdr:oneCellAnchor>" + kFrom + "<xdr:ext cx='914400' cy='914400'/>" + object +
         "</xdr:oneCellAnchor>";
}

std::string Alternate(const std::string& anchor) {
  return "<mc:AlternateContent><mc:Choice>" + anchor + "</mc:Choice></mc:AlternateContent>";
}

// The shape is marked hidden, and its control must be drawn nevertheless. An empty extension comes
// before the one with the id, so a search that looks only at the first finds nothing.
std::string ShapeFor(const std::string& id) {
  return "<xdr:sp><xdr:nvSpPr><xdr:cNvPr hidden='1'><a:extLst><a:ext/><a:ext><a14:compatExt spid='" + id +
         "'/></a:ext></a:extLst></xdr:cNvPr></xdr:nvSpPr></xdr:sp>";
}

std::string FrameFor(const std::string& link, const std::string& id) {
  return "<xdr:graphicFrame><xdr:nvGraphicFramePr/><a:graphic><a:graphicData><" + link + " spid='" + id +
         "'/></a:graphicData></a:graphic></xdr:graphicFrame>";
}

// The ids are whole attributes, so a button can have an id, an o:spid, both or neither. The
// caption is put in as markup and may contain breaks.
std::string Button(const std::string& ids, const std::string& caption, const std::string& top = "0") {
  return "<v:shape " + ids + " style='width:90;height:20;top:" + top + "'><v:textbox><div><font>" + caption +
         "</font></div></v:textbox><x:ClientData ObjectType='Button'/></v:shape>";
}

/// The part for the sheet's header comes before the one with the objects.
WorkbookBuilder WithLegacyDrawing(const std::string& anchors, const std::string& objects) {
  WorkbookBuilder builder;
  // The value in A150 makes the sheet long enough for a second page.
  builder.Sheet("<sheetData><row r='150'><c r='A150'><v>1</v></c></row></sheetData>")
      .Part("xl/drawing.xml", "<xdr:wsDr>" + anchors + "</xdr:wsDr>")
      .Part("xl/header.vml", "<xml><v:shape id='CH'/></xml>")
      .Part("xl/legacy.vml", "<xml>" + objects + "</xml>")
      .Relate(WorkbookBuilder::kFirstSheet, "rId1", "drawing", "xl/drawing.xml")
      .Relate(WorkbookBuilder::kFirstSheet, "rId2", "vmlDrawing", "xl/header.vml")
      .Relate(WorkbookBuilder::kFirstSheet, "rId3", "vmlDrawing", "xl/legacy.vml");
  return builder;
}

std::vector<std::string> Trace(LoadedWorkbook& loaded, std::string_view prefix, std::int32_t page = 1) {
  TraceEngine engine;
  TracePage(loaded, engine, page);
  return engine.Lines(prefix);
}

TEST(LegacyDrawing, DrawsEachControlThatAnAnchorNamesOnce) {
  // The controls come out in the order of their anchors. The second anchor for "a" adds nothing,
  // nor do an unknown id, an empty anchor and one without width. The last button has no id, so no
  // anchor can name it. Both ways of writing a break count as one line break.
  LoadedWorkbook loaded(
      WithLegacyDrawing(Alternate(TwoCell(ShapeFor("a"))) + Alternate(OneCell(ShapeFor("b"))) +
                            Alternate(TwoCell(FrameFor("com14:compatSp", "c"))) +
                            Alternate(TwoCell(ShapeFor("a"))) + Alternate(TwoCell(ShapeFor("missing"))) +
                            Alternate(TwoCell("")) + Alternate(TwoCell(ShapeFor("flat"), 0)),
                        Button("id='a'", "@a<br>1<br></br>2") + Button("id='Named' o:spid='b'", "@b") +
                            Button("id='c'", "@c") + Button("id='flat'", "@flat") + Button("", "@unnamed")));
  EXPECT_THAT(Trace(loaded, "text \"@"),
              ElementsAre(HasSubstr("\"@a\n1\n2\""), HasSubstr("@b"), HasSubstr("@c")));
}

TEST(LegacyDrawing, FindsAControlByItsIdBeforeAnotherShapeByItsSpid) {
  // The shape that matches by o:spid comes first in the part, so taking the first match of either
  // kind would draw the wrong button.
  LoadedWorkbook loaded(WithLegacyDrawing(
      Alternate(TwoCell(ShapeFor("d"))), Button("id='Other' o:spid='d'", "@spid") + Button("id='d'", "@id")));
  EXPECT_THAT(Trace(loaded, "text \"@"), ElementsAre(HasSubstr("@id")));
}

TEST(LegacyDrawing, PrefersAGroupToAShapeForAGraphicFrame) {
  // Two objects share the id "a", and the frame takes the group although the button precedes it;
  // for "b" there is only a button, which is drawn instead.
  LoadedWorkbook loaded(WithLegacyDrawing(
      TwoCell(FrameFor("com:legacyDrawing", "a")) + OneCell(FrameFor("com:legacyDrawing", "b")),
      Button("id='a'", "@a") + Button("id='b'", "@b") +
          "<v:group id='a' style='width:50;height:50' coordsize='5,5'><v:roundrect "
          "style='width:4;height:2'/></v:group>"));
  // The anchor's two columns and rows measure 128 by 40 pixels, and the group divides them into 5
  // by 5 units: 4 / 5 of 128 is 102.4 and 2 / 5 of 40 is 16. The group's own style size of 50
  // plays no part.
  EXPECT_THAT(Trace(loaded, "roundrect"), ElementsAre(HasSubstr("0,0 102.4x16")));
  EXPECT_THAT(Trace(loaded, "text \"@"), ElementsAre(HasSubstr("@b")));
}

TEST(LegacyDrawing, DrawsAControlAtItsCellsWhereverItsStylePutsIt) {
  // The style's top of 1500 lies far below the anchor's cells, which are on page 1. Placed by its
  // style, the button would be missing there.
  LoadedWorkbook loaded(WithLegacyDrawing(Alternate(TwoCell(ShapeFor("a"))), Button("id='a'", "@a", "1500")),
                        {.uFlags = PageLayout::Paged});
  EXPECT_EQ(Trace(loaded, "text \"@", 1).size(), 1U);
  EXPECT_EQ(Trace(loaded, "text \"@", 2).size(), 0U);
}

}  // namespace
}  // namespace XlsxMultiplatform::testing
