/*
 * Draws text boxes through an engine that records the drawing as lines of text, and compares those
 * lines with the expected ones. Trace parses the markup, draws it and returns the whole record;
 * Layout reduces that record to the texts and their places. Line breaks and spacing are checked
 * through Layout, while clips, turns, fonts and colours are read from the record itself. At 96
 * dots per inch a pixel is 9525 EMU, so a tIns of 95250 gives 10.
 */
#include "shapes/text_box.h"

#include <gmock/gmock.h>

#include "package/package.h"
#include "support/trace_engine.h"

namespace XlsxMultiplatform::shapes {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using Lines = std::vector<std::string>;

/// A letter of the normal font is 10 pixels wide, and its lines are 24 apart.
Lines Trace(const std::string& markup, const Frame& frame, const _MyBrush& fill = {}) {
  testing::TraceEngine engine;
  const Theme theme{.majorFont = u"Major", .minorFont = u"Minor"};
  const DrawingContext context{engine, engine, theme, {96, 96}, {.dHeight = 20, .lfFaceName = u"Normal"}};
  const XmlDocument body(markup);
  // The markup has no root element, so paragraphs, bodyPr and a fontRef stand side by side at the
  // top. The fontRef is also looked up there and passed on as the font of the style.
  DrawTextBox(context, {frame, {}, fill}, body.Top(), XmlChild(body.Top(), "a:fontRef"));
  return engine.Lines();
}

/// The texts and their places, on one line.
std::string Layout(const std::string& markup, double height = 100) {
  std::string layout;
  for (const std::string& line : Trace(markup, {{0, 0, 100, height}})) {
    if (line.starts_with("text ")) layout += line.substr(5, line.find(" font(") - 5) + ";";
  }
  return layout;
}

std::string TextRun(const std::string& text, const std::string& properties = "") {
  return "<a:r>" + properties + "<a:t>" + text + "</a:t></a:r>";
}

std::string Paragraph(const std::string& content) { return "<a:p>" + content + "</a:p>"; }

TEST(ShapeText, IsCutIntoLinesAndPlaced) {
  const std::string one = TextRun("one");
  const std::string small = "<a:rPr sz='750'/>";
  // Nine letters take 90 of the 100 pixels, so centred they start at (100 - 90) / 2 = 5. Text of
  // 7.5 points takes a line of 12 and the empty paragraph of 15 points one of 24, which puts the
  // next text at 4 + 12 + 24 = 40. Two lines centred in the height start at (100 - 48) / 2 = 26.
  const std::pair<std::string, const char*> cases[] = {
      {Paragraph(TextRun("first second")), R"("first " at 9,4;"second" at 9,28;)"},
      {Paragraph(TextRun("abcdefghijkl")), R"("abcdefghi" at 9,4;"jkl" at 9,28;)"},
      {Paragraph(one + TextRun(" two") + TextRun("three")),
       R"("one" at 9,4;" two" at 39,4;"three" at 9,28;)"},
      {Paragraph(one + "<a:br/><a:fld><a:t>a\nb</a:t></a:fld>"), R"("one" at 9,4;"a" at 9,28;"b" at 9,52;)"},
      {Paragraph(TextRun("a", small)) + Paragraph("<a:endParaRPr sz='1500'/>") + Paragraph(one),
       R"("a" at 9,4;"one" at 9,40;)"},
      {"<a:bodyPr lIns='0' tIns='95250'/>" + Paragraph(one), R"("one" at 0,10;)"},
      {Paragraph("<a:pPr algn='ctr'/>" + TextRun("abcdefghijkl")), R"("abcdefghi" at 5,4;"jkl" at 35,28;)"},
      {"<a:bodyPr anchor='ctr' tIns='0' bIns='0'/>" + Paragraph(one + one) + Paragraph(one),
       R"("one" at 9,26;"one" at 39,26;"one" at 9,50;)"},
  };
  for (const auto& [markup, layout] : cases) EXPECT_EQ(Layout(markup), layout) << markup;
}

// The first line stays although its 24 pixels exceed the box of 10, while the second is dropped.
// Unwrapped text may run over the sides, so the clip grows by half the box's width, 50, at both.
TEST(ShapeText, KeepsWhatItCanInALowBox) {
  const std::string text = Paragraph(TextRun("first second"));
  EXPECT_EQ(Layout(text, 10), R"("first " at 9,4;)");
  EXPECT_EQ(Layout("<a:bodyPr wrap='none'/>" + text, 30), R"("first second" at 9,4;)");
  EXPECT_EQ(Trace("<a:bodyPr wrap='none'/>" + text, {{0, 0, 100, 30}}).at(0), "clip -50,0 200x30");
  EXPECT_THAT(Layout(Paragraph(TextRun(std::string(2000, 'x') + " end")), 9000), HasSubstr("end"));
}

// A turn keeps the centre 50,20 in place, so the box of 100x40 covers 40x100 from 30,-30. For
// vert270 the text is laid out in that tall box, at 30 + 9 and -30 + 4, and the matrix brings
// 39,-26 to 4,31 on the page.
TEST(ShapeText, FollowsQuarterTurnsOnly) {
  const std::string text = Paragraph(TextRun("a"));
  const Z_RECTD box{0, 0, 100, 40};
  EXPECT_THAT(Trace(text, {box, 45}), ElementsAre("clip 0,0 100x40", StartsWith("text"), "unclip"));
  EXPECT_THAT(Trace(text, {box, 90}),
              ElementsAre("clip 30,-30 40x100", "transform 0 1 -1 0 70 -30", StartsWith("text \"a\" at 9,4"),
                          "transform 1 0 0 1 0 0", "unclip"));
  EXPECT_THAT(Trace("<a:bodyPr vert='vert270'/>" + text, {box}),
              ElementsAre("clip 0,0 100x40", "transform 0 -1 1 0 30 70", StartsWith("text \"a\" at 39,-26"),
                          "transform 1 0 0 1 0 0", "unclip"));
}

TEST(ShapeText, TakesItsLookFromTheRunAndTheStyle) {
  const std::string style = "<a:fontRef idx='minor'><a:srgbClr val='FFFFFF'/></a:fontRef>";
  const std::string red = "<a:solidFill><a:srgbClr val='FF0000'/></a:solidFill>";
  const struct {
    std::string properties;
    Color fill;
    const char* look;
  } cases[] = {
      {"", kWhite, "font(Minor 15) brush(#000000)"},
      {"", kBlack, "font(Minor 15) brush(#FFFFFF)"},
      {"<a:rPr sz='900' b='1' u='none'><a:latin typeface='+mj-lt'/>" + red + "</a:rPr>", kBlack,
       "font(Major 9 bold) brush(#FF0000)"},
      {"<a:rPr><a:ln w='19050'>" + red + "</a:ln></a:rPr>", kWhite, "pen(#FF0000 2) brush(#000000)"},
  };
  for (const auto& [properties, fill, look] : cases) {
    // Entry 0 is the clip, so the text is entry 1. White text from the style is expected in black
    // on a white fill.
    EXPECT_THAT(Trace(style + Paragraph(TextRun("a", properties)), {{0, 0, 100, 100}}, SolidFill(fill)).at(1),
                ::testing::EndsWith(look));
  }
}

}  // namespace
}  // namespace XlsxMultiplatform::shapes
