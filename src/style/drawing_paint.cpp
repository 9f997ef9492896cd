/*
 * Turns the fills and outlines of DrawingML into brushes and pens. What a shape says itself is
 * tried first, and the reference in its style only when that settles nothing; an `a:noFill`
 * settles it, so the style cannot bring the paint back. An empty brush or pen is the answer for
 * nothing to draw. Plain fills, gradients, style references and line colours all go through
 * ParseSolidFill, so a change there reaches each of them.
 */
#include "style/drawing_paint.h"

#include "base/name_table.h"
#include "draw/geometry.h"
#include "style/color.h"
#include "style/drawing_color.h"

namespace XlsxMultiplatform {
namespace {

/// Every other pattern is drawn as horizontal lines.
constexpr Named<Hatch> kHatches[] = {
    {"ltVert", Hatch::Vertical},   {"dkVert", Hatch::Vertical},
    {"dashVert", Hatch::Vertical}, {"ltUpDiag", Hatch::Up},
    {"dkUpDiag", Hatch::Up},       {"dashUpDiag", Hatch::Up},
    {"ltDnDiag", Hatch::Down},     {"dkDnDiag", Hatch::Down},
    {"dashDnDiag", Hatch::Down},   {"cross", Hatch::Cross},
    {"smGrid", Hatch::Cross},      {"lgGrid", Hatch::Cross},
    {"dotGrid", Hatch::Cross},     {"diagCross", Hatch::DiagonalCross},
};

// The light, long and system variants share a pen style. A name that is not listed, such as
// "solid", gives an unbroken line.
constexpr Named<PenStyle> kDashes[] = {
    {"dash", PenStyle::Dash},
    {"lgDash", PenStyle::Dash},
    {"sysDash", PenStyle::Dash},
    {"dot", PenStyle::Dot},
    {"sysDot", PenStyle::Dot},
    {"dashDot", PenStyle::DashDot},
    {"lgDashDot", PenStyle::DashDot},
    {"sysDashDot", PenStyle::DashDot},
    {"lgDashDotDot", PenStyle::DashDotDot},
    {"sysDashDotDot", PenStyle::DashDotDot},
};

_MyBrush DrawingPatternToBrush(XmlNode fill, const Theme& theme, Color sheetColor) {
  return {BrushKind::Hatched, ParseDrawingXlsxColor(XmlChild(fill, "a:fgClr"), theme).value_or(sheetColor),
          ParseDrawingXlsxColor(XmlChild(fill, "a:bgClr"), theme).value_or(sheetColor),
          FindNamed(kHatches, XmlAttribute(fill, "prst")).value_or(Hatch::Horizontal)};
}

Color ParseLineReference(XmlNode reference, const Theme& theme) {
  return ParseDrawingXlsxColor(reference, theme).value_or(GetSystemColor(zbsys::SystemColor::WindowText));
}

/// The width of an `a:ln` in whole pixels; 1 when it gives none.
double ParsePenWidth(XmlNode line, double dpi) {
  // A thin line may round to 0 and stays 0, and a negative width is raised to 0. At 96 dpi, 12700
  // EMU are 1.33 pixels and give 1.
  return XmlHas(line, "w") ? std::max(Round(EmuToPixels(XmlInt(line, "w"), dpi)), 0) : 1;
}

}  // namespace

_MyBrush ParseSolidFill(XmlNode fill, const Theme& theme) {
  return SolidFill(ParseDrawingXlsxColor(fill, theme).value_or(kTransparent));
}

_MyBrush ParseGradientFill(XmlNode fill, const Theme& theme) {
  // The positions of the stops are not read, so the stop listed first stands for the whole
  // gradient.
  const XmlNode stop = XmlChild(fill, "a:gsLst", "a:gs");
  return stop ? ParseSolidFill(stop, theme) : _MyBrush{};
}

_MyBrush ShapeFillToBrush(XmlNode shape, const Theme& theme, Color sheetColor) {
  const XmlNode properties = XmlChild(shape, "xdr:spPr");
  if (XmlChild(properties, "a:noFill")) return {};
  if (const XmlNode fill = XmlChild(properties, "a:solidFill")) return ParseSolidFill(fill, theme);
  if (const XmlNode fill = XmlChild(properties, "a:pattFill")) {
    return DrawingPatternToBrush(fill, theme, sheetColor);
  }
  if (const XmlNode fill = XmlChild(properties, "a:gradFill")) return ParseGradientFill(fill, theme);

  const XmlNode reference = XmlChild(shape, "xdr:style", "a:fillRef");
  const XmlNode preset = XmlChild(properties, "a:prstGeom");
  // Index 0 of a style reference means no fill. A shape without preset geometry and an arc take no
  // fill from the style either, though a fill of their own has been used above.
  const bool asksForNoFill = XmlAttribute(reference, "idx") == "0";
  if (!reference || asksForNoFill || !preset || XmlAttribute(preset, "prst") == "arc") return {};
  return ParseSolidFill(reference, theme);
}

tagLOGPEN GetLineLogPen(XmlNode line, const Theme& theme, double dpi) {
  const XmlNode fill = XmlChild(line, "a:solidFill");
  // An `a:noFill` wins over a solid fill beside it.
  if (!fill || XmlChild(line, "a:noFill")) return {};
  return {FindNamed(kDashes, XmlAttribute(XmlChild(line, "a:prstDash"), "val")).value_or(PenStyle::Solid),
          ParsePenWidth(line, dpi), ParseSolidFill(fill, theme).foreground};
}

tagLOGPEN GetShapeLogPen(XmlNode shape, const Theme& theme, double dpi) {
  const XmlNode properties = XmlChild(shape, "xdr:spPr");
  const XmlNode line = XmlChild(properties, "a:ln");
  const XmlNode reference = XmlChild(shape, "xdr:style", "a:lnRef");
  // The shape's own line decides when it is switched off or has a colour. Without a style
  // reference it decides too, and a missing `a:ln` then gives no pen.
  if (!reference || XmlChild(line, "a:noFill") || XmlChild(line, "a:solidFill")) {
    return GetLineLogPen(line, theme, dpi);
  }
  // From here on only the style has a colour to offer. A rectangle without an `a:ln` gets no
  // outline, while other shapes get a pen of width 0; an `a:ln` without a fill lends its width to
  // the style's colour.
  if (!line && XmlAttribute(XmlChild(properties, "a:prstGeom"), "prst") == "rect") return {};
  return SolidPen(ParseLineReference(reference, theme), line ? ParsePenWidth(line, dpi) : 0);
}

}  // namespace XlsxMultiplatform
