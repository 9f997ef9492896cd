/*
 * Feeds small pieces of VML markup to an engine that records its calls as lines of text, and
 * compares those lines with the expected ones. The fixture's helpers wrap markup in a group or a
 * shape and pass it to one function, which clears the record, draws the first element into a box
 * and returns the new lines. Tests that need another resolution, clip or poll change the shared
 * context before they draw. The glyph test stands apart and reads bitmap bytes directly.
 */
#include "vml/drawing.h"

#include <gmock/gmock.h>

#include "style/markup.h"
#include "support/status_of.h"
#include "support/trace_engine.h"
#include "vml/glyphs.h"

namespace XlsxMultiplatform::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class VmlDrawing : public ::testing::Test {
 protected:
  // Clearing first keeps the lines of an earlier call in the same test out of the result. The
  // count of live objects must be back at zero, so a drawing object left behind fails the test
  // that drew it.
  std::vector<std::string> Draw(const std::string& markup, const Z_RECTD& box = {50, 10, 100, 40}) {
    engine.Clear();
    vml::DrawVmlDrawing(context, Markup(markup).FirstChild(), box);
    EXPECT_EQ(engine.LiveObjects(), 0U);
    return engine.Lines();
  }

  /// In a group at 100,50 of 200 by 100 pixels.
  std::vector<std::string> DrawGroup(const std::string& attributes, const std::string& children) {
    return Draw("<v:group " + attributes + ">" + children + "</v:group>", {100, 50, 200, 100});
  }

  /// Anchored at 50,10 and 100 by 40 pixels, whatever its style says.
  std::vector<std::string> DrawShape(const std::string& inside,
                                     const std::string& attributes = "stroked='f'") {
    // Left, top and width differ from the box on purpose: a result that used them would show 54,
    // 25 or 107 instead of 50, 10 and 100.
    return Draw("<v:shape style='left:54px;margin-top:25px;width:107px;height:40px' " + attributes + ">" +
                inside + "</v:shape>");
  }

  static std::string Control(const std::string& type, const std::string& data = "") {
    return "<x:ClientData ObjectType='" + type + "'>" + data + "</x:ClientData>";
  }

  TraceEngine engine;
  Bitmap picture = vml::MakeCheckboxGlyph(vml::CheckState::Mixed, true);
  // Declared after the engine and the picture because it refers to both, and members are built in
  // the order of their declaration.
  vml::DrawingContext context{
      .engine = engine, .resolution = {96, 96}, .loadPicture = [this](std::string_view id) {
        return id == "rId1" ? &picture : nullptr;
      }};
};

// Ten units make a pixel here. A child without left and top sits at unit 0,0, which is 1000 and
// 500 units from the origin, so at 100 + 100 and 50 + 50 pixels. The adjust value 5400 of 21600
// puts the tip a quarter along the 80 pixels, at 220. A weight of 1pt is 1.33 pixels and gives a
// pen of 2.
TEST_F(VmlDrawing, MapsAGroupsUnitsToTheSheet) {
  EXPECT_THAT(DrawGroup("coordorigin='-1000,-500' coordsize='2000,1000'", R"(
                <v:shape type="#_x0000_t5" adj="5400" style="width:800;height:400" fillcolor="red" strokeweight="1pt"/>
                <v:roundrect style="left:-1000;top:-500;width:800;height:400" fillcolor=""/>
                <v:roundrect style="width:800;height:400" arcsize="32768f" fillcolor="#00f"/>)"),
              ElementsAre("path [M 220,100 L 280,140 L 200,140 Z] pen(#000000 2) brush(#FF0000)",
                          "roundrect 100,50 80x40 radii 4,4 pen(#000000 1) brush(#FFFFFF)",
                          "roundrect 200,100 80x40 radii 10,10 pen(#000000 1) brush(#0000FF)"));
}

TEST_F(VmlDrawing, TakesAGroupsUnitsFromItsAnchorWhenItNamesNone) {
  EXPECT_THAT(DrawGroup("", "<v:shape type='#_x0000_t32' style='left:100;top:10;width:100;height:0'/>"),
              ElementsAre("path [M 200,60 L 300,60] pen(#000000 1)"));
}

