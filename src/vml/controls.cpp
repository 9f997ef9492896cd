/*
 * Draws the checkboxes and buttons of a legacy drawing, from back to front: the frame, then a
 * checkbox's glyph, then the caption. The glyph's place also decides where a checkbox's caption
 * starts.
 */
#include "vml/controls.h"

#include "vml/caption.h"
#include "vml/glyphs.h"
#include "vml/paint.h"
#include "vml/syntax.h"

namespace XlsxMultiplatform::vml {
namespace {

void DrawFrame(const DrawingContext& context, XmlNode shape, const Z_RECTD& box) {
  // A missing attribute leaves the fill or the outline on; "f" turns it off, and a null brush or
  // pen is then passed.
  const bool isFilled = XmlAttribute(shape, "filled") != "f";
  const bool isStroked = XmlAttribute(shape, "stroked") != "f";
  const Color strokeColor =
      XmlHas(shape, "strokecolor") ? ParseVmlColor(XmlAttribute(shape, "strokecolor")) : kBlack;
  AddDrawRectangle(context.engine, isStroked ? MakeStrokePen(context, shape, strokeColor) : nullptr,
                   isFilled ? MakeFillBrush(context, shape) : nullptr, box);
}

Bitmap ChooseGlyph(XmlNode clientData) {
  const std::int32_t state = ReadInteger(XmlContent(XmlChild(clientData, "x:Checked"))).value_or(0);
  const XmlNode noThreeD = XmlChild(clientData, "x:NoThreeD");
  // An empty x:NoThreeD element means yes, just as "True" does; other text, such as "False", does
  // not.
  const bool isFlat = noThreeD && (XmlContent(noThreeD).empty() || XmlContent(noThreeD) == "True");
  return MakeCheckboxGlyph(static_cast<CheckState>(state), isFlat);
}

/// Half its width in from the left of the box, and half way down.
Z_RECTD PlaceGlyph(const DrawingContext& context, const Bitmap& glyph, const Z_RECTD& box) {
  const auto scaled = [&](double pixels, double dpi) {
    // Cut to whole pixels before the print scale is applied: 13 pixels at 1.25 times kGlyphDpi
    // give 16.25, cut to 16, and a print scale of 2 makes 32, not 33.
    return std::round(std::trunc(pixels * dpi / kGlyphDpi) * context.printScale);
  };
  const double width = scaled(glyph.Width(), context.resolution.x);
  const double height = scaled(glyph.Height(), context.resolution.y);
  return {box.x + std::trunc(width / 2), box.y + (box.height - height) / 2, width, height};
}

}  // namespace

void DrawVmlCheckbox(const DrawingContext& context, XmlNode shape, const Z_RECTD& box) {
  DrawFrame(context, shape, box);
  const Bitmap glyph = ChooseGlyph(XmlChild(shape, "x:ClientData"));
  if (!glyph.HasPixels()) return;
  const Z_RECTD place = PlaceGlyph(context, glyph, box);
  if (HasArea(place)) AddDrawImage(context.engine, glyph, place);

  const XmlNode textbox = XmlChild(shape, "v:textbox");
  // The caption starts a quarter of the glyph's width after it: with the box at 100 and a glyph 16
  // wide, the glyph spans 108 to 124 and the text begins at 128.
  const Z_RECTD room = RectFromEdges(Right(place) + place.width / 4, box.y, Right(box), Bottom(box));
  if (!textbox || !HasArea(room)) return;
  // Must stay in scope until the caption is drawn, as it confines the text to the room beside the
  // glyph.
  const ClipScope clip(context.engine, context.outerClip, room);
  DrawVmlTextbox(context, textbox, room, zbdrw::Alignment::Near);
}

void DrawVmlButton(const DrawingContext& context, XmlNode shape, const Z_RECTD& box) {
  constexpr tagLOGPEN kOutline = SolidPen(FromRgb(0xA0A0A0), 0.1);
  constexpr _MyBrush kFace = SolidFill(FromRgb(0xF0F0F0));
  // A button has a fixed face and outline; the shape's own fill and stroke attributes are not
  // read.
  AddDrawRectangle(context.engine, SetDrawPen(context.engine, kOutline), SetDrawBrush(context.engine, kFace),
                   box);
  DrawVmlTextbox(context, XmlChild(shape, "v:textbox"), box, zbdrw::Alignment::Center);
}

}  // namespace XlsxMultiplatform::vml
