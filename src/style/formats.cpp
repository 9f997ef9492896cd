/*
 * Supplies the default font, lays a differential font over a whole one, and tells whether a border
 * has a line to draw.
 */
#include "style/formats.h"

#include <algorithm>
#include <array>

#include "draw/geometry.h"

namespace XlsxMultiplatform {

bool MyBorder::HasSides() const {
  // A diagonal or an inner line is enough. The flags for the diagonal's direction are not
  // consulted.
  return std::ranges::any_of(std::array{left, right, top, bottom, diagonal, horizontal, vertical},
                             &BorderFormat::IsDrawn);
}

MyLogFont DefaultFont(double dpi) {
  return {{.dHeight = PointsToPixels(kDefaultFontPoints, dpi),
           .lfCharSet = kDefaultCharSet,
           .lfFaceName = kDefaultFontFace}};
}

// An empty property keeps the target's value, while an explicit false switches it off, so of
// several overrides the last wins.
void ApplyFontOverride(const Dxf::DxfFont& font, MyLogFont& target, bool applyColor) {
  if (applyColor) target.color = font.color.value_or(target.color);
  _DOC_LOGFONT& lf = target.lf;
  if (font.face) lf.lfFaceName = *font.face;
  lf.dHeight = font.size.value_or(lf.dHeight);
  lf.lfWeight = font.weight.value_or(lf.lfWeight);
  lf.lfItalic = font.italic.value_or(lf.lfItalic);
  lf.lfStrikeOut = font.strikeOut.value_or(lf.lfStrikeOut);
  lf.lfUnderline = font.underline.value_or(lf.lfUnderline);
  lf.lfCharSet = font.charSet.value_or(lf.lfCharSet);
}

}  // namespace XlsxMultiplatform
