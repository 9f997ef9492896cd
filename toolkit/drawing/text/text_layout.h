// Where the lines of a text go.
#pragma once

#include <zembra/drawing.h>

#include <functional>
#include <span>

#include "drawing/text/scaled_font.h"

namespace zbdrw {

/// A text and what it is aligned in. Lines wrap at the width of the frame; one without a size is a point.
struct TextBlock {
  std::u16string_view text;
  ScaledFont& font;
  Z_RECTD frame;
  Alignment horizontal;
  Alignment vertical;
};

struct TextLine {
  std::span<const Glyph> glyphs;
  /// The left end of the baseline.
  Z_POINTD origin;
  double width;
};

Z_POINTD MeasureText(ScaledFont& font, std::u16string_view text);

void ForEachLine(const TextBlock& block, const std::function<void(const TextLine&)>& visit);

/// Calls `visit(glyph, origin)` with the glyphs spaced as their designer meant, drawn together or apart
/// evenly to fill the measured width. Rounded advances would look uneven anywhere but on the pixels they were
/// rounded to.
template <typename Visit>
void ForEachEvenGlyph(const TextLine& line, const Visit& visit) {
  double designWidth = 0;
  for (const Glyph& glyph : line.glyphs) designWidth += glyph.designAdvance;
  const double stretch = designWidth > 0 ? line.width / designWidth : 1;
  double x = line.origin.x;
  for (const Glyph& glyph : line.glyphs) {
    const double advance = glyph.designAdvance * stretch;
    visit(glyph,
          Z_POINTD{x + (advance - glyph.designAdvance) / 2 + glyph.offset.x, line.origin.y + glyph.offset.y});
    x += advance;
  }
}

/// The underline and the strike-out, as far as the font has them.
std::vector<Z_RECTD> DecorationsOf(const TextLine& line, const ScaledFont& font);

void AddGlyphOutline(const Glyph& glyph, Z_POINTD origin, const ScaledFont& font, Outline& outline);

Outline OutlineOf(const TextBlock& block);

}  // namespace zbdrw