// The first child covers 80x10 pixels about 140,55. Turned by 90 degrees, its width runs down the
// page and its height across, so it is drawn as 40x20 about the same centre, from 120,45. The
// page's transform takes that centre to 180,110, and so does the child's. After each child the
// page's transform is set again.
TEST_F(VmlDrawing, KeepsATurnedChildsSizeAndPlaceUnderThePagesTransform) {
  Z_MATRIX page{};
  Z_Matrix_Set(&page, 2, 0, 0, 2, -100, 0);
  // Set before the helper clears the record, so this call leaves no line of its own in the result
  // while the transform stays in force.
  engine.SetTransform(page);
  // The group doubles widths, which are the heights of a child on its side.
  EXPECT_THAT(DrawGroup("coordsize='100,100'", R"(
                <v:roundrect style="width:40;height:10;rotation:90"/>
                <v:roundrect style="width:40;height:10;rotation:180;flip:x"/>)"),
              ElementsAre("transform 0 2 -2 0 290 -170", "roundrect 120,45 40x20 radii 2,2 pen(#000000 1)",
                          "transform 2 0 0 2 -100 0", "transform 2 0 0 -2 -100 220",
                          "roundrect 100,50 80x10 radii 1,1 pen(#000000 1)", "transform 2 0 0 2 -100 0"));
}

TEST_F(VmlDrawing, DrawsNothingOfWhatIsUnknownHiddenOrUnsound) {
  const std::string child = "<v:roundrect style='width:9;height:9'/>";
  EXPECT_THAT(DrawGroup("coordsize='0,100'", child), IsEmpty());
  // The last two values overflow a double once inches become pixels, so neither a size nor an
  // angle can be had from them.
  EXPECT_THAT(DrawGroup("", "<v:group>" + child + R"(</v:group>
                <v:shape style="width:9;height:9"/>
                <v:oval style="width:9;height:9"/>
                <v:roundrect style="width:9;height:9;visibility:hidden"/>
                <v:roundrect style="width:1e308in;height:9"/>
                <v:roundrect style="width:9;height:9;rotation:1e308in"/>)"),
              IsEmpty());
  // The lower-case name draws nothing although "Checkbox" does in a later test, so case matters.
  for (const char* type : {"Note", "Radio", "checkbox", ""}) {
    EXPECT_THAT(DrawShape(Control(type)), IsEmpty()) << type;
  }
  EXPECT_THAT(Draw("<v:shape style='visibility:hidden'>" + Control("Button") + "</v:shape>"), IsEmpty());
  EXPECT_THAT(Draw("<v:shape>" + Control("Button") + "</v:shape>", {0, 0, 9, 0}), IsEmpty());
}

TEST_F(VmlDrawing, LetsTheHostStopALargeGroup) {
  // The callback asks to stop whenever it is called. Its number must come back as the status, and
  // it can leave the helper only as an exception, which also skips the check for live objects.
  context.poll = AbortPoll([](std::uint32_t, void*) { return -100; }, nullptr);
  std::string children;
  for (int i = 0; i < 1500; ++i) children += "<v:roundrect/>";
  EXPECT_EQ(StatusOf([&] { DrawGroup("", children); }), Status{-100});
}

TEST_F(VmlDrawing, StretchesAPictureToItsShape) {
  EXPECT_THAT(DrawShape("<v:imagedata o:relid='rId1'/>"),
              ElementsAre("image 52x52 0,0 52x52 to 50,10 100x40"));
  // An image that cannot be loaded still takes precedence: the button that would otherwise be
  // drawn does not appear.
  EXPECT_THAT(DrawShape("<v:imagedata o:relid='rId2'/>" + Control("Button")), IsEmpty());
}

