/*
 * Checks which brush and pen a drawn shape gets from its own properties and from its style.
 * StyledShape puts the properties under test beside a style whose line and fill are both blue, so
 * a blue result shows that the style was used. An empty brush or pen means that nothing is
 * painted.
 */
#include "style/drawing_paint.h"

#include <gtest/gtest.h>

#include "style/markup.h"

namespace XlsxMultiplatform::testing {
namespace {

/// A shape with those properties, whose style is blue.
Markup StyledShape(std::string_view properties) {
  return Markup("<xdr:spPr>" + std::string(properties) + R"(</xdr:spPr><xdr:style>
      <a:lnRef><a:srgbClr val="0000FF"/></a:lnRef><a:fillRef><a:srgbClr val="0000FF"/></a:fillRef></xdr:style>)");
}

TEST(ShapeFill, IsItsOwnOrThatOfItsStyle) {
  // An own fill wins even when it comes to nothing: noFill and a gradient without stops give no
  // brush rather than the style's blue. A gradient with stops becomes its first colour. Without an
  // own fill the rectangle takes the blue, but the arc and the custom geometry stay empty.
  const std::pair<std::string_view, _MyBrush> cases[] = {
      {R"(<a:prstGeom prst="rect"/><a:noFill/>)", {}},
      {R"(<a:solidFill><a:schemeClr val="accent1"/></a:solidFill>)", SolidFill(kAccent)},
      {R"(<a:gradFill><a:gsLst><a:gs><a:prstClr val="red"/></a:gs><a:gs/></a:gsLst></a:gradFill>)",
       SolidFill(kRed)},
      {R"(<a:prstGeom prst="rect"/><a:gradFill><a:gsLst/></a:gradFill>)", {}},
      {R"(<a:pattFill prst="dashDnDiag"><a:fgClr><a:prstClr val="red"/></a:fgClr></a:pattFill>)",
       {BrushKind::Hatched, kRed, kWhite, Hatch::Down}},
      {R"(<a:prstGeom prst="rect"/>)", SolidFill(kBlue)},
      {R"(<a:prstGeom prst="arc"/>)", {}},
      {R"(<a:custGeom/>)", {}},
  };
  for (const auto& [properties, brush] : cases) {
    EXPECT_EQ(ShapeFillToBrush(StyledShape(properties).Root(), SampleTheme(), kWhite), brush) << properties;
  }
}

TEST(ShapeFill, IsNoneWhenTheStyleAsksForNone) {
  const Markup brackets(R"(<xdr:spPr><a:prstGeom prst="bracketPair"/></xdr:spPr>
      <xdr:style><a:fillRef idx="0"><a:srgbClr val="0000FF"/></a:fillRef></xdr:style>)");
  EXPECT_EQ(ShapeFillToBrush(brackets.Root(), SampleTheme(), kWhite), _MyBrush{});
}

TEST(ShapeOutline, IsItsOwnOrThatOfItsStyle) {
  // Widths are EMU turned into pixels at 96 dots per inch: 25400 is 2.67, rounded to 3, and 38100
  // is 4. An ln without a width gives 1 and a negative width 0. With no ln at all the ellipse
  // still takes the style's blue, at width 0, but the rectangle gets no outline.
  const std::pair<std::string_view, tagLOGPEN> cases[] = {
      {R"(<a:ln w="25400"><a:solidFill><a:prstClr val="red"/></a:solidFill><a:prstDash val="sysDot"/></a:ln>)",
       {PenStyle::Dot, 3, kRed}},
      {R"(<a:ln><a:solidFill><a:prstClr val="red"/></a:solidFill></a:ln>)", SolidPen(kRed, 1)},
      {R"(<a:ln><a:noFill/><a:solidFill><a:prstClr val="red"/></a:solidFill></a:ln>)", {}},
      {R"(<a:prstGeom prst="rect"/><a:ln w="38100"><a:prstDash val="dash"/></a:ln>)", SolidPen(kBlue, 4)},
      {R"(<a:ln w="-99999"/>)", SolidPen(kBlue, 0)},
      {R"(<a:prstGeom prst="ellipse"/>)", SolidPen(kBlue, 0)},
      {R"(<a:prstGeom prst="rect"/>)", {}},
  };
  for (const auto& [properties, pen] : cases) {
    EXPECT_EQ(GetShapeLogPen(StyledShape(properties).Root(), {}, 96), pen) << properties;
  }
}

}  // namespace
}  // namespace XlsxMultiplatform::testing
