// From one line of text to its glyphs. There is no kerning and no optional ligature, as in a spreadsheet's
// cells, so that most text is measured by adding cached advances.
#pragma once

#include <string_view>
#include <vector>

#include "drawing/text/scaled_font.h"

namespace zbdrw {

/// Replaces `glyphs` by those of the line, from left to right.
void ShapeLine(ScaledFont& font, std::u16string_view line, std::vector<Glyph>& glyphs);

double WidthOf(std::span<const Glyph> glyphs);

/// The width of the glyphs that ShapeLine gives.
double MeasureLine(ScaledFont& font, std::u16string_view line);

}  // namespace zbdrw