TEST_F(VmlDrawing, DrawsACheckBoxWithItsFrameAndItsWholeCaption) {
  // The clip for the caption replaces the outer one, so the outer one must be set again as the
  // last call.
  context.outerClip = Z_RECTD{0, 0, 500, 500};
  const std::string caption =
      "<v:textbox><div><font face='Arial' size='180' color='auto'>Check\n   Box 2</font></div></v:textbox>";
  EXPECT_THAT(
      DrawShape(caption + Control("Checkbox", "<x:NoThreeD/>"),
                "fillcolor='red' strokecolor='blue' strokeweight='2pt'"),
      ElementsAre("rect 50,10 100x40 pen(#0000FF 3) brush(#FF0000)", "image 52x52 0,0 52x52 to 56,23.5 13x13",
                  "clip 72.25,10 77.75x40", "text \"Check Box 2\" at 72.25,22.2 font(Arial 9) brush(#000000)",
                  "clip 0,0 500x500"));
  // With a checked value of 3 neither the glyph nor the caption is drawn, but the frame is. The
  // fill colour has no effect once filled is 'f'.
  EXPECT_THAT(
      DrawShape(caption + Control("Checkbox", "<x:Checked>3</x:Checked>"), "filled='f' fillcolor='red'"),
      ElementsAre("rect 50,10 100x40 pen(#000000 1)"));
  // Twice the resolution doubles the indent from 6 to 12 pixels. The glyph stays centred in
  // height: 10 + (40 - 24) / 2 = 18.
  context.resolution = {192, 192};
  EXPECT_THAT(DrawShape(Control("Checkbox", "<x:NoThreeD>true</x:NoThreeD>")),
              ElementsAre("image 48x48 0,0 48x48 to 62,18 24x24"));
}

TEST_F(VmlDrawing, CentresAllOfAButtonsCaption) {
  // Font sizes count twentieths of a point, so 150 gives 7.5. The first font serves the whole
  // caption, and the white space after the line break is dropped. A caption too wide for one line
  // is laid out inside the box instead of at a point.
  const std::pair<std::string, std::string> cases[] = {
      {"Go", R"(text "Go" at 100,23.07 align(center near) font(Calibri 8) brush(#000000))"},
      {"<div><font color='red' size='150'>A<br/>\n      </font><font><b>B</b></font></div>",
       "text \"A\nB\" at 100,17.5 align(center near) font(Calibri 7.5) brush(#FF0000)"},
      {"Too long to fit on a single line",
       R"(text "Too long to fit on a single line" in 50,10 100x40 align(center center) font(Calibri 8) brush(#000000))"},
  };
  for (const auto& [caption, text] : cases) {
    // The frame and the face are drawn although the helper passes stroked='f' by default.
    EXPECT_THAT(DrawShape("<v:textbox>" + caption + "</v:textbox>" + Control("Button")),
                ElementsAre("rect 50,10 100x40 pen(#A0A0A0 0.1) brush(#F0F0F0)", text));
  }
}

TEST(VmlGlyphs, ShowTheStateInsideTheFrameOfTheirStyle) {
  using vml::CheckState;
  for (const bool isFlat : {true, false}) {
    const auto greyAt = [&](CheckState state, int x, int y) {
      // The bitmap is a temporary that lives until the end of this statement, so the byte has to
      // be copied out here. A pixel takes three bytes, and in a grey one any of them will do.
      return Z_GetBitmapRow(vml::MakeCheckboxGlyph(state, isFlat).Handle(), y)[3 * x];
    };
    // The first point lies on the frame, the point 20,32 on the check mark, and 12,12 inside the
    // frame but off the mark, which tells a checked box from a mixed one.
    EXPECT_EQ(greyAt(CheckState::Unchecked, 0, 20), isFlat ? 0 : 160);
    EXPECT_EQ(greyAt(CheckState::Unchecked, 20, 32), 255);
    EXPECT_EQ(greyAt(CheckState::Checked, 20, 32), 0);
    EXPECT_EQ(greyAt(CheckState::Checked, 12, 12), 255);
    EXPECT_EQ(greyAt(CheckState::Mixed, 12, 12), 0);
  }
}

}  // namespace
}  // namespace XlsxMultiplatform::testing
