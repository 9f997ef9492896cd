/*
 * Checks how the styles part becomes fonts, borders, fills, number formats and table styles, and
 * what stands in for missing or bad entries. Read parses markup with the sample theme at 144 dots
 * per inch, so a font of 9 points is 18 pixels high. ReadFill goes straight to the conversion of
 * fills, where the owner, a cell or a dxf, decides which colour counts. Much of the markup is
 * deliberately incomplete or contradictory, since the fallbacks are what is tested.
 */
#include "style/styles_reader.h"

#include <gtest/gtest.h>

#include "style/fill_reader.h"
#include "style/markup.h"

namespace XlsxMultiplatform::testing {
namespace {

constexpr double kDpi = 144;  // two pixels to the point

XlsxStyles Read(std::string_view markup) {
  return ParseStylesXml(Markup(markup).Root(), SampleTheme(), kDpi);
}

// With nothing to read, a format index of 3 still leads to a usable format: Calibri at 11 points,
// which is 22 pixels, and the General number format.
TEST(Styles, ShowTextWithoutAStylesPart) {
  const XlsxStyles styles = ParseStylesXml({}, {}, kDpi);
  const CellXf& format = styles.GetCellXF(3);
  EXPECT_EQ(styles.GetFont(format.fontId).lf.lfFaceName, u"Calibri");
  EXPECT_EQ(styles.GetFont(format.fontId).lf.dHeight, 22);
  EXPECT_EQ(styles.GetNumberFormat(format.numFmtId).Kind(), FormatKind::General);
  EXPECT_TRUE(styles.IsInvisibleStyle(3, false, kWhite));
}

TEST(Styles, ReadEveryCellFormatWhateverTheCountSays) {
  // The counts must not steer the reading: one is far too high, the other lower than the three
  // formats that follow. Index 1 is red only by the workbook's own palette, which stands after the
  // borders, so the colours have to be read before them. The unknown top style leaves no line.
  const XlsxStyles styles = Read(R"(
    <borders count="2000000000"><border/>
      <border diagonalUp="true"><left style="hair"><color indexed="1"/></left><top style="wavy"/></border></borders>
    <cellXfs count="1"><xf borderId="0"/><xf borderId="1" applyBorder="0"/>
      <xf borderId="1"><alignment horizontal="centerContinuous" vertical="top" wrapText="1" indent="2"/></xf></cellXfs>
    <colors><indexedColors><rgbColor rgb="FF000000"/><rgbColor rgb="FFFF0000"/></indexedColors></colors>)");
  EXPECT_EQ(styles.borders.size(), 2);
  EXPECT_EQ(styles.GetBorder(1), (MyBorder{.left = {PenStyle::DashDotDot, kRed}, .diagonalUp = true}));
  EXPECT_EQ(styles.GetCellXF(2).alignment,
            (MyAlignment{HorizontalAlignment::CenterContinuous, VerticalAlignment::Top, true, 2}));
  // Formats 1 and 2 name the same border, but applyBorder="0" switches it off for the first, so
  // nothing of that format shows. An index of -1 counts as invisible too.
  EXPECT_TRUE(styles.IsInvisibleStyle(1, false, kWhite));
  EXPECT_FALSE(styles.IsInvisibleStyle(2, false, kWhite));
  EXPECT_TRUE(styles.IsInvisibleStyle(-1, false, kWhite));
}

TEST(Styles, PreferTheWorkbooksNumberFormatsToTheBuiltIn) {
  // Id 14 is a built-in date that the workbook redefines. Id 2 has no code here, so the built-in
  // 0.00 remains, and the unknown id 200 falls back to General. The dxf carries its own 0%, which
  // turns 3 into 300%.
  const XlsxStyles styles = Read(R"(
    <numFmts><numFmt numFmtId="14" formatCode="0.0"/><numFmt numFmtId="2"/></numFmts>
    <cellXfs><xf numFmtId="14"/><xf numFmtId="2"/><xf numFmtId="200"/></cellXfs>
    <dxfs><dxf><numFmt numFmtId="1" formatCode="0%"/></dxf></dxfs>)");
  EXPECT_EQ(styles.GetNumberFormat(14).Format(3), u"3.0");
  EXPECT_EQ(styles.GetNumberFormat(2).Format(3), u"3.00");
  EXPECT_EQ(styles.GetNumberFormat(200).Kind(), FormatKind::General);
  EXPECT_EQ(styles.GetDxf(0).numberFormat->Format(3), u"300%");
}

TEST(Fonts, TakeWhatTheyLackFromTheFirstButRunsDoNot) {
  const XlsxStyles styles = Read(R"(<fonts><font><b/><sz val="9"/><name val="Arial"/></font>
                                           <font><i/><color/></font><font><sz val="1e9"/></font></fonts>)");
  EXPECT_EQ(styles.GetFont(0).lf.lfWeight, kBoldWeight);
  // Size and face come from font 0, 9 points being 18 pixels, but its bold does not carry over.
  // The empty color element gives black.
  EXPECT_EQ(styles.GetFont(1),
            (MyLogFont{{.dHeight = 18, .lfItalic = true, .lfCharSet = 1, .lfFaceName = u"Arial"}, kBlack}));
  // A size of 1e9 points has to be cut down, as it would otherwise ask for glyphs of two billion
  // pixels.
  EXPECT_LT(styles.GetFont(2).lf.dHeight, 1000);
  EXPECT_EQ(styles.normalFont->points, 9);
  // The normal font takes the size of font 0 but not its bold weight.
  EXPECT_EQ(styles.normalFont->lf.lfWeight, kNormalWeight);

  const MyLogFont run =
      ParseRunFont(Markup(R"(<rFont val="Mono"/><color theme="4"/>)").Root(), styles, SampleTheme(), kDpi);
  // A run without a size gets 22 pixels, the default 11 points, and not the 18 of font 0.
  EXPECT_EQ(run, (MyLogFont{{.dHeight = 22, .lfCharSet = 1, .lfFaceName = u"Mono"}, kAccent}));
}

TEST(Fonts, AreUnderlinedByEveryKindOfLine) {
  const std::pair<std::string, bool> cases[] = {{"<u/>", true},
                                                {R"(<u val="single"/>)", true},
                                                {R"(<u val="doubleAccounting"/>)", true},
                                                {R"(<u val="none"/>)", false}};
  for (const auto& [markup, isUnderlined] : cases) {
    const std::string font = "<font>" + markup + "</font>";
    const XlsxStyles styles = Read("<fonts>" + font + "</fonts><dxfs><dxf>" + font + "</dxf></dxfs>");
    EXPECT_EQ(styles.GetFont(0).lf.lfUnderline, isUnderlined) << markup;
    // The whole dxf font is compared, so reading the underline must not set another property.
    EXPECT_EQ(styles.GetDxf(0).font, Dxf::DxfFont{.underline = isUnderlined}) << markup;
  }
}

_MyBrush ReadFill(std::string_view markup, FillOwner owner) {
  return ConvertFillToBrush(Markup(markup).Root(), {SampleTheme(), {}}, owner);
}

TEST(Fills, ChooseTheSolidColourByTheirOwner) {
  // A cell prefers the foreground and a dxf the background when both are plain RGB. The exceptions
  // matter: a tint on the background, even 0, makes a cell take it, and an automatic foreground
  // gives way as well. For a dxf a background of index 64 does not count, and two palette colours
  // leave the foreground in place. When one colour is missing, both owners use the other.
  const struct {
    std::string colors;
    Color ofCell, ofDxf;
  } cases[] = {
      {R"(<fgColor rgb="FFFF0000"/><bgColor indexed="64"/>)", kRed, kRed},
      {R"(<fgColor rgb="FFFF0000"/><bgColor rgb="FF0000FF"/>)", kRed, kBlue},
      {R"(<fgColor rgb="FFFF0000"/><bgColor rgb="FF0000FF" tint="0"/>)", kBlue, kBlue},
      {R"(<fgColor auto="1"/><bgColor indexed="12"/>)", kBlue, kBlue},
      {R"(<fgColor indexed="10"/><bgColor indexed="12"/>)", kRed, kRed},
      {R"(<fgColor indexed="10"/><bgColor auto="1"/>)", kRed, kBlack},
      {R"(<fgColor indexed="64"/><bgColor indexed="12"/>)", kBlack, kBlue},
      {R"(<fgColor indexed="10"/>)", kRed, kRed},
      {R"(<bgColor indexed="12"/>)", kBlue, kBlue},
  };
  for (const auto& [colors, ofCell, ofDxf] : cases) {
    const std::string markup = R"(<patternFill patternType="solid">)" + colors + "</patternFill>";
    EXPECT_EQ(ReadFill(markup, FillOwner::Cell).foreground, ofCell) << colors;
    EXPECT_EQ(ReadFill(markup, FillOwner::Dxf).foreground, ofDxf) << colors;
  }
}

TEST(Fills, BecomeTheNearestBrush) {
  // A solid pattern needs a colour to become a brush, while a dxf pattern without a type is solid
  // as soon as its background has a real colour. Solid brushes hold the same colour twice, and a
  // gradient is reduced to its first stop.
  const std::pair<std::string_view, _MyBrush> cases[] = {
      {"", {}},
      {"<patternFill/>", {}},
      {R"(<patternFill patternType="solid"/>)", {}},
      {R"(<patternFill><bgColor auto="1"/></patternFill>)", {}},
      {R"(<patternFill patternType="none"><fgColor indexed="10"/></patternFill>)", {}},
      {R"(<patternFill><bgColor indexed="10"/></patternFill>)", {BrushKind::Solid, kRed, kRed}},
      {R"(<patternFill patternType="gray125"/>)", {BrushKind::Hatched, kBlack, kWhite, Hatch::Up}},
      {R"(<patternFill patternType="darkGrid"><fgColor indexed="10"/><bgColor indexed="12"/></patternFill>)",
       {BrushKind::Hatched, kRed, kBlue, Hatch::Cross}},
      {R"(<gradientFill><stop><color indexed="10"/></stop><stop/></gradientFill>)",
       {BrushKind::Solid, kRed, kRed}},
  };
  for (const auto& [markup, brush] : cases) EXPECT_EQ(ReadFill(markup, FillOwner::Dxf), brush) << markup;
}

TEST(TableStyles, AreTheWorkbooksOwnThenTheBuiltInThenTheDefault) {
  const XlsxStyles styles = Read(R"(<dxfs><dxf><fill/></dxf></dxfs>
    <tableStyles defaultTableStyle="TableStyleMedium9">
      <tableStyle name="TableStyleMedium2" count="1">
        <tableStyleElement type="totalRow" dxfId="1"/><tableStyleElement type="firstRowStripe" size="0" dxfId="0"/>
        <tableStyleElement type="secondRowStripe" size="3"/>
      </tableStyle>
    </tableStyles>)");
  const TableStyles& tables = styles.tableStyles;
  const TableStyle& own = *tables.GetTableStyle(u"TableStyleMedium2", false);
  // The single dxf has index 0, so the total row's dxfId of 1 finds no format and its element is
  // dropped, though the style still records that it has a total row. The second stripe keeps its
  // size of 3 without becoming an element. A stripe size of 0 is raised to 1.
  ASSERT_EQ(own.elements.size(), 1);
  EXPECT_EQ(own.elements[0].part, TablePart::FirstRowStripe);
  EXPECT_TRUE(own.hasTotalRow);
  EXPECT_EQ(own.rowStripes.first, 1);
  EXPECT_EQ(own.rowStripes.second, 3);

  // The exact name finds the built-in style, coloured by accent2, which is red in the sample
  // theme. In lower case it is not found, and the default Medium9 with accent1 takes its place,
  // unless the second argument is true. An empty name gets no default either.
  EXPECT_EQ(tables.GetTableStyle(u"TableStyleMedium3", false)->elements[1].format.fill->foreground, kRed);
  EXPECT_EQ(tables.GetTableStyle(u"tablestylemedium3", false)->elements[1].format.fill->foreground, kAccent);
  EXPECT_EQ(tables.GetTableStyle(u"tablestylemedium3", true), nullptr);
  EXPECT_EQ(tables.GetTableStyle(u"", false), nullptr);
  EXPECT_EQ(Read("").tableStyles.GetTableStyle(u"TableStyleMedium3", false), nullptr);
}

}  // namespace
}  // namespace XlsxMultiplatform::testing
